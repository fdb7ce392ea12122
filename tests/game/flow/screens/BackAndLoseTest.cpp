// The back key in the screens that carry it, the lose screen and the success panel.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/hints/SkipLevelPanel.h"
#include "game/meta/SelectLanguagePanel.h"
#include "game/flow/screens/LevelEndSuccesPanel.h"
#include "game/meta/LevelStart.h"
#include "game/services/PrivacyRightsPopup.h"
#include "support/AdStandIns.h"
#include "game/flow/screens/ScreensTestSupport.h"
#include "support/InputScript.h"

namespace {

using STM = game::SceneTransitionManager;

// Base for the back key tests; the parameterized win screen test below derives from it too.
class BackKeyTest : public test::ScreensTest {
protected:
    // Opens the level at `index` through the map's entry point, so the current level is set, then
    // ends it through the router. The frames between let each scene change take effect before the
    // next step.
    void PlayThenEnd(int index, bool win) {
        game::LevelStart::OpenLevelAt(index);
        Frames(1);
        STM::OpenEndLevelScene(win);
        Frames(2);
    }
};

// The key opens the question, closes it and opens it again, and the Yes button then asks the
// application to quit.
TEST_F(BackKeyTest, HomeTogglesTheExitQuestionAndReportsOnlyItsOpening) {
    ASSERT_TRUE(Load("Home"));
    test::Back();
    EXPECT_TRUE(Find("Canvas/ExitPopup"));
    test::Back();
    EXPECT_FALSE(engine::GameObject::Find("Canvas/ExitPopup"));
    // Still one event after opening and closing: the closing adds none. The second opening and the
    // Yes tap below bring the count to three.
    EXPECT_EQ(AnalyticsEvents("c_exit_popup"), 1);
    test::Back();
    test::Tap(Find("Canvas/ExitPopup/Window/YesButton"));
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(AnalyticsEvents("c_exit_popup"), 3);
    // Quitting is a request here, so the home screen stays active.
    EXPECT_EQ(ActiveScene(), "Home");
}

// One remote configuration and whether leaving the win screen of level 3 should pass through an
// ad.
struct WinBackCase {
    const char* mode;
    int firstInterstitialLevel;
    bool adShown;
    // GoogleTest finds this by argument-dependent lookup and prints a failing case in words
    // instead of raw bytes.
    friend void PrintTo(const WinBackCase& c, std::ostream* os) {
        *os << "mode " << c.mode << ", first interstitial level " << c.firstInterstitialLevel << ": "
            << (c.adShown ? "an ad" : "no ad");
    }
};

class WinScreenBackTest : public BackKeyTest, public ::testing::WithParamInterface<WinBackCase> {};

// The remote values are set before the level is played. With an ad, the router settles on the ad
// scene first and reaches Home afterwards; without one it settles on Home directly.
TEST_P(WinScreenBackTest, GoesHomeThroughAnInterstitialOnlyInModeA) {
    const WinBackCase& c = GetParam();
    SetRemote("interstitial_mode", std::string(c.mode));
    SetRemote("first_interstitial_level_android", int64_t{c.firstInterstitialLevel});
    test::AdStandIns::Start(true);
    PlayThenEnd(3, true);
    test::Back();
    EXPECT_EQ(SettledScene(), c.adShown ? "WatchingAdScene" : "Home");
    ASSERT_TRUE(Until([&] { return ActiveScene() == "Home"; }, 10));
    EXPECT_EQ(test::AdStandIns::InterstitialsShown(), c.adShown ? 1 : 0);
}

// The level played is 3, so a first level of 3 shows an ad and 4 does not: the limit is inclusive.
// Mode B stays without an ad even with the limit at 0.
INSTANTIATE_TEST_SUITE_P(Modes, WinScreenBackTest,
                         ::testing::Values(WinBackCase{"A", 3, true}, WinBackCase{"A", 4, false},
                                           WinBackCase{"B", 0, false}),
                         [](const ::testing::TestParamInfo<WinBackCase>& i) {
                             // Names must be unique and made of letters and digits, such as
                             // ModeAFirstAdLevel3 and ModeBFirstAdLevel0.
                             return std::string("Mode") + i.param.mode + "FirstAdLevel" +
                                    std::to_string(i.param.firstInterstitialLevel);
                         });

// The back key must reopen the level that was lost, so its target cannot be taken from the last
// scene name, which is overwritten here with the ad scene.
TEST_F(BackKeyTest, LoseScreenGoesBackToTheLevelEvenAfterTheAdScene) {
    PlayThenEnd(2, false);
    // As when the ad scene had been opened through the router before the lose screen.
    STM::lastSceneName = "WatchingAdScene";
    test::Back();
    EXPECT_EQ(SettledScene(), "Level2");
}

TEST_F(BackKeyTest, SettingsWithTheLanguagePanelOpenStays) {
    ASSERT_TRUE(Load("Settings"));
    // The static flag stands in for an open panel; no panel is created. It is cleared before the
    // second press, which then leaves for Home.
    game::SelectLanguagePanel::isOpened = true;
    test::Back();
    EXPECT_EQ(SettledScene(), "Settings");
    game::SelectLanguagePanel::isOpened = false;
    test::Back();
    EXPECT_EQ(SettledScene(), "Home");
}

// While the privacy popup is open the key works inside it: from Confirm it returns to Rights, and
// from Rights it closes the popup. Settings stays active throughout.
TEST_F(BackKeyTest, PopupsTakeOrBlockTheKey) {
    ASSERT_TRUE(Load("Settings"));
    ASSERT_TRUE(game::PrivacyRightsPopup::Show());
    Frames(1);
    game::PrivacyRightsPopup::Open()->ShowPage(game::PrivacyRightsPopup::Page::Confirm);
    test::Back();
    EXPECT_EQ(game::PrivacyRightsPopup::Open()->page(), game::PrivacyRightsPopup::Page::Rights);
    EXPECT_EQ(SettledScene(), "Settings");
    test::Back();
    Frames(1);
    EXPECT_FALSE(game::PrivacyRightsPopup::IsOpen());
    EXPECT_EQ(SettledScene(), "Settings");

    // An open skip offer takes the key for itself: the scene is not left.
    game::SkipLevelPanel::isOpened = true;
    test::Back();
    EXPECT_EQ(SettledScene(), "Settings");
}

// Restart goes to level 3 again and leaves the current level number unchanged.
TEST_F(BackKeyTest, LoseScreenRestartReopensTheLevel) {
    PlayThenEnd(3, false);
    EXPECT_EQ(ActiveScene(), "NextLevelLose");
    test::Tap(Find("Canvas/RestartButton"));
    EXPECT_EQ(SettledScene(), "Level3");
    EXPECT_EQ(game::DataManager::currentLevel(), 3);
}

TEST_F(BackKeyTest, SuccessPanelOpensTheWinScreenOnceAfterItsCelebration) {
    // Replaces Level1 with a minimal scene: a success object that starts inactive, and the panel
    // component that refers to it and to its text by path.
    engine::SceneManager::RegisterSceneText("Level1", R"({ "objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
          { "name": "Success", "rect": [0, 0, 600, 400], "active": false,
            "children": [ { "name": "Text", "rect": [0, 0, 400, 100] } ] } ] },
      { "name": "Panel", "components": [ { "type": "LevelEndSuccesPanel", "panel": "Canvas/Success", "successText": "Canvas/Success/Text" } ] } ] })");
    game::LevelStart::OpenLevelAt(1);
    Frames(1);
    int wins = 0;
    STM::OnLevelWin.AddListener([&](int) { ++wins; });
    auto* panel = Get<game::LevelEndSuccesPanel>("Panel");
    panel->Enable();
    // The second call must not start a second celebration, which would raise the win twice.
    panel->Enable();
    EXPECT_TRUE(Find("Canvas/Success"));
    // After 1.5 s the celebration still holds the level scene; the win screen has to follow within
    // the next 2 s.
    Seconds(1.5);
    EXPECT_EQ(ActiveScene(), "Level1");
    ASSERT_TRUE(Until([&] { return ActiveScene() == "NextLevelWin"; }, 2));
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(game::DataManager::playerData().LastReachedLevel(), 2);
}

}  // namespace
