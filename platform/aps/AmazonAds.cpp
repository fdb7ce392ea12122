/*
 * Logs what the Amazon SDK is asked to do and works out its readiness from the clock. No timer or
 * callback is involved: Initialize stores the moment from which the SDK counts as ready, and
 * IsInitialized compares that with real time at each query. The switches change nothing but the
 * log.
 */
#include "platform/aps/AmazonAds.h"

#include <mutex>
#include <optional>

#include "engine/time/Time.h"
#include "platform/CallLog.h"

namespace platform::aps {
namespace {

struct AmazonAdsStandIn {
    // Guards the delay and the ready time; the call log is used without taking it.
    std::mutex lock;
    CallLog calls;
    double delay = 0;
    // The moment readiness begins, which may lie ahead; empty until an Initialize sets it.
    std::optional<double> initializedAt;  // real time
};

AmazonAdsStandIn& amazonAds() {
    static AmazonAdsStandIn state;
    return state;
}

}  // namespace

void AmazonAds::Record(std::string call) { amazonAds().calls.Record(std::move(call)); }

void AmazonAds::Initialize(const std::string& appId) {
    Record("Initialize " + appId);
    std::lock_guard hold(amazonAds().lock);
    // The delay is read here, so changing it later does not move a ready time already set.
    // Initialising at 12.0 with a delay of 1.5 reports ready from 13.5. A negative delay stores
    // nothing.
    if (amazonAds().delay >= 0) amazonAds().initializedAt = engine::Time::realtimeSinceStartupAsDouble() + amazonAds().delay;
}

bool AmazonAds::IsInitialized() {
    std::lock_guard hold(amazonAds().lock);
    return amazonAds().initializedAt && engine::Time::realtimeSinceStartupAsDouble() >= *amazonAds().initializedAt;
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

std::vector<std::string> AmazonAds::Calls() { return amazonAds().calls.Calls(); }

int AmazonAds::CountCalls(const std::string& prefix) { return amazonAds().calls.Count(prefix); }

void AmazonAds::SetInitializationDelay(double seconds) {
    std::lock_guard hold(amazonAds().lock);
    amazonAds().delay = seconds;
}

void AmazonAds::ResetForTests() {
    amazonAds().calls.Clear();
    std::lock_guard hold(amazonAds().lock);
    amazonAds().delay = 0;
    amazonAds().initializedAt.reset();
}

}  // namespace platform::aps
