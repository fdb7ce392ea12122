/*
 * Gives the connection monitor its frame updates through one component on a persistent object. The
 * static calls reach that component through a checked handle, which Awake sets and OnDestroy
 * clears. SetRunning(true) creates it on demand, while SetInterval and stopping do nothing when
 * there is none.
 */
#include "kit/internetcheck/InternetCheckRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "kit/internetcheck/InternetConnectionMonitor.h"

namespace kit::internetcheck {
namespace {

// A checked handle: an engine torn down without the runner's OnDestroy leaves no dangling one.
engine::Ref<InternetCheckRunner>& handle() {
    static engine::Ref<InternetCheckRunner> runner;
    return runner;
}

InternetCheckRunner* instance() { return handle().tryGet(); }

}  // namespace

std::function<void()> InternetCheckRunner::OnBeforeTick;

InternetCheckRunner* InternetCheckRunner::Instance() { return instance(); }

InternetCheckRunner* InternetCheckRunner::EnsureExists() {
    if (instance()) return instance();
    engine::GameObject* host = engine::GameObject::Create("InternetCheckRunner");
    engine::DontDestroyOnLoad(host);
    return host->AddComponent<InternetCheckRunner>();
}

bool InternetCheckRunner::IsRunning() { return instance() && instance()->enabled(); }

void InternetCheckRunner::SetInterval(float seconds) {
    if (InternetCheckRunner* r = instance()) r->interval_ = seconds;
}

void InternetCheckRunner::SetRunning(bool running) {
    InternetCheckRunner* r = running ? EnsureExists() : instance();
    // Leaves the elapsed time alone when the state is unchanged, so repeated calls do not postpone
    // the next check.
    if (!r || r->enabled() == running) return;
    r->elapsed_ = 0;
    r->setEnabled(running);
}

void InternetCheckRunner::Reset() {
    handle().reset();
    OnBeforeTick = nullptr;
}

void InternetCheckRunner::Awake() {
    // A second runner removes its whole object, and the first keeps the handle.
    if (instance() && instance() != this) {
        engine::Destroy(gameObject());
        return;
    }
    handle() = engine::Ref<InternetCheckRunner>(this);
}

void InternetCheckRunner::Update() {
    InternetConnectionMonitor::PumpPendingProbe();
    elapsed_ += engine::Time::unscaledDeltaTime();
    if (elapsed_ < interval_) return;
    // Set to zero and not reduced by the interval, so one long frame causes a single check, not a
    // burst.
    elapsed_ = 0;
    if (OnBeforeTick) OnBeforeTick();
    // Asked again because OnBeforeTick may have stopped this runner, and no check should follow
    // then.
    if (enabled()) InternetConnectionMonitor::Tick();
}

void InternetCheckRunner::OnApplicationPause(bool paused) {
    if (paused) return;
    // On resume the check runs at once, and the next one waits a full interval.
    elapsed_ = 0;
    InternetConnectionMonitor::ForceCheck();
}

void InternetCheckRunner::OnDestroy() {
    // A duplicate being destroyed must not clear the handle of the live runner.
    if (instance() == this) handle().reset();
}

void InternetCheckRunner::Describe(engine::TypeBuilder<InternetCheckRunner>&) {}
ENGINE_REGISTER_COMPONENT(InternetCheckRunner);

}  // namespace kit::internetcheck
