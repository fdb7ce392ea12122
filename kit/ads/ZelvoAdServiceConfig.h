#pragma once
// The run-time hooks through which the game steers ads: banner position and colour, the game's
// rules for loading and showing banners and interstitials, the interstitial interval, audio
// muting, the app-open switches and the ad-blocking list sources. The kit fills every hook with
// a default; the game's applier replaces the ones it cares about. Created once, when the ad
// service starts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "kit/ads/AbstractAdMediation.h"
#include "kit/analytics/AnalyticsParameter.h"

namespace kit {

class IZelvoAdServiceConfigApplier;

class ZelvoAdServiceConfig {
public:
    using TextGetter = std::function<std::string()>;
    using EventAction = std::function<void(const std::string&, const std::vector<EventParameter>&)>;
    using NameAction = std::function<void(const std::string&)>;

    TextGetter AdBlockerDeviceJsonGetter;
    TextGetter AdBlockerRamJsonGetter;
    EventAction AdBlockerLogFirebaseEventAction;
    AbstractAdMediation::BannerPosition bannerPosition = AbstractAdMediation::BannerPosition::BottomCenter;
    engine::Color bannerBackgroundColor{1, 1, 1, 0};
    AbstractAdMediation::BoolGetter shouldLoadBannerViewGetter;
    AbstractAdMediation::BoolGetter shouldShowBannerViewGetter;
    AbstractAdMediation::BoolGetter shouldLoadInterstitialGetter;
    AbstractAdMediation::BoolGetter shouldShowInterstitialGetter;
    AbstractAdMediation::IntGetter interstitialShowIntervalGetter;
    AbstractAdMediation::BoolAction audioMuteAction;
    bool cmpDoNotSell = false;
    AbstractAdMediation::BoolGetter AppOpenAdShouldShowGetter;
    AbstractAdMediation::BoolGetter AppOpenAdShouldShowOnStartGetter;
    AbstractAdMediation::BoolGetter AppOpenAdShouldShowOnResumeGetter;
    AbstractAdMediation::IntGetter AppOpenAdSonStartShowIntervalInHoursGetter;
    AbstractAdMediation::IntGetter AppOpenAdOnResumeShowIntervalInSecondGetter;
    AbstractAdMediation::IntGetter AppOpenAdSafeExistIntervalInSecondGetter;
    NameAction AppOpenAdSLogFirebaseEventAction;

    // Registers the applier (replacing an earlier one); applies it at once when the
    // configuration exists already.
    static void Configure(std::shared_ptr<IZelvoAdServiceConfigApplier> applier);
    // The one configuration: made with the kit's defaults on the first call, then the applier.
    static ZelvoAdServiceConfig& CreateInstance();
    static ZelvoAdServiceConfig* Instance();

    static void ResetForTests();

private:
    ZelvoAdServiceConfig();
};

}  // namespace kit
