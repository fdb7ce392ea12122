#include "game/services/MyAdManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "platform/AdNetwork.h"
#include "game/core/localization/Language.h"
#include "game/core/localization/Strings.h"
#include "game/meta/Home.h"
#include "game/services/AdAnalytics.h"
#include "game/services/CoreAccess.h"
#include "game/services/FirebaseController.h"
#include "game/services/LevelAnalytics.h"
#include "game/services/NotchBottomScript.h"

#include "game/core/SceneTransitionManager.h"

namespace game {
namespace {

using AfterAd = MyAdManager::LoadingSceneAfterInterstitial;

struct State {
    double lastRewardedClosedTime = 0;  // real seconds since start-up; 0: none in this run
    bool isBound = false;
};

State& S() {
    static State s;
    return s;
}

void LoadAdScene(AfterAd type) {
    if (MyAdManager::Hooks::loadAdScene) return MyAdManager::Hooks::loadAdScene(type);
    SceneTransitionManager::LoadAdScene(type);
}

void UnLoadAdScene() {
    if (MyAdManager::Hooks::unLoadAdScene) return MyAdManager::Hooks::unLoadAdScene();
    SceneTransitionManager::UnLoadAdScene();
}

void OnInterstitialClosed(bool shown, AfterAd type) {
    if (shown) {
        MyAdManager::SetInterstitialAdCount(MyAdManager::InterstitialAdCount() + 1);
        LevelAnalytics::InterstitialWatched();
        AdAnalytics::Interstitial("shown");
        FirebaseController::LogFirebaseEvent("c_interstitialshown");
        FirebaseController::LogFirebaseEvent("c_ad_interstitial_total");
    }
    if (type != AfterAd::None) UnLoadAdScene();
}

bool IsTablet() {
    float density = platform::AdNetwork::ScreenDensity();
    if (!(density > 0)) return false;
    float shorter = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
    return shorter / density >= 600;
}

}  // namespace

bool MyAdManager::IsInitialized() { return platform::AdNetwork::IsInitializationComplete(); }

void MyAdManager::Init() { S().isBound = true; }

bool MyAdManager::BannerMustBeOff() {
    if (!Home::mainMenuStarted) return true;
    NotchBottomScript* notch = NotchBottomScript::notSingletonInstance.tryGet();
    return notch && notch->gameObject()->activeInHierarchy();
}

bool MyAdManager::ShouldDisplayBannerView() { return platform::AdNetwork::IsBannerRequested(); }
void MyAdManager::ShowBanner() { platform::AdNetwork::ShowBanner(); }
void MyAdManager::HideBanner() { platform::AdNetwork::HideBanner(); }

float MyAdManager::ReservedBannerHeightInPixels() {
    try {
        if (!ShouldDisplayBannerView()) return 0;
        float floor = IsTablet() ? MaxTabletBannerHeightDp : MaxPhoneBannerHeightDp;
        return std::max(floor, platform::AdNetwork::AdaptiveBannerHeightDp()) * platform::AdNetwork::ScreenDensity();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "MyAdManager.ReservedBannerHeightInPixels");
        return 0;
    }
}

bool MyAdManager::IsInterstitialReady() {
    return platform::AdNetwork::IsInterstitialLoaded() && RewardedToInterstitialCapPassed();
}

bool MyAdManager::IsRewardedAdReady() { return platform::AdNetwork::IsRewardedLoaded(); }

bool MyAdManager::RewardedToInterstitialCapPassed() {
    int cap = FirebaseController::GetRewardedToInterstitialCapInSeconds();
    if (cap < 1 || S().lastRewardedClosedTime == 0) return true;
    return static_cast<float>(engine::Time::realtimeSinceStartupAsDouble() - S().lastRewardedClosedTime) >= static_cast<float>(cap);
}

int MyAdManager::InterstitialAdCount() { return engine::PlayerPrefs::GetInt(InterstitialCountKey, 0); }

void MyAdManager::SetInterstitialAdCount(int count) {
    engine::PlayerPrefs::SetInt(InterstitialCountKey, count);
    engine::PlayerPrefs::Save();
}

void MyAdManager::ShowInterstitial(std::function<void(bool)> callback, LoadingSceneAfterInterstitial loadingSceneType) {
    // All of it happens at once; like a routine step, an error ends it and is logged.
    engine::Engine::Guard("MyAdManager.ShowInterstitial", [&] {
        if (!platform::AdNetwork::IsInitialized()) {
            if (callback) callback(false);
            return;
        }
        if (loadingSceneType != AfterAd::None) LoadAdScene(loadingSceneType);
        platform::AdNetwork::ShowInterstitial([loadingSceneType](bool shown) { OnInterstitialClosed(shown, loadingSceneType); });
    });
}

void MyAdManager::ShowRewardedAd(AdType adType, std::function<void(bool)> onComplete, std::optional<std::string> source) {
    bool wasReady = IsRewardedAdReady();
    platform::AdNetwork::ShowRewarded([=](bool rewarded) {
        if (wasReady || rewarded) S().lastRewardedClosedTime = engine::Time::realtimeSinceStartupAsDouble();
        if (rewarded) {
            SendRewardedFirebaseEvent(adType);
            LevelAnalytics::RewardedWatched();
            AdAnalytics::Rewarded(source && !source->empty() ? *source : RewardedSource(adType));
        }
        if (onComplete) onComplete(rewarded);
    });
}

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
    try {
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
    static constexpr std::string_view names[] = {
        "_unknown", "_gameplay", "_levelend", "_shop", "_shopclose", "_dailyreward", "_minigames", "_dailypuzzle",
        "_homescreen", "_buy_pet", "_bonus", "_inventory", "_logic_continue", "_dailydouble", "_map", "_progress"};
    auto i = static_cast<size_t>(location);
    return i < std::size(names) ? names[i] : "_unknown";
}

std::string MyAdManager::ToString(AdType adType) {
    static constexpr std::string_view names[] = {
        "c_rewarded_endscreen", "c_rewarded_buy_pet", "c_rewarded_shopclose", "c_rewarded_bonus",
        "c_rewarded_gamescreen", "c_rewarded_inventory", "c_rewarded_logic_continue", "c_rewarded_shop",
        "c_rewarded_dailydouble", "c_rewarded_minigame"};
    auto i = static_cast<size_t>(adType);
    return i < std::size(names) ? std::string(names[i]) : std::to_string(static_cast<int>(adType));
}

void MyAdManager::ResetForTests() {
    S() = State{};
    Hooks::loadAdScene = nullptr;
    Hooks::unLoadAdScene = nullptr;
    OnRewardedWatched.RemoveAllListeners();
}

}  // namespace game
