#include "platform/Analytics.h"

#include <map>

#include "platform/Latency.h"

namespace platform {
namespace {

struct State {
    std::string failure, resetFailure;
    bool initialized = false;
    bool initializing = false;
    double initializeLatency = 0.2;
    std::map<std::string, std::string, std::less<>> userProperties;
    int generation = 0;
    std::map<Analytics::ConsentType, bool> consent;
    bool collection = true;
    std::vector<std::string> calls;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void Analytics::Initialize() {
    auto& s = S();
    if (s.initialized || s.initializing) return;
    s.initializing = true;
    int generation = s.generation;
    Latency::After(s.initializeLatency, [generation] {
        if (generation != S().generation) return;
        S().initializing = false;
        S().initialized = true;
        OnInitialized.Invoke();
    });
}

bool Analytics::IsInitialized() { return S().initialized; }

void Analytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void Analytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (!S().failure.empty()) throw AnalyticsError(S().failure);
    AnalyticsRecorder::Record(AnalyticsEvent{std::string(name), {parameters.begin(), parameters.end()}});
}

void Analytics::SetConsent(const std::vector<std::pair<ConsentType, bool>>& consent) {
    std::string call = "SetConsent(";
    for (const auto& [type, granted] : consent) {
        S().consent[type] = granted;
        call += std::string(call.back() == '(' ? "" : ",") + (granted ? "1" : "0");
    }
    S().calls.push_back(call + ")");
}

bool Analytics::ConsentGranted(ConsentType type) {
    auto it = S().consent.find(type);
    return it != S().consent.end() && it->second;
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    S().collection = enabled;
    S().calls.push_back(std::string("SetAnalyticsCollectionEnabled(") + (enabled ? "1" : "0") + ")");
}

bool Analytics::AnalyticsCollectionEnabled() { return S().collection; }

void Analytics::ResetAnalyticsData() {
    S().calls.push_back("ResetAnalyticsData()");
    if (!S().resetFailure.empty()) throw AnalyticsError(S().resetFailure);
    S().userProperties.clear();
}
std::vector<std::string> Analytics::Calls() { return S().calls; }

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    S().calls.push_back("SetUserProperty(" + std::string(name) + "," + std::string(value) + ")");
    S().userProperties[std::string(name)] = std::string(value);
}

std::string Analytics::UserProperty(std::string_view name) {
    auto it = S().userProperties.find(name);
    return it == S().userProperties.end() ? std::string() : it->second;
}

void Analytics::SetFailure(std::string message) { S().failure = std::move(message); }
void Analytics::SetInitializeLatency(double seconds) { S().initializeLatency = seconds; }
void Analytics::SetResetFailure(std::string message) { S().resetFailure = std::move(message); }

void Analytics::ResetForTests() {
    int generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
    OnInitialized.RemoveAllListeners();
    AnalyticsRecorder::Clear();
}

}  // namespace platform
