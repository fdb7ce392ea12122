// The player's road from "StartingScene", by input: into a level and out of it by the back key
// and the home button, through the lose screen and back home; what was earned outlives a quit
// and a new start; the services that the start places (the interstitial bands, the cross
// promotion) are there; the language is chosen in Settings and kept.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/save/PlayerDataLoader.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/meta/MapLevelItemBase.h"
#include "game/meta/MapScript.h"
#include "game/services/InterstitialIntervalController.h"
#include "game/services/MyAdManager.h"
#include "kit/ads/ZelvoAdServiceConfig.h"
#include "kit/attribution/ZelvoUserSegmentationConfig.h"
#include "kit/social/FacebookService.h"
#include "platform/Analytics.h"
#include "kit/core/ThreadDispatcher.h"
#include "platform/AndroidDevice.h"
#include "platform/Attribution.h"
#include "platform/FirebaseApp.h"
#include "platform/RemoteConfig.h"
#include "support/AdStandIns.h"
#include "support/InputScript.h"
#include "support/HomeStartTest.h"
#include "support/TutorialQuestion.h"

namespace {

using game::DataManager;

class PlayerRoadTest : public test::HomeStartTest {
protected:
    // The program's start: services fresh, preferences in a file of the data folder.
    void UseStoreFile() {
        engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferenceStore>(backend->dir / "prefs.sqlite"));
        DataManager::ResetPlayerData();
    }
    // From "StartingScene" to the home screen, as the phone starts the game; a fresh install
    // passes the intro by its skip button and answers the tutorial question.
    void StartTheGame() {
        StartToHome();
        if (HasFatalFailure()) return;
        Frames(2);
        if (engine::GameObject::Find("Canvas/TutorialConsent")) {
            ASSERT_TRUE(Until(test::TutorialQuestionOpen, 2));
            test::Tap(Find("Canvas/TutorialConsent/Window/NoButton"));
            ASSERT_TRUE(Until(test::TutorialQuestionClosed, 1));
        }
        if (engine::GameObject* news = engine::GameObject::Find("Canvas/NewLevels")) test::Tap(news);
    }
    bool At(const std::string& scene, double seconds = 5) {
        return Until([&] { return ActiveScene() == scene; }, seconds);
    }
    // Quits as the window or the exit question does, and opens the same store again, as the
    // next start reads it.
    void QuitAndReopen() {
        engine().Quit();
        UseStoreFile();
    }
};

TEST_F(PlayerRoadTest, IntoALevelOutByTheBackKeyAndTheHomeButtonThroughTheLoseScreenAndHome) {
    UseStoreFile();
    StartTheGame();
    test::Tap(Find("Canvas/TapToStart"));
    ASSERT_TRUE(At("Level1"));
    test::Back();
    ASSERT_TRUE(At("AllLevels")) << "the back key leaves a level for the map";
    Frames(2);
    auto* map = Get<game::MapScript>("Screen");
    test::Tap(map->NodeAt(1)->bg->gameObject());
    ASSERT_TRUE(At("Level1"));
    test::Tap(Find("CanvasUI/HomeButton"));
    ASSERT_TRUE(At("Home"));

    // A player who has come as far as the level lost by waiting.
    const int level18 = DataManager::GetLevelOrderIndexOf("Level18");
    DataManager::playerData().SetLastReachedLevel(level18);
    ASSERT_TRUE(Load("Home"));
    test::Tap(Find("Canvas/TapToStart"));
    ASSERT_TRUE(At("Level18"));
    ASSERT_TRUE(At("NextLevelLose", 20));
    test::Back();
    ASSERT_TRUE(At("Level18")) << "the back key on the lose screen plays the level again";
    ASSERT_TRUE(At("NextLevelLose", 20));
    Frames(2);
    test::Tap(Find("Canvas/HomeButton"));
    ASSERT_TRUE(At("Home"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Each way of earning writes the save when it pays: a quit right after keeps it all.
TEST_F(PlayerRoadTest, WhatWasEarnedOutlivesAQuitAndANewStart) {
    UseStoreFile();
    StartTheGame();
    test::AdStandIns::SetShowSeconds(0.3);
    test::AdStandIns::Start(false, true);
    auto coins = [] { return DataManager::playerData().Coins(); };
    auto gems = [] { return DataManager::playerData().Gems(); };
    // Once the coins have landed: quit, open the store again, and find the same balances.
    auto kept = [&](const char* what) {
        ASSERT_TRUE(Until([] {
            game::CommonCoinAnimator* awards = game::CommonCoinAnimator::instance();
            return !awards || !awards->isAwarding();
        }, 5));
        const int c = coins(), g = gems();
        QuitAndReopen();
        EXPECT_EQ(coins(), c) << what << ": coins lost";
        EXPECT_EQ(gems(), g) << what << ": gems lost";
    };

    int before = coins();
    test::Tap(Find("Canvas/CoinCounter"));
    ASSERT_TRUE(At("Shop"));
    test::Tap(Find("Canvas/Scroll/Viewport/Content/RewardedOffer"));
    ASSERT_TRUE(Until([&] { return coins() > before; }, 5));
    kept("the shop's rewarded video");

    // The wheel, spun until its prize is coins (some sectors give a sale instead).
    ASSERT_TRUE(Load("MGG_WheelScreen"));
    before = coins();
    for (int spin = 0; spin < 6 && coins() == before; ++spin) {
        ASSERT_TRUE(Until([] { return game::MyAdManager::IsRewardedAdReady(); }, 10));
        test::Tap(Find("Canvas/SpinButton"));
        Until([&] { return coins() > before; }, 8);
    }
    ASSERT_GT(coins(), before) << "the wheel paid no coins";
    kept("the mini-game's prize");

    const int reached = DataManager::playerData().LastReachedLevel();
    DataManager::playerData().SetCoins(coins() + 50);  // the skip's price
    ASSERT_TRUE(Load("Home"));
    test::Tap(Find("Canvas/TapToStart"));
    ASSERT_TRUE(At("Level1"));
    test::Tap(Find("CanvasUI/BottomButtons/HelpButton"));
    Seconds(0.6);
    test::Tap(Find("CanvasUI/SkipLevelPanel/Card/SkipButton"));
    ASSERT_TRUE(At("NextLevelWin", 35));
    ASSERT_TRUE(Until([] { return engine::GameObject::Find("Canvas/DailyReward/Window/Days/Day1") != nullptr; }, 5));
    before = coins();
    test::Tap(Find("Canvas/DailyReward/Window/Days/Day1"));
    test::Tap(Find("Canvas/DailyReward/DoubleReward/Window/ClaimButton"));
    ASSERT_TRUE(Until([&] { return coins() > before; }, 5));
    // Once the daily reward is done, the first won level asks for the notification permission.
    EXPECT_TRUE(Until([] { return platform::AndroidDevice::PendingPermissionRequest() == "android.permission.POST_NOTIFICATIONS"; }, 5));
    EXPECT_EQ(platform::AndroidDevice::PermissionRequests(), 1);
    kept("the level win and the daily reward");

    EXPECT_GT(DataManager::playerData().LastReachedLevel(), reached);
}

// The start places the interval controller, which answers the remote bands for the reached
// level, and the cross-promotion controller, which asks the content server for its list.
TEST_F(PlayerRoadTest, TheRealStartAnswersTheRemoteIntervalBandsAndAsksForTheCrossPromotionList) {
    SetRemote("interstitial_intervals_android",
              std::string(R"({"ChangingIntervalLevels": [0, 5], "InterstitialIntervalsInSecond": [30, 45, 90]})"));
    UseStoreFile();
    DataManager::playerData().SetLastReachedLevel(3);
    StartTheGame();
    Seconds(2.5);  // the controller reads the bands 2 s after it starts
    auto* intervals = game::InterstitialIntervalController::instance();
    ASSERT_NE(intervals, nullptr) << "no interval controller in the running game";
    EXPECT_EQ(intervals->CurrentWaitingTime, 45);
    kit::ZelvoAdServiceConfig* config = kit::ZelvoAdServiceConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->interstitialShowIntervalGetter(), 45);
    DataManager::playerData().SetLastReachedLevel(6);
    EXPECT_EQ(config->interstitialShowIntervalGetter(), 90);

    bool asked = false;
    WaitFor([&] {
        for (const auto& r : backend->server.Requests()) asked = asked || r.Path.rfind("/cross/android/pelmora_3", 0) == 0;
        return asked;
    });
    EXPECT_TRUE(asked) << "the cross-promotion list was never asked for";
}

// The start hands the game's segmentation names to the kit and answers the Audience Network: the network property reaches the
// analytics service with the studio's prefix, cut to the property limit; others pass as they are.
TEST_F(PlayerRoadTest, TheRealStartPrefixesTheNetworkPropertyAndCutsItToTheLimit) {
    UseStoreFile();
    StartTheGame();
    kit::ZelvoUserSegmentationConfig* config = kit::ZelvoUserSegmentationConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->AdjustAttributionLoggedPPKey, "IsUserPropertySetInClient");
    EXPECT_EQ(config->AttributionParametricEventName, "user_network");
    EXPECT_EQ(kit::FacebookService::AudienceNetworkAdvertiserTrackingEnabledRequested.Count(), 1u) << "no Audience Network answer";
    struct Case { std::string key, value, arrives; };
    const std::string thirtyFour(34, 'n');  // "c_adj_" + 34 = 40 characters
    for (const Case& c : {Case{"user_network", "Organic", "c_adj_Organic"},
                          Case{"user_network", thirtyFour, ("c_adj_" + thirtyFour).substr(0, 36)},
                          Case{"user_network", "", ""},
                          Case{"user_campaign", "Spring", "Spring"}}) {
        platform::Analytics::SetUserProperty(c.key, "before");
        config->FirebaseSetUserProperty(c.key, c.value);
        EXPECT_EQ(platform::Analytics::UserProperty(c.key), c.arrives) << c.key << "=" << c.value;
    }
}

TEST_F(PlayerRoadTest, TheLanguageIsChosenInSettingsByTapsAndKeptAfterARestart) {
    UseStoreFile();
    StartTheGame();
    auto choose = [&](const char* language) {
        test::Tap(Find("Canvas/SettingsButton"));
        ASSERT_TRUE(At("Settings"));
        Frames(1);
        test::Tap(Find("Canvas/LanguageButton"));
        Seconds(0.4);
        test::Tap(Find(std::string("Canvas/LanguagePanel/Card/") + language));
        Frames(3);
        ASSERT_EQ(ActiveScene(), "Settings") << "the choice reopens the settings";
    };
    choose("JP");
    EXPECT_EQ(game::Strings::curLang(), game::Language::JP);
    EXPECT_EQ(Get<engine::Text>("Canvas/Title")->text(), game::Strings::Get("settings_title"));
    EXPECT_EQ(Get<engine::Text>("Canvas/LanguageValue")->text(), "日本語");
    // The back key closes the open panel and leaves the settings alone.
    test::Tap(Find("Canvas/LanguageButton"));
    Seconds(0.4);
    test::Back();
    Seconds(0.5);
    EXPECT_EQ(ActiveScene(), "Settings");
    test::Back();
    ASSERT_TRUE(At("Home"));

    choose("AR");
    EXPECT_EQ(game::Strings::curLang(), game::Language::AR);
    test::Back();
    ASSERT_TRUE(At("Home"));

    QuitAndReopen();
    game::Strings::ResetForTests();
    EXPECT_EQ(game::Strings::curLang(), game::Language::AR) << "the choice was not kept";
    ASSERT_TRUE(Load("Settings"));
    EXPECT_NE(Get<engine::Text>("Canvas/Title")->text(), "Settings") << "the next start is not in Arabic";
}

}  // namespace
