#include <stdexcept>
#include <string>
#include <vector>

#include "../level/LevelEndTestSupport.h"
#include "engine/input/KeyCode.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/hints/HelpButton.h"
#include "game/flow/hints/SkipLevelPanel.h"
#include "platform/AnalyticsRecorder.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

using namespace game;

namespace {

engine::Task<bool> Broken() {
    throw std::runtime_error("the solution is broken");
    co_return false;
}

// A level on the shared level canvas, skipped with the player's taps.
class SkipLevelPanelTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterEmptyScenes({"NextLevelWin", "NextLevelLose"});
    }
    test::ScriptedLevel* LoadLevel(const std::string& levelType = "ScriptedLevel", const std::string& scene = "Level9") {
        SceneTransitionManager::setCurrentLevelName(scene);
        EXPECT_TRUE(LoadText(scene, test::LevelSceneWithCanvas(levelType)));
        return Get<test::ScriptedLevel>("Canvas/Level");
    }
    void TapHelp() { test::Tap(Find("CanvasUI/BottomButtons/HelpButton")); }
    // Help, then the skip button once the offer has slid in.
    void Skip() {
        TapHelp();
        Seconds(0.6);
        test::Tap(Find("CanvasUI/SkipLevelPanel/Card/SkipButton"));
    }
    static bool OfferShown() { return SkipLevelPanel::IsOfferShown(); }
    bool Warned() {
        for (auto& e : logs().Entries())
            if (e.message.find("did not end the level, ending it") != std::string::npos) return true;
        return false;
    }
};

TEST_F(SkipLevelPanelTest, TheSkipTakesFiftyCoinsAndEndsWithTheLevelsOwnWin) {
    auto* level = LoadLevel();
    level->help = [](test::ScriptedLevel& l) {
        l.Win(nullptr);
        return engine::FromResult(true);
    };
    int skips = 0;
    SkipLevelPanel::OnSkipLevel.AddListener([&] { ++skips; });
    ASSERT_EQ(DataManager::playerData().Coins(), 50);
    TapHelp();
    EXPECT_TRUE(SkipLevelPanel::isOpened);
    Seconds(0.6);
    EXPECT_TRUE(OfferShown());
    test::Tap(Find("CanvasUI/SkipLevelPanel/Card/SkipButton"));
    EXPECT_EQ(DataManager::playerData().Coins(), 0);
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(SkipLevelPanel::instance()->isSkipped);
    EXPECT_NE(engine::GameObject::Find("CanvasUI/SkipSolutionButton"), nullptr);
    EXPECT_NE(engine::GameObject::Find("CanvasUI/DisableInput"), nullptr);
    EXPECT_EQ(platform::AnalyticsRecorder::Last("c_skip_level")->Text("skip_source"), "bulb");
    level->Lose(nullptr);  // unloseable from now on
    EXPECT_FALSE(level->HasLost());
    Until([&] { return ActiveScene() == "NextLevelWin"; }, 5);
    EXPECT_EQ(ActiveScene(), "NextLevelWin");
    EXPECT_FALSE(Warned());
}

TEST_F(SkipLevelPanelTest, WithFortyNineCoinsTheCoinShopOpensInstead) {
    LoadLevel();
    DataManager::playerData().SetCoins(49);
    TapHelp();
    Seconds(0.6);
    EXPECT_FALSE(SkipLevelPanel::isOpened);
    EXPECT_FALSE(OfferShown());
    EXPECT_NE(engine::GameObject::Find("CanvasUI/InGameShopPanel"), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(DataManager::playerData().Coins(), 49);
}

TEST_F(SkipLevelPanelTest, ASolutionThatNeverEndsTheLevelIsWonByTheOfferThreeSecondsAfterItsLastCall) {
    struct Case {
        std::string name;
        std::function<engine::Task<bool>(test::ScriptedLevel&)> help;
        int calls;
        double seconds;  // from the skip to the forced win
    } cases[] = {
        {"steps played", [](test::ScriptedLevel&) { return engine::FromResult(true); }, 3, 12},
        {"nothing to play", [](test::ScriptedLevel&) { return engine::FromResult(false); }, 1, 4},
        {"broken", [](test::ScriptedLevel&) { return Broken(); }, 1, 4},
    };
    for (auto& c : cases) {
        auto* level = LoadLevel();
        DataManager::playerData().SetCoins(50);
        level->help = c.help;
        Skip();
        Seconds(c.seconds - 0.3);
        EXPECT_FALSE(level->IsEnding()) << c.name;
        Seconds(0.5);
        EXPECT_TRUE(level->IsEnding()) << c.name;
        EXPECT_EQ(level->helpCalls, c.calls) << c.name;
        EXPECT_TRUE(Warned()) << c.name;
        logs().Clear();
    }
}

TEST_F(SkipLevelPanelTest, AStepByStepLevelIsCalledUntilFourAnswersInARowPlayNothing) {
    struct Case {
        std::vector<bool> answers;  // then false
        int calls;
    } cases[] = {
        {{}, 4},
        {{true, false, false, true}, 8},
        {std::vector<bool>(30, true), 20},
    };
    for (auto& c : cases) {
        auto* level = LoadLevel("ScriptedStepsLevel");
        DataManager::playerData().SetCoins(50);
        auto answers = c.answers;
        level->help = [answers](test::ScriptedLevel& l) {
            size_t i = static_cast<size_t>(l.helpCalls - 1);
            return engine::FromResult(i < answers.size() && answers[i]);
        };
        Skip();
        Until([&] { return level->IsEnding(); }, 40);
        EXPECT_EQ(level->helpCalls, c.calls);
    }
}

TEST_F(SkipLevelPanelTest, TheSkipSolutionButtonWinsAtOnce) {
    auto* level = LoadLevel();
    level->help = [](test::ScriptedLevel&) { return engine::FromResult(true); };
    Skip();
    Seconds(0.5);
    test::Tap(Find("CanvasUI/SkipSolutionButton"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Find("CanvasUI/SkipSolutionButton")->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(level->helpCalls, 1);
    Seconds(1.6);
    EXPECT_EQ(ActiveScene(), "NextLevelWin");
}

TEST_F(SkipLevelPanelTest, TheBackKeyClosesAnOpenOfferAndAReopenedOfferStays) {
    LoadLevel();
    TapHelp();
    Seconds(0.6);
    test::Back();
    EXPECT_FALSE(SkipLevelPanel::isOpened);
    EXPECT_FALSE(OfferShown());
    // Opened again before the closing slide has hidden the panel.
    Seconds(0.2);
    TapHelp();
    Seconds(1);
    EXPECT_TRUE(SkipLevelPanel::isOpened);
    EXPECT_TRUE(OfferShown());
    EXPECT_NE(engine::GameObject::Find("CanvasUI/SkipLevelPanel"), nullptr);
}

TEST_F(SkipLevelPanelTest, ALostLevelCannotBeSkipped) {
    auto* level = LoadLevel();
    level->Lose(nullptr);
    EXPECT_FALSE(Find("CanvasUI/BottomButtons/HelpButton")->GetComponent<engine::Button>()->interactable);
    SkipLevelPanel::instance()->Open();  // as the canvas controller would
    Seconds(0.6);
    test::Tap(Find("CanvasUI/SkipLevelPanel/Card/SkipButton"));
    EXPECT_EQ(DataManager::playerData().Coins(), 50);
    EXPECT_EQ(level->helpCalls, 0);
    EXPECT_FALSE(SkipLevelPanel::isOpened);
}

TEST_F(SkipLevelPanelTest, OnABonusLevelTheHelpButtonPlaysTheSolutionForFree) {
    SceneTransitionManager::isBonusLevel = true;
    auto* level = LoadLevel("ScriptedLevel", "Bonus2");
    EXPECT_EQ(engine::GameObject::Find("CanvasUI/BottomButtons/HelpButton/IconUnlocked"), nullptr);
    TapHelp();
    EXPECT_EQ(level->helpCalls, 1);
    EXPECT_EQ(AnalyticsEvents("c_skip_level"), 0);  // nothing was played
    level->help = [](test::ScriptedLevel&) { return engine::FromResult(true); };
    TapHelp();
    EXPECT_EQ(level->helpCalls, 2);
    EXPECT_EQ(platform::AnalyticsRecorder::Last("c_skip_level")->Text("skip_source"), "free");
    EXPECT_EQ(DataManager::playerData().Coins(), 50);
    EXPECT_FALSE(SkipLevelPanel::isOpened);
}

TEST_F(SkipLevelPanelTest, ALevelThatCannotPlayItsSolutionHasNoHelpButtonAndNoOffer) {
    SceneTransitionManager::setCurrentLevelName("Level9");
    ASSERT_TRUE(LoadText("Level9", test::LevelSceneWithCanvas("PlainLevel")));
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("CanvasUI/BottomButtons/HelpButton"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("CanvasUI/SkipLevelPanel"), nullptr);
}

}  // namespace
