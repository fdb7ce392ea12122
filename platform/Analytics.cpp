#include "platform/Analytics.h"

#include <map>

#include "platform/Latency.h"

namespace platform {
namespace {

struct State {
    std::string failure;
    bool initialized = false;
    bool initializing = false;
    double initializeLatency = 0.2;
    std::map<std::string, std::string, std::less<>> userProperties;
    int generation = 0;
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

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    S().userProperties[std::string(name)] = std::string(value);
}

std::string Analytics::UserProperty(std::string_view name) {
    auto it = S().userProperties.find(name);
    return it == S().userProperties.end() ? std::string() : it->second;
}

void Analytics::SetFailure(std::string message) { S().failure = std::move(message); }
void Analytics::SetInitializeLatency(double seconds) { S().initializeLatency = seconds; }

void Analytics::ResetForTests() {
    int generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
    OnInitialized.RemoveAllListeners();
    AnalyticsRecorder::Clear();
}

}  // namespace platform
