/*
 * Puts a blocking popup before the player while the gate is armed and the connection is lost.
 * Reevaluate arms or disarms from the bindings and starts or stops the runner to match. The runner
 * drives the monitor, whose results come back to Apply, which shows or hides the popup. The
 * popup's callback leads to RequestImmediateCheck, closing the loop.
 */
#include "kit/internetcheck/InternetGate.h"

#include "engine/core/Log.h"
#include "kit/internetcheck/InternetCheckRunner.h"
#include "kit/internetcheck/InternetConnectionMonitor.h"

namespace kit::internetcheck {
namespace {

struct InternetGateState {
    bool initialized = false;
    bool armed = false;
    // True from the moment the popup is set busy for a requested check until a result, a hide or
    // an exception ends it.
    bool busyRequested = false;
    InternetGateBindings bindings;
    int changedId = 0, completedId = 0;
};

InternetGateState& internetGateState() {
    static InternetGateState s;
    return s;
}

}  // namespace

bool InternetGate::IsInitialized() { return internetGateState().initialized; }
bool InternetGate::IsArmed() { return internetGateState().armed; }

void InternetGate::Init(InternetGateBindings bindings) {
    InternetGateState& s = internetGateState();
    if (s.initialized) {
        engine::Log::Error("InternetGate --> Already initialized!");
        return;
    }
    // IsExempt and ShouldRunCheck may be left out: no exemption, and no veto on the popup.
    if (!bindings.Config || !bindings.ReachedLevelNo || !bindings.Presenter) {
        engine::Log::Error("InternetGate --> Init requires Config, ReachedLevelNo and Presenter.");
        return;
    }
    s.bindings = std::move(bindings);
    s.initialized = true;
    s.changedId = InternetConnectionMonitor::AddStatusChanged([](ConnectionStatus status) { Apply(status); });
    // A changed status reaches Apply through both handlers, an unchanged one only through this
    // one, so ShowBlocking is called again after each failed check.
    s.completedId = InternetConnectionMonitor::AddCheckCompleted([](ConnectionStatus status) {
        Apply(status);
        InternetGateState& st = internetGateState();
        // Makes the popup usable again after a failed check; on success HidePopup has already
        // cleared the flag.
        if (status != ConnectionStatus::Connected && st.busyRequested && st.initialized) {
            st.busyRequested = false;
            st.bindings.Presenter->SetBusy(false);
        }
    });
    InternetCheckRunner::OnBeforeTick = [] { Reevaluate(); };
    // Needed here because a disarmed gate keeps the runner stopped, so OnBeforeTick cannot be what
    // arms it.
    Reevaluate();
}

void InternetGate::HidePopup() {
    InternetGateState& s = internetGateState();
    s.busyRequested = false;
    s.bindings.Presenter->Hide();
}

void InternetGate::Reevaluate() {
    InternetGateState& s = internetGateState();
    if (!s.initialized) return;
    std::optional<InternetCheckConfig> config = s.bindings.Config();
    // Without a configuration, the armed state and the runner stay as they are.
    if (!config) return;
    // With a limit of 10, reached level 10 leaves the gate disarmed and level 11 arms it.
    const bool mustBeOff = !config->Enabled || (s.bindings.IsExempt && s.bindings.IsExempt());
    // Once armed only a disabled configuration (or an exemption) disarms: a lower reached level
    // after a restore does not.
    if (s.armed) s.armed = !mustBeOff;
    else s.armed = !mustBeOff && s.bindings.ReachedLevelNo() > config->OfflineLevelLimit;
    if (s.armed) {
        InternetConnectionMonitor::Configure(*config);
        InternetCheckRunner::SetInterval(config->CheckIntervalSeconds);
    } else {
        // Apply ignores results while disarmed, so a popup still open would otherwise stay.
        HidePopup();
    }
    InternetCheckRunner::SetRunning(s.armed);
}

void InternetGate::Apply(ConnectionStatus status) {
    InternetGateState& s = internetGateState();
    if (!s.initialized || !s.armed) return;
    if (status == ConnectionStatus::Connected) return HidePopup();
    if (status != ConnectionStatus::Disconnected) return;
    // Vetoes only the showing; a restored connection hides the popup regardless.
    if (s.bindings.ShouldRunCheck && !s.bindings.ShouldRunCheck()) return;
    s.bindings.Presenter->ShowBlocking([] { RequestImmediateCheck(); });
}

void InternetGate::RequestImmediateCheck() {
    InternetGateState& s = internetGateState();
    if (!s.initialized || !s.armed) return;
    if (s.bindings.Presenter->IsShowing()) {
        // Set before the check, because an unreachable device completes it inside ForceCheck, and
        // the completion handler must find the flag to end the busy state.
        s.busyRequested = true;
        s.bindings.Presenter->SetBusy(true);
    }
    try {
        InternetConnectionMonitor::ForceCheck();
    } catch (...) {
        s.busyRequested = false;
        s.bindings.Presenter->SetBusy(false);
        throw;
    }
}

void InternetGate::Reset() {
    InternetGateState& s = internetGateState();
    InternetConnectionMonitor::RemoveHandler(s.changedId);
    InternetConnectionMonitor::RemoveHandler(s.completedId);
    InternetCheckRunner::OnBeforeTick = nullptr;
    s = InternetGateState{};
}

}  // namespace kit::internetcheck
