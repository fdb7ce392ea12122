/*
 * Turns one paid notice into a log line, the paid event of its format and a QA revenue record.
 */
#include "kit/ads/AdMobBackfillAdAdapterForCloudX.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "kit/qa/ZelvoLoggingCollector.h"

namespace kit {

void AdMobBackfillAdAdapterForCloudX::ReportPaid(std::string_view format, std::string_view adType, const std::string& unitId,
                                                 const platform::gma::AdValue& value,
                                                 const std::optional<platform::gma::ResponseInfo>& info) {
    // Any format other than the two compared here counts as rewarded, as in the choice of event
    // below. The line is picked at run time, so fmt needs the runtime wrapper.
    const char* line = format == "BannerAd" ? "Banner view paid {} {}." : format == "InterstitialAd" ? "Interstitial ad paid {} {}." : "Rewarded ad paid {} {}.";
    engine::Log::Info(fmt::format(fmt::runtime(line), value.Value, value.CurrencyCode));
    auto& event = format == "BannerAd" ? BannerViewAdPaid : format == "InterstitialAd" ? InterstitialAdPaid : RewardedAdPaid;
    event.Invoke(value);
    ZelvoLoggingCollector::LogAdMobAdRevenue(QaMediation, adType, unitId, value, info);
}

}  // namespace kit
