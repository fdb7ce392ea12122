#pragma once
// While QA logging is on: a heartbeat every 60 s of unscaled time and the app's pauses.
#include <chrono>
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace kit {

class QaMonitor : public engine::Behaviour {
public:
    static constexpr float HeartbeatIntervalSeconds = 60;

    // Enabling makes a kept object "ZelvoQaMonitor" with the monitor; disabling destroys it.
    static void SetEnabled(bool enabled);
    static QaMonitor* Instance();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<QaMonitor>& t);

private:
    float windowSeconds_ = 0;
    int windowFrames_ = 0;
    std::optional<std::chrono::system_clock::time_point> pausedAtUtc_;
};

}  // namespace kit
