/*
 * SetEnabled creates or destroys a single monitor object, held in Live(); the engine then calls
 * Update and OnApplicationPause, which measure frames and pauses and pass them to
 * ZelvoLoggingCollector. Calling SetEnabled again with the same value changes nothing.
 */
#include "kit/qa/QaMonitor.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "kit/qa/ZelvoLoggingCollector.h"

namespace kit {
namespace {

engine::Ref<QaMonitor>& Live() {
    static engine::Ref<QaMonitor> monitor;
    return monitor;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(QaMonitor);

void QaMonitor::Describe(engine::TypeBuilder<QaMonitor>&) {}

QaMonitor* QaMonitor::Instance() { return Live().tryGet(); }

void QaMonitor::SetEnabled(bool enabled) {
    QaMonitor* live = Instance();
    if (enabled && !live) {
        engine::GameObject* host = engine::GameObject::Create("ZelvoQaMonitor");
        engine::DontDestroyOnLoad(host);
        Live() = host->AddComponent<QaMonitor>();
    } else if (!enabled && live) {
        engine::Destroy(live->gameObject());
        Live().reset();
    }
}

void QaMonitor::Update() {
    windowSeconds_ += engine::Time::unscaledDeltaTime();
    ++windowFrames_;
    if (windowSeconds_ < HeartbeatIntervalSeconds) return;
    // 3600 frames in 60 s give 60 fps; the window then starts anew.
    ZelvoLoggingCollector::LogHeartbeat(windowFrames_ / double(windowSeconds_));
    windowSeconds_ = 0;
    windowFrames_ = 0;
}

void QaMonitor::OnApplicationPause(bool paused) {
    const auto now = std::chrono::system_clock::now();
    if (paused) {
        pausedAtUtc_ = now;
        ZelvoLoggingCollector::LogAppPaused();
    } else if (pausedAtUtc_) {
        ZelvoLoggingCollector::LogAppResumed(std::chrono::duration<double>(now - *pausedAtUtc_).count());
        // The window restarts so that frames from before the pause are not averaged with those
        // after it.
        windowSeconds_ = 0;
        windowFrames_ = 0;
        pausedAtUtc_.reset();
    }
}

void QaMonitor::OnDestroy() {
    // A newer monitor may already hold the slot, so the reference is cleared only if it is this
    // one.
    if (Instance() == this) Live().reset();
}

}  // namespace kit
