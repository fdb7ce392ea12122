#pragma once
// Drives the connection monitor: polls a request in flight every frame and, once per interval
// of real time, runs the gate's re-evaluation and a check. One instance, on a persistent object.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace kit::internetcheck {

class InternetCheckRunner : public engine::Behaviour {
public:
    static InternetCheckRunner* EnsureExists();
    static InternetCheckRunner* Instance();
    static bool IsRunning();
    static void SetInterval(float seconds);
    static void SetRunning(bool running);
    static std::function<void()> OnBeforeTick;
    static void Reset();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<InternetCheckRunner>& t);

private:
    float interval_ = 3;
    float elapsed_ = 0;
};

}  // namespace kit::internetcheck
