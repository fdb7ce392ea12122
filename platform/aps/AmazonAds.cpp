#include "platform/aps/AmazonAds.h"

#include <mutex>
#include <optional>

#include "engine/time/Time.h"
#include "platform/CallLog.h"

namespace platform::aps {
namespace {

struct StandIn {
    std::mutex lock;
    CallLog calls;
    double delay = 0;
    std::optional<double> initializedAt;  // real time
};

StandIn& State() {
    static StandIn state;
    return state;
}

}  // namespace

void AmazonAds::Record(std::string call) { State().calls.Record(std::move(call)); }

void AmazonAds::Initialize(const std::string& appId) {
    Record("Initialize " + appId);
    std::lock_guard hold(State().lock);
    if (State().delay >= 0) State().initializedAt = engine::Time::realtimeSinceStartupAsDouble() + State().delay;
}

bool AmazonAds::IsInitialized() {
    std::lock_guard hold(State().lock);
    return State().initializedAt && engine::Time::realtimeSinceStartupAsDouble() >= *State().initializedAt;
}

void AmazonAds::SetMRAIDPolicy(MraidPolicy policy) {
    Record(std::string("SetMRAIDPolicy ") + (policy == MraidPolicy::Custom ? "CUSTOM" : "AUTO"));
}

void AmazonAds::SetAdNetworkInfo(AdNetwork network) {
    Record(std::string("SetAdNetworkInfo ") + (network == AdNetwork::Max ? "MAX" : network == AdNetwork::Admob ? "ADMOB" : "OTHER"));
}

void AmazonAds::SetMRAIDSupportedVersions(const std::vector<std::string>& versions) {
    std::string call = "SetMRAIDSupportedVersions";
    for (const std::string& v : versions) call += " " + v;
    Record(call);
}

void AmazonAds::EnableTesting(bool enabled) { Record(std::string("EnableTesting ") + (enabled ? "true" : "false")); }

void AmazonAds::EnableLogging(bool enabled) { Record(std::string("EnableLogging ") + (enabled ? "true" : "false")); }

std::vector<std::string> AmazonAds::Calls() { return State().calls.Calls(); }

int AmazonAds::CountCalls(const std::string& prefix) { return State().calls.Count(prefix); }

void AmazonAds::SetInitializationDelay(double seconds) {
    std::lock_guard hold(State().lock);
    State().delay = seconds;
}

void AmazonAds::ResetForTests() {
    State().calls.Clear();
    std::lock_guard hold(State().lock);
    State().delay = 0;
    State().initializedAt.reset();
}

}  // namespace platform::aps
