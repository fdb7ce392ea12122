/*
 * Puts the game's own bookkeeping around the kit's ad service. ShowInterstitial enters the ad
 * scene, hands over to the service, and OnInterstitialClosed then counts the ad and leaves that
 * scene. The placement form of ShowRewardedAd stamps the closing time that
 * RewardedToInterstitialCapPassed measures from, and turns the placement into analytics names.
 * Most banner calls go straight through, while the reserved height is worked out here from the
 * screen size. Run-time state sits in one static struct, and two relays pass the service's events
 * on once EnsureRelays has run.
 */
#include "game/services/MyAdManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/localization/Language.h"
#include "game/core/localization/Strings.h"
#include "game/services/AdAnalytics.h"
#include "game/services/CoreAccess.h"
#include "game/services/FirebaseController.h"
#include "game/services/LevelAnalytics.h"
#include "game/services/NotchBottomScript.h"
#include "kit/ads/AdaptiveBannerSize.h"
#include "kit/ads/ZelvoAdService.h"
#include "kit/core/SdkInitResult.h"
#include "kit/core/ZelvoThirdPartyInitiator.h"

namespace game {
namespace {

using AfterAd = MyAdManager::LoadingSceneAfterInterstitial;

// Kept in one struct so that ResetForTests can put all of it back by assigning a fresh value.
struct MyAdManagerState {
    double lastRewardedClosedTime = 0;  // real seconds since start-up; 0: none in this run
    bool isBound = false;
    // No real screen measures -1 by -1, so the first height request always computes.
    std::pair<int, int> adaptiveHeightScreen{-1, -1};
    float adaptiveHeightDp = 0;
};

MyAdManagerState& myAdManagerState() {
    static MyAdManagerState s;
    return s;
}

// The two relays of the ad service's events, subscribed on first use and kept for the run.
struct Relays {
    // The ids are the only way to take the two relays off again, so Subscribe must not run twice
    // without Unsubscribe between.
    kit::KitEvent<>::Id rewardedAdLoaded = 0, adMobInitialized = 0;

    Relays() { Subscribe(); }
    void Subscribe() {
        rewardedAdLoaded = kit::ZelvoAdService::OnRewardedAdLoaded.Add([] { MyAdManager::RewardedAdLoaded.Invoke(); });
        adMobInitialized = kit::ZelvoAdService::OnAdMobInitialized.Add([] { MyAdManager::AdMobInitialized.Invoke(); });
    }
    void Unsubscribe() {
        kit::ZelvoAdService::OnRewardedAdLoaded.Remove(rewardedAdLoaded);
        kit::ZelvoAdService::OnAdMobInitialized.Remove(adMobInitialized);
    }
};

// The static is built on the first call, so the relays are subscribed once however many callers
// come. Until one of them has come, RewardedAdLoaded and AdMobInitialized stay silent even if the
// service raises its events.
Relays& EnsureRelays() {
    static Relays relays;
    return relays;
}

// A test hook, when set, replaces the navigator entirely; both ad-scene calls follow this pattern,
// so a test should set the two together.
void LoadAdScene(AfterAd type) {
    if (MyAdManager::Hooks::loadAdScene) return MyAdManager::Hooks::loadAdScene(type);
    SceneNavigator::Get().LoadAdScene(type);
}

void UnLoadAdScene() {
    if (MyAdManager::Hooks::unLoadAdScene) return MyAdManager::Hooks::unLoadAdScene();
    SceneNavigator::Get().UnLoadAdScene();
}

// Runs once the service reports the end of an interstitial. Only an ad that was really shown is
// counted and logged.
void OnInterstitialClosed(bool shown, AfterAd type) {
    if (shown) {
        MyAdManager::SetInterstitialAdCount(MyAdManager::InterstitialAdCount() + 1);
        LevelAnalytics::InterstitialWatched();
        AdAnalytics::Interstitial("shown");
        FirebaseController::LogFirebaseEvent("c_interstitialshown");
        FirebaseController::LogFirebaseEvent("c_ad_interstitial_total");
    }
    // Done for an ad that was not shown too: ShowInterstitial has already entered the ad scene,
    // and without this call the player would stay in it. With None no scene was entered, so none
    // is left.
    if (type != AfterAd::None) UnLoadAdScene();
}

// Failed and Skipped count as ended as well, so code waiting on IsInitialized goes on even when
// the ad step did not succeed.
bool HasEnded(kit::SdkInitializationState state) {
    using kit::SdkInitializationState;
    return state == SdkInitializationState::Completed || state == SdkInitializationState::Failed ||
           state == SdkInitializationState::Skipped;
}

}  // namespace

// The scheduler records a step as Pending from the moment it registers it, so a result alone
// does not mean the ad service has started: only an ended step does.
bool MyAdManager::IsInitialized() {
    EnsureRelays();
    std::shared_ptr<kit::SdkInitResult> result = kit::ZelvoThirdPartyInitiator::GetSdkResult(AdManagerStepId);
    // No result at all reads as not initialized, the same as a step still in progress.
    return result && HasEnded(result->State);
}

bool MyAdManager::IsAdMobInitialized() {
    EnsureRelays();
    return kit::ZelvoAdService::IsAdMobInitialized();
}

void MyAdManager::Init() {
    EnsureRelays();
    myAdManagerState().isBound = true;
}

bool MyAdManager::BannerMustBeOff() {
    if (!mainMenuStarted) return true;
    NotchBottomScript* notch = NotchBottomScript::notSingletonInstance.tryGet();
    // The whole parent chain counts: a notch element that is active itself but sits under an
    // inactive parent does not keep the banner off.
    return notch && notch->gameObject()->activeInHierarchy();
}

bool MyAdManager::ShouldDisplayBannerView() { return kit::ZelvoAdService::ShouldDisplayBannerView(); }
bool MyAdManager::IsBannerViewVisible() { return kit::ZelvoAdService::IsBannerViewVisible(); }
void MyAdManager::ShowBanner() { kit::ZelvoAdService::ShowBanner(); }
void MyAdManager::HideBanner() { kit::ZelvoAdService::HideBanner(); }
void MyAdManager::DestroyBanner() { kit::ZelvoAdService::DestroyBanner(); }

// The larger of a fixed minimum and the adaptive height, in dp, times the device scale. With an
// adaptive height of 60 dp and a scale of 2.5, a phone reserves max(50, 60) * 2.5 = 150 pixels, a
// tablet max(90, 60) * 2.5 = 225. An exception is logged and reserves nothing, so layout code can
// call this without a handler.
float MyAdManager::ReservedBannerHeightInPixels() {
    try {
        if (!ShouldDisplayBannerView()) return 0;
        bool tablet = kit::AdaptiveBannerSize::IsTablet(engine::Screen::width(), engine::Screen::height());
        // Despite the "Max" in their names, both constants act as lower bounds here.
        float floor = tablet ? MaxTabletBannerHeightDp : MaxPhoneBannerHeightDp;
        return std::max(floor, AdMobAdaptiveBannerHeightDp()) * kit::AdaptiveBannerSize::DeviceScale();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "MyAdManager.ReservedBannerHeightInPixels");
        return 0;
    }
}

float MyAdManager::AdMobAdaptiveBannerHeightDp() {
    std::pair<int, int> screen{engine::Screen::width(), engine::Screen::height()};
    // Both dimensions form the key, so a rotation recomputes the height although only the width is
    // passed on.
    if (screen != myAdManagerState().adaptiveHeightScreen) {
        myAdManagerState().adaptiveHeightDp = kit::AdaptiveBannerSize::HeightDp(screen.first);
        // Stored after the height: should HeightDp throw, the old key stays and the next call
        // tries again.
        myAdManagerState().adaptiveHeightScreen = screen;
    }
    return myAdManagerState().adaptiveHeightDp;
}

bool MyAdManager::IsInterstitialReady() { return kit::ZelvoAdService::IsInterstitialAdReady(); }

bool MyAdManager::IsRewardedAdReady() { return kit::ZelvoAdService::IsRewardedAdReady(); }

bool MyAdManager::RewardedToInterstitialCapPassed() {
    int cap = FirebaseController::GetRewardedToInterstitialCapInSeconds();
    // A cap below 1 turns the rule off, and 0 as closing time means no rewarded ad has closed in
    // this run. With a cap of 30 and a closing at second 100, second 120 gives 20 >= 30, false,
    // and second 130 gives true.
    if (cap < 1 || myAdManagerState().lastRewardedClosedTime == 0) return true;
    return static_cast<float>(engine::Time::realtimeSinceStartupAsDouble() -
                              myAdManagerState().lastRewardedClosedTime) >= static_cast<float>(cap);
}

int MyAdManager::InterstitialAdCount() { return engine::PlayerPrefs::GetInt(InterstitialCountKey, 0); }

void MyAdManager::SetInterstitialAdCount(int count) {
    engine::PlayerPrefs::SetInt(InterstitialCountKey, count);
    // Saved with each change, so the lifetime count does not depend on a later save.
    engine::PlayerPrefs::Save();
}

void MyAdManager::ShowInterstitial(std::function<void(bool)> callback, LoadingSceneAfterInterstitial loadingSceneType) {
    // All of it happens at once; like a routine step, an error ends it and is logged.
    engine::Engine::Guard("MyAdManager.ShowInterstitial", [&] {
        // Checked before the ad scene is entered, so a refusal leaves the player in the current
        // scene.
        if (!kit::ZelvoAdService::IsAdManagerInitialized()) {
            if (callback) callback(false);
            return;
        }
        // Must come before the show call, since the closing handler leaves the ad scene and needs
        // it entered first.
        if (loadingSceneType != AfterAd::None) LoadAdScene(loadingSceneType);
        kit::ZelvoAdService::ShowInterstitial([loadingSceneType](bool shown) { OnInterstitialClosed(shown, loadingSceneType); });
    });
}

engine::Task<bool> MyAdManager::ShowInterstitialAsync(std::function<void(bool)> onComplete) {
    return kit::ZelvoAdService::ShowInterstitialAsync(std::move(onComplete));
}

void MyAdManager::ShowRewardedAd(std::function<void(bool)> onComplete) { kit::ZelvoAdService::ShowRewardedAd(std::move(onComplete)); }

engine::Task<bool> MyAdManager::ShowRewardedAdAsync(std::function<void(bool)> onComplete) {
    return kit::ZelvoAdService::ShowRewardedAdAsync(std::move(onComplete));
}

// The closure copies the placement, the callback and the source, because it runs when the ad
// closes, after this call has returned.
void MyAdManager::ShowRewardedAd(AdType adType, std::function<void(bool)> onComplete, std::optional<std::string> source) {
    // Read before showing, since by the time the ad closes readiness no longer tells whether this
    // call had an ad to show.
    bool wasReady = IsRewardedAdReady();
    kit::ZelvoAdService::ShowRewardedAd([=](bool rewarded) {
        // An ad closed early still starts the pause before the next interstitial. Only a call that
        // had no ad ready and brought no reward leaves the time alone.
        if (wasReady || rewarded)
            myAdManagerState().lastRewardedClosedTime = engine::Time::realtimeSinceStartupAsDouble();
        if (rewarded) {
            SendRewardedFirebaseEvent(adType);
            LevelAnalytics::RewardedWatched();
            // An empty source is treated like a missing one and falls back to the placement's own
            // name.
            AdAnalytics::Rewarded(source && !source->empty() ? *source : RewardedSource(adType));
        }
        // Last, so the caller's code already sees the new closing time and the analytics are out
        // before it acts.
        if (onComplete) onComplete(rewarded);
    });
}

// Sends the overall counter, then a counter for the place if it has one, then "c_ad" with the
// details. For c_rewarded_logic_continue that is the total and "c_ad" with the level number; for
// c_rewarded_bonus, which lands in the default case, the total and "c_ad" with level -1.
void MyAdManager::SendRewardedFirebaseEvent(AdType adType) {
    AdLocation place = AdTypeToAdLocation(adType);
    FirebaseController::LogFirebaseEvent("c_ad_rewarded_total");
    const char* extra = nullptr;
    bool withLevel = false;
    switch (place) {
        case AdLocation::_gameplay:
        case AdLocation::_inventory: extra = "c_ad_rewarded_gameplay_total", withLevel = true; break;
        case AdLocation::_logic_continue: withLevel = true; break;
        case AdLocation::_levelend: extra = "c_ad_rewarded_levelend_total", withLevel = true; break;
        case AdLocation::_shop: extra = "c_ad_rewarded_shop_total"; break;
        case AdLocation::_shopclose: extra = "c_ad_rewarded_shopclose_total"; break;
        case AdLocation::_dailyreward: extra = "c_ad_rewarded_dailyreward_total"; break;
        case AdLocation::_minigames: extra = "c_ad_rewarded_minigames_total", withLevel = true; break;
        case AdLocation::_homescreen: extra = "c_ad_rewarded_homescreen_total"; break;
        default: break;
    }
    if (extra) FirebaseController::LogFirebaseEvent(extra);
    // Only the detailed event is guarded: the counters above have gone out by now, and an error
    // while gathering its parameters must not stop the reward callback that follows in
    // ShowRewardedAd.
    try {
        // The level is read only for places that need it; -1 marks an event without one.
        int64_t level = withLevel ? CoreAccess::currentLevel() : -1;
        const kit::SdkParameter params[] = {
            {"adType", std::string("_rewarded")},
            {"adPlace", std::string(ToString(place))},
            {"language", std::string(LanguageName(Strings::curLang()))},
            {"levelNumber", level},
        };
        FirebaseController::LogFirebaseEvent("c_ad", params);
    } catch (const std::exception& e) {
        engine::Log::ErrorF("{} --> {}", "MyAdManager", e.what());
    }
}

// The switch has no default, which lets a compiler warn when a new placement is not mapped. A
// value outside the enum ends as _unknown.
MyAdManager::AdLocation MyAdManager::AdTypeToAdLocation(AdType adType) {
    switch (adType) {
        case AdType::c_rewarded_endscreen: return AdLocation::_levelend;
        case AdType::c_rewarded_buy_pet: return AdLocation::_buy_pet;
        case AdType::c_rewarded_shopclose: return AdLocation::_shopclose;
        case AdType::c_rewarded_bonus: return AdLocation::_bonus;
        case AdType::c_rewarded_gamescreen: return AdLocation::_gameplay;
        case AdType::c_rewarded_inventory: return AdLocation::_inventory;
        case AdType::c_rewarded_logic_continue: return AdLocation::_logic_continue;
        case AdType::c_rewarded_shop: return AdLocation::_shop;
        case AdType::c_rewarded_dailydouble: return AdLocation::_dailydouble;
        case AdType::c_rewarded_minigame: return AdLocation::_minigames;
    }
    return AdLocation::_unknown;
}

std::string MyAdManager::RewardedSource(AdType adType) {
    switch (adType) {
        case AdType::c_rewarded_endscreen: return "end_screen";
        case AdType::c_rewarded_buy_pet: return "buy_pet";
        case AdType::c_rewarded_shopclose: return "shop_close";
        case AdType::c_rewarded_bonus: return "bonus";
        case AdType::c_rewarded_gamescreen: return "level_in";
        case AdType::c_rewarded_inventory: return "inventory";
        case AdType::c_rewarded_logic_continue: return "logic_continue";
        case AdType::c_rewarded_shop: return "shop";
        case AdType::c_rewarded_dailydouble: return "daily_double";
        case AdType::c_rewarded_minigame: return "minigame";
    }
    // Reached only by a value outside the enum, for which ToString gives the bare number.
    return ToString(adType);
}

std::string_view MyAdManager::ToString(LoadingSceneAfterInterstitial type) {
    switch (type) {
        case AfterAd::None: return "None";
        case AfterAd::Home: return "Home";
        case AfterAd::Win: return "Win";
        case AfterAd::Lose: return "Lose";
        case AfterAd::NextLevel: return "NextLevel";
    }
    return "?";
}

std::string_view MyAdManager::ToString(AdLocation location) {
    // Indexed by the enum's value, so the order here must match AdLocation exactly: _shop is 3 and
    // picks the fourth name. A new member needs its name at the same position, or analytics would
    // send a wrong place.
    static constexpr std::string_view names[] = {
        "_unknown", "_gameplay", "_levelend", "_shop", "_shopclose", "_dailyreward", "_minigames", "_dailypuzzle",
        "_homescreen", "_buy_pet", "_bonus", "_inventory", "_logic_continue", "_dailydouble", "_map", "_progress"};
    auto i = static_cast<size_t>(location);
    return i < std::size(names) ? names[i] : "_unknown";
}

// Returns a string rather than a view because the fallback is built on the spot: a value of 12
// gives "12".
std::string MyAdManager::ToString(AdType adType) {
    static constexpr std::string_view names[] = {
        "c_rewarded_endscreen", "c_rewarded_buy_pet", "c_rewarded_shopclose", "c_rewarded_bonus",
        "c_rewarded_gamescreen", "c_rewarded_inventory", "c_rewarded_logic_continue", "c_rewarded_shop",
        "c_rewarded_dailydouble", "c_rewarded_minigame"};
    auto i = static_cast<size_t>(adType);
    return i < std::size(names) ? std::string(names[i]) : std::to_string(static_cast<int>(adType));
}

void MyAdManager::ResetForTests() {
    myAdManagerState() = MyAdManagerState{};
    // The first EnsureRelays may itself build and subscribe the relays; removing and adding them
    // again leaves exactly one pair in either case.
    EnsureRelays().Unsubscribe();
    EnsureRelays().Subscribe();
    RewardedAdLoaded.RemoveAllListeners();
    AdMobInitialized.RemoveAllListeners();
    Hooks::loadAdScene = nullptr;
    Hooks::unLoadAdScene = nullptr;
    OnRewardedWatched.RemoveAllListeners();
}

}  // namespace game
