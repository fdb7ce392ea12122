/*
 * Connects the ad kit's questions to the game's state and remote values. Register hands over an
 * instance whose Apply fills the configuration with functions, and sets the ad service's hooks
 * that lead to the app-open adapter. The getters hold no values of their own: they look up level,
 * interval and remote settings when called, so later changes take effect without applying again.
 * None of them captures this, so they do not depend on the instance's lifetime.
 */
#include "game/services/ZelvoAdServiceConfigBehaviour.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "game/core/audio/AudioManager.h"
#include "game/services/AppOpenAdCover.h"
#include "game/services/CoreAccess.h"
#include "game/services/FirebaseController.h"
#include "game/services/InterstitialIntervalController.h"
#include "game/services/MyAdManager.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "kit/ads/ZelvoAdService.h"
#include "kit/ads/ZelvoAdServiceConfig.h"
#include "kit/remoteconfig/RemoteConfigValues.h"

namespace game {
namespace {

// Remote numbers have 64 bits and the hooks use int. A value out of range is held at the nearest
// limit instead of wrapping: 3000000000 becomes 2147483647.
int RemoteInt(const char* key) {
    int64_t v = kit::RemoteConfigValues::GetLong(key);
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void ZelvoAdServiceConfigBehaviour::Apply(kit::ZelvoAdServiceConfig& config) {
    config.shouldLoadBannerViewGetter = [] { return true; };
    // The first level itself counts: with a first banner level of 5, level 4 shows no banner and
    // level 5 does. Loading is allowed from the beginning, whatever the level.
    config.shouldShowBannerViewGetter = [] { return CoreAccess::currentLevel() >= FirebaseController::GetFirstBannerLevel(); };
    config.shouldLoadInterstitialGetter = [] { return true; };
    config.shouldShowInterstitialGetter = [] { return MyAdManager::RewardedToInterstitialCapPassed(); };
    config.interstitialShowIntervalGetter = [] {
        // Looked up on each call, because the controller may not exist yet or any more; the
        // fallback interval then applies.
        InterstitialIntervalController* controller = InterstitialIntervalController::instance();
        return controller ? controller->CurrentWaitingTime : FallbackInterstitialIntervalSeconds;
    };
    config.audioMuteAction = [](bool isMutedBySdk) {
        if (AudioManager* audio = AudioManager::instance()) audio->MuteMusic(isMutedBySdk);
    };
    config.AppOpenAdShouldShowGetter = [] { return FirebaseController::GetOpenAdActiveStatus(); };
    config.AppOpenAdShouldShowOnStartGetter = [] {
        // A player whose last reached level is still 0 gets no ad on start, whatever the remote
        // switch says.
        return CoreAccess::playerData().LastReachedLevel() != 0 && FirebaseController::GetOpenAdOnStartActiveStatus();
    };
    config.AppOpenAdShouldShowOnResumeGetter = [] { return kit::RemoteConfigValues::GetBool("app_open_ad_onresume_active_android"); };
    config.AppOpenAdSonStartShowIntervalInHoursGetter = [] { return RemoteInt("app_open_ad_onstart_hour_gap_android"); };
    config.AppOpenAdOnResumeShowIntervalInSecondGetter = [] { return RemoteInt("app_open_ad_onresume_second_gap_android"); };
    config.AppOpenAdSafeExistIntervalInSecondGetter = [] { return RemoteInt("app_open_ad_safe_exit_second_gap_android"); };
    // The event name serves twice: it is logged, and it also tells the cover what the app-open ad
    // is doing. Dropping this hook would therefore cost more than the logging.
    config.AppOpenAdSLogFirebaseEventAction = [](const std::string& eventName) {
        FirebaseController::LogFirebaseEvent(eventName);
        AppOpenAdCover::OnAppOpenAdEvent(eventName);
    };
}

void ZelvoAdServiceConfigBehaviour::Register() {
    kit::ZelvoAdServiceConfig::Configure(std::make_shared<ZelvoAdServiceConfigBehaviour>());
    // The ad service starts the app-open ads once AdMob has started, on the configuration's
    // app-open hooks; it marks its full-screen shows and a banner's tap-out so that no app-open
    // ad covers them on the way back.
    using Service = kit::ZelvoAdService;
    Service::Hooks::startAppOpenAds = [](kit::ZelvoAdServiceConfig& c) {
        // The arguments go by position, and several getters look alike: the gap on start is in
        // hours, while the gaps on resume and after a safe exit are in seconds. Swapping two of
        // them could compile and still give wrong pauses. The configuration's hooks must be filled
        // by the time this runs.
        kit::AppOpenAdAdapter::Init(c.AppOpenAdShouldShowGetter, c.AppOpenAdShouldShowOnStartGetter, c.AppOpenAdShouldShowOnResumeGetter,
                                    c.AppOpenAdSonStartShowIntervalInHoursGetter, c.AppOpenAdOnResumeShowIntervalInSecondGetter,
                                    c.AppOpenAdSafeExistIntervalInSecondGetter, c.AppOpenAdSLogFirebaseEventAction);
    };
    Service::Hooks::setWatchingAdsStatus = [](bool watching) { kit::AppOpenAdAdapter::SetWatchingAdsStatus(watching); };
    Service::Hooks::setSafeExit = [](float autoResetDelay) { kit::AppOpenAdAdapter::SetSafeExit(autoResetDelay); };
}

}  // namespace game
