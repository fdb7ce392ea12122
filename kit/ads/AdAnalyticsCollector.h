#pragma once
// Where the ad code records its events for the back end's event log: the latest load attempt
// per ad unit (its request id and start time), the id frozen when an ad of the unit was shown,
// and one message per event handed to AdAnalyticsService. Every operation swallows its own
// failures (logged as warnings), so ad code is never broken by analytics. Any thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gma/AdValue.h"
#include "platform/max/MaxAdInfo.h"

namespace kit {

class AdAnalyticsMessage;

class AdAnalyticsCollector {
public:
    using Text = std::optional<std::string>;

    static void OnLoadAttempt(std::string_view mediation, std::string_view adUnit);
    static Text GetRequestId(std::string_view mediation, std::string_view adUnit);
    static std::optional<int64_t> GetLoadDurationMs(std::string_view mediation, std::string_view adUnit);
    static void FreezeImpressionRequestId(std::string_view mediation, std::string_view adUnit);
    static Text GetImpressionRequestId(std::string_view mediation, std::string_view adUnit);
    static bool ShouldLogAdRevenue(std::string_view mediation);
    static std::string Key(std::string_view mediation, std::string_view adUnit);

    static void AddMessage(std::shared_ptr<const AdAnalyticsMessage> message);
    static void AddCustomMessage(const std::string& indexName, std::shared_ptr<const AdAnalyticsMessage> message);

    // MAX loads and shows; an empty ad type means "interstitial".
    static void LogMaxInterstitialLoaded(const std::string& adUnitId, const platform::max::MaxAdInfo* adInfo,
                                         const std::string& adType = {});
    static void LogMaxRewardedLoaded(const std::string& adUnitId, const platform::max::MaxAdInfo* adInfo);
    static void LogMaxInterstitialShown(const std::string& adUnitId, const platform::max::MaxAdInfo* adInfo,
                                        const std::string& adType = {});
    static void LogMaxRewardedShown(const std::string& adUnitId, const platform::max::MaxAdInfo* adInfo);

    // AdMob loads and shows, told by the response's id and the serving ad source's name.
    static void LogAdMobLoaded(std::string_view mediation, const std::string& adType, const std::string& adUnit,
                               const Text& responseId, const Text& adSourceName);
    static void LogAdMobShown(std::string_view mediation, const std::string& adType, const std::string& adUnit,
                              const Text& responseId, const Text& adSourceName);

    static void LogAdLoadFailure(const std::string& mediation, const std::string& adType, const std::string& adUnit,
                                 const Text& errorMessage);
    static void LogInterstitialDisplayFailed(const std::string& mediation, const std::string& adUnit,
                                             const Text& network, const Text& errorMessage,
                                             const std::string& adType = {});
    static void LogRewardedDisplayFailed(const std::string& mediation, const std::string& adUnit,
                                         const Text& network, const Text& errorMessage);

    // AdMob paid events: micros turned into currency units, "USD" when the SDK gives no code.
    static void LogAdMobAdRevenue(const platform::gma::AdValue* adValue, const std::string& adType,
                                  const std::string& mediation, const std::string& adUnit, const Text& responseId);
    static void LogAdMobAdRevenue(const std::string& indexName, const platform::gma::AdValue* adValue,
                                  const std::string& adType, const std::string& mediation, const std::string& adUnit,
                                  const Text& responseId);
    // MAX paid events (revenue already in currency units).
    static void LogMaxAdRevenue(const platform::max::MaxAdInfo* adInfo);
    static void LogMaxAdRevenue(const std::string& indexName, const platform::max::MaxAdInfo* adInfo);

    static void ResetForTests();
};

}  // namespace kit
