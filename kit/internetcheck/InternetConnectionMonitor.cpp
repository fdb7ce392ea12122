/*
 * Decides the connection status from one shared state. Tick either answers at once from the
 * device's reachability or starts a request, whose result PumpPendingProbe collects later. Both
 * paths end in CompleteEvaluation, which stores the status and calls the handlers. Tick does
 * nothing until Configure has supplied a configuration, and at most one request is in flight.
 */
#include "kit/internetcheck/InternetConnectionMonitor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/io/Application.h"
#include "engine/time/Time.h"

namespace kit::internetcheck {
namespace {

bool PlatformReachable() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

std::unique_ptr<IInternetProbe> PlatformProbe(const std::string& url, int timeoutSeconds) {
    return std::make_unique<WebRequestProbe>(url, timeoutSeconds);
}

double PlatformTime() { return engine::Time::realtimeSinceStartupAsDouble(); }

struct InternetConnectionMonitorState {
    ConnectionStatus status = ConnectionStatus::Unknown;
    std::optional<InternetCheckConfig> config;
    std::unique_ptr<IInternetProbe> pending;
    // Minus infinity makes the time since the last request infinite, so the first one passes any
    // spacing.
    double lastUrlProbeTime = -std::numeric_limits<double>::infinity();
    int failures = 0;
    std::map<int, InternetConnectionMonitor::StatusHandler> changed, completed;
    // Shared by both handler maps, so an id names one handler across the two. It starts at 1,
    // which leaves 0 free to mean no subscription.
    int nextId = 1;
};

InternetConnectionMonitorState& internetConnectionMonitorState() {
    static InternetConnectionMonitorState s;
    return s;
}

// Calls a copy, since a handler may add or remove handlers while it runs and so invalidate the
// iteration. One removed during the round is still called in that round.
void Raise(const std::map<int, InternetConnectionMonitor::StatusHandler>& handlers, ConnectionStatus status) {
    std::vector<InternetConnectionMonitor::StatusHandler> copy;
    for (auto& [id, h] : handlers) copy.push_back(h);
    for (auto& h : copy) h(status);
}

}  // namespace

std::function<bool()> InternetConnectionMonitor::ReachabilityProbe = PlatformReachable;
std::function<std::unique_ptr<IInternetProbe>(const std::string&, int)> InternetConnectionMonitor::ProbeFactory = PlatformProbe;
std::function<double()> InternetConnectionMonitor::TimeProvider = PlatformTime;

void InternetConnectionMonitor::Configure(const InternetCheckConfig& config) { internetConnectionMonitorState().config = config; }

void InternetConnectionMonitor::DropPendingProbe() {
    InternetConnectionMonitorState& s = internetConnectionMonitorState();
    if (!s.pending) return;
    s.pending->Abort();
    s.pending.reset();
}

double InternetConnectionMonitor::MinimumSpacingSeconds() {
    InternetConnectionMonitorState& s = internetConnectionMonitorState();
    if (!s.config) return 0;
    if (s.status == ConnectionStatus::Connected) return s.config->UrlVerifyIntervalSeconds;
    // After a single failure the next tick may try again without extra spacing.
    if (s.failures < 2) return 0;
    double interval = s.config->CheckIntervalSeconds;
    // With an interval of 3 s, failures 2, 3 and 4 give 6, 12 and 24 s; the fifth gives 48, cut to
    // 30 below. The exponent stops at 4, a factor of 16. An interval above 30 is itself the cap,
    // so 45 stays 45.
    double backoff = interval * std::pow(2.0, std::min(s.failures - 1, 4));
    return std::min(backoff, std::max(interval, MaxFailureBackoffSeconds));
}

void InternetConnectionMonitor::Tick() {
    InternetConnectionMonitorState& s = internetConnectionMonitorState();
    if (!s.config) return;
    if (!ReachabilityProbe()) {
        DropPendingProbe();
        // Clears the backoff, so the first check after the network returns is not held up by old
        // failures.
        s.failures = 0;
        return CompleteEvaluation(ConnectionStatus::Disconnected);
    }
    if (!s.config->VerifyWithUrl) {
        // Without this, a request begun under an earlier configuration could finish later and
        // overrule this answer.
        DropPendingProbe();
        return CompleteEvaluation(ConnectionStatus::Connected);
    }
    // Holds for ForceCheck too: a forced check during a request waits for that request's result.
    if (s.pending) return;
    if (TimeProvider() - s.lastUrlProbeTime < MinimumSpacingSeconds()) return;
    s.pending = ProbeFactory(s.config->VerificationUrl, s.config->RequestTimeoutSeconds);
}

void InternetConnectionMonitor::PumpPendingProbe() {
    InternetConnectionMonitorState& s = internetConnectionMonitorState();
    if (!s.pending || !s.pending->IsDone()) return;
    bool success = s.pending->IsSuccess();
    // Released before the handlers run, because one of them may call ForceCheck, which starts a
    // new request only when none is pending.
    s.pending.reset();
    s.lastUrlProbeTime = TimeProvider();
    s.failures = success ? 0 : s.failures + 1;
    CompleteEvaluation(success ? ConnectionStatus::Connected : ConnectionStatus::Disconnected);
}

void InternetConnectionMonitor::ForceCheck() {
    internetConnectionMonitorState().lastUrlProbeTime = -std::numeric_limits<double>::infinity();
    Tick();
}

void InternetConnectionMonitor::CompleteEvaluation(ConnectionStatus status) {
    InternetConnectionMonitorState& s = internetConnectionMonitorState();
    bool changed = s.status != status;
    // Stored before any handler runs, so a handler that asks for Status sees the new value. Change
    // handlers come first, and the first decision counts as a change from Unknown.
    s.status = status;
    if (changed) Raise(s.changed, status);
    Raise(s.completed, status);
}

bool InternetConnectionMonitor::IsProbeInFlight() { return internetConnectionMonitorState().pending != nullptr; }
ConnectionStatus InternetConnectionMonitor::Status() { return internetConnectionMonitorState().status; }
int InternetConnectionMonitor::ConsecutiveFailures() { return internetConnectionMonitorState().failures; }

int InternetConnectionMonitor::AddStatusChanged(StatusHandler handler) {
    InternetConnectionMonitorState& s = internetConnectionMonitorState();
    s.changed.emplace(s.nextId, std::move(handler));
    return s.nextId++;
}

int InternetConnectionMonitor::AddCheckCompleted(StatusHandler handler) {
    InternetConnectionMonitorState& s = internetConnectionMonitorState();
    s.completed.emplace(s.nextId, std::move(handler));
    return s.nextId++;
}

void InternetConnectionMonitor::RemoveHandler(int id) {
    internetConnectionMonitorState().changed.erase(id);
    internetConnectionMonitorState().completed.erase(id);
}

void InternetConnectionMonitor::Reset() {
    // Must precede the replacement of the state, so that a running request is aborted and not
    // merely released.
    DropPendingProbe();
    // Forgets the handlers as well, and ids count from 1 again, so those given out earlier no
    // longer name the same handlers.
    internetConnectionMonitorState() = InternetConnectionMonitorState{};
    ReachabilityProbe = PlatformReachable;
    ProbeFactory = PlatformProbe;
    TimeProvider = PlatformTime;
}

}  // namespace kit::internetcheck
