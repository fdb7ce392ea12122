/*
 * Keeps an analytics service's settings in one in-memory state and passes logged events to
 * AnalyticsRecorder. Initialization finishes later through Latency and then raises OnInitialized.
 * Consent, collection and user-property calls are also written as text to a call log, in the order
 * they were made. Configured failure messages turn event logging or data resets into exceptions.
 */
#include "platform/Analytics.h"

#include <map>

#include "platform/Latency.h"

namespace platform {
namespace {

struct AnalyticsState {
    std::string failure, resetFailure;
    bool initialized = false;
    bool initializing = false;
    double initializeLatency = 0.2;
    // The transparent comparator lets UserProperty look a name up by string_view without building
    // a string.
    std::map<std::string, std::string, std::less<>> userProperties;
    int generation = 0;
    std::map<Analytics::ConsentType, bool> consent;
    bool collection = true;
    std::vector<std::string> calls;
};

AnalyticsState& analyticsState() {
    static AnalyticsState s;
    return s;
}

}  // namespace

void Analytics::Initialize() {
    auto& s = analyticsState();
    // Repeated calls while starting or running do nothing, so one start raises OnInitialized once.
    if (s.initialized || s.initializing) return;
    s.initializing = true;
    int generation = s.generation;
    Latency::After(s.initializeLatency, [generation] {
        // A start scheduled before a reset must not mark the fresh state as initialized.
        if (generation != analyticsState().generation) return;
        analyticsState().initializing = false;
        // Both flags are settled before listeners run, so a listener that asks IsInitialized gets
        // true.
        analyticsState().initialized = true;
        OnInitialized.Invoke();
    });
}

bool Analytics::IsInitialized() { return analyticsState().initialized; }

void Analytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void Analytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    // The throw comes before recording, so a failed event leaves no trace in the recorder.
    if (!analyticsState().failure.empty()) throw AnalyticsError(analyticsState().failure);
    AnalyticsRecorder::Record(AnalyticsEvent{std::string(name), {parameters.begin(), parameters.end()}});
}

// Types absent from the list keep their earlier setting. The log holds only the values, in the
// list's order: granted then denied gives "SetConsent(1,0)", and an empty list gives
// "SetConsent()".
void Analytics::SetConsent(const std::vector<std::pair<ConsentType, bool>>& consent) {
    std::string call = "SetConsent(";
    for (const auto& [type, granted] : consent) {
        analyticsState().consent[type] = granted;
        // The text ends in "(" only before the first value, which therefore gets no comma.
        call += std::string(call.back() == '(' ? "" : ",") + (granted ? "1" : "0");
    }
    analyticsState().calls.push_back(call + ")");
}

bool Analytics::ConsentGranted(ConsentType type) {
    auto it = analyticsState().consent.find(type);
    return it != analyticsState().consent.end() && it->second;
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    analyticsState().collection = enabled;
    analyticsState().calls.push_back(std::string("SetAnalyticsCollectionEnabled(") + (enabled ? "1" : "0") + ")");
}

bool Analytics::AnalyticsCollectionEnabled() { return analyticsState().collection; }

void Analytics::ResetAnalyticsData() {
    // The call is logged even when it then throws. A failure leaves the user properties in place;
    // a success clears them but keeps consent and the collection flag.
    analyticsState().calls.push_back("ResetAnalyticsData()");
    if (!analyticsState().resetFailure.empty()) throw AnalyticsError(analyticsState().resetFailure);
    analyticsState().userProperties.clear();
}
std::vector<std::string> Analytics::Calls() { return analyticsState().calls; }

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    analyticsState().calls.push_back("SetUserProperty(" + std::string(name) + "," + std::string(value) + ")");
    analyticsState().userProperties[std::string(name)] = std::string(value);
}

std::string Analytics::UserProperty(std::string_view name) {
    auto it = analyticsState().userProperties.find(name);
    return it == analyticsState().userProperties.end() ? std::string() : it->second;
}

void Analytics::SetFailure(std::string message) { analyticsState().failure = std::move(message); }
void Analytics::SetInitializeLatency(double seconds) { analyticsState().initializeLatency = seconds; }
void Analytics::SetResetFailure(std::string message) { analyticsState().resetFailure = std::move(message); }

void Analytics::ResetForTests() {
    // Carried past the wipe so that a pending start still sees a different number. Listeners and
    // recorded events live outside this state and are cleared separately.
    int generation = analyticsState().generation + 1;
    analyticsState() = AnalyticsState{};
    analyticsState().generation = generation;
    OnInitialized.RemoveAllListeners();
    AnalyticsRecorder::Clear();
}

}  // namespace platform
