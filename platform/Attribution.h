#pragma once
// Stand-in for the attribution SDK: start, the first-session delay, data-sharing settings,
// attribution requests, the device ids and tracked events. Nothing leaves the process; every
// call is logged, and the answers are scripted (what they carry, and at once, later on the
// main thread, or from a worker thread). Like the real service it counts an event once per
// transaction id.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SdkAnswer.h"

namespace platform {

struct AttributionAdRevenue {
    std::string source;  // "admob_sdk", "applovin_max_sdk", ...
    double revenue = 0;
    std::string currency;
    bool operator==(const AttributionAdRevenue&) const = default;
};

struct AttributionEvent {
    std::string token;
    std::string transactionId;  // empty: none
    bool operator==(const AttributionEvent&) const = default;
};

// The install's attribution as the SDK reports it.
struct AttributionRecord {
    std::string trackerToken, trackerName, network, campaign, adgroup, creative, clickLabel, costType;
    std::optional<double> costAmount;
    std::string costCurrency, fbInstallReferrer, jsonResponse;
};

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    bool allowSuppressLogLevel = false;
    std::string logLevel;
    bool sendInBackground = false;
    bool firstSessionDelay = false;
    bool preinstallTracking = false;
    std::function<void(std::optional<AttributionRecord>)> attributionChanged;
};

struct DataSharingOption {
    std::string partner, key, value;
    bool operator==(const DataSharingOption&) const = default;
};

struct DataSharingSetting {
    bool enabled = false;
    std::vector<DataSharingOption> options;
};

class Attribution {
public:
    using AttributionCallback = std::function<void(std::optional<AttributionRecord>)>;
    using IdCallback = std::function<void(std::string)>;

    // Throws std::runtime_error while a start failure is scripted.
    static void InitSdk(const AttributionConfig& config);
    static void EndFirstSessionDelay();
    static void TrackThirdPartySharing(const DataSharingSetting& setting);
    // The next scripted answer; an empty one to a timed request comes when its time-out ends.
    // Throws while a request failure is scripted.
    static void GetAttributionWithTimeout(long timeoutMs, AttributionCallback done);
    static void GetAttribution(AttributionCallback done);
    // Each id query answers the scripted id (empty by default).
    static void GetAdid(IdCallback done);
    static void GetGoogleAdId(IdCallback done);
    static void GetIdfa(IdCallback done);
    static void GetIdfv(IdCallback done);

    // Throws std::runtime_error while a failure is set.
    static void TrackEvent(const AttributionEvent& event);
    // Every event the game tracked, in order.
    static const std::vector<AttributionEvent>& Tracked();
    // The events the service counts: a repeated transaction id is not counted again.
    static std::vector<AttributionEvent> Counted();
    // Throws std::runtime_error while a failure is set.
    static void TrackAdRevenue(const AttributionAdRevenue& revenue);
    static const std::vector<AttributionAdRevenue>& TrackedAdRevenue();
    // Makes the SDK forget this device for good; throws while a forget failure is set.
    static void GdprForgetMe();
    // False once the device was forgotten.
    static bool IsEnabled();

    // --- test controls ---
    static void SetFailure(std::string message);
    static void SetInitFailure(std::string message);
    static void SetRequestFailure(std::string message);
    static void SetForgetFailure(std::string message);
    static void SetAnswer(AnswerScript script);
    // The answers of the coming attribution requests, in order; past the last, none.
    static void QueueAttributionAnswers(std::vector<std::optional<AttributionRecord>> answers);
    // How many id queries answer empty before the scripted id comes.
    static void SetAdid(std::string id, int emptyAnswersFirst = 0);
    static void SetGoogleAdId(std::string id);
    static void SetIdfv(std::string id);
    // The SDK's attribution-changed callback, as the SDK would call it.
    static void RaiseAttributionChanged(std::optional<AttributionRecord> record);
    static const std::optional<AttributionConfig>& StartedWith();
    static const std::vector<DataSharingSetting>& Sharing();
    // Calls by name, e.g. "InitSdk", "GetAttributionWithTimeout 30000", "GetAttribution".
    static std::vector<std::string> Calls();
    static void ResetForTests();
};

}  // namespace platform
