#pragma once
// Logic puzzles played as in a turn: a short level order with a logic place, the turn's state
// set as the entry screen sets it, the puzzle's scene opened with its frame, its free skip
// through the help button and the popup, and the marks the puzzles place.
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/level/SceneComponents.h"
#include "game/flow/screens/NextLevelWin.h"
#include "game/families/logic/LogicPuzzleUI.h"
#include "game/meta/DailyStreak.h"
#include "game/services/LevelAnalytics.h"
#include "support/AdStandIns.h"
#include "support/LevelPlay.h"

namespace test {

class LogicPlayTest : public LevelPlayTest {
protected:
    using STM = game::SceneTransitionManager;
    // A logic turn is offered after index 1 (Level901), before Level902.
    // Places 2, 4 and 6 stand before a tricky, a bonus and a wizard-series level.
    static constexpr const char* kOrder =
        R"(["Intro", "Level901", "Level902", "LevelTricky901", "Level903", "Bonus901", "Level904", "Wizard901", "Level905"])";
    static constexpr int kPlace = 1;

    void SetUp() override {
        LevelPlayTest::SetUp();
        engine::Resources::Override("level_order", kOrder);
        engine::Resources::Override("logic_places", R"({"LogicPuzzle1": 1, "LogicPuzzle3": 2, "LogicPuzzle5": 4, "LogicPuzzle7": 6})");
        RegisterEmptyScenes({"Level901", "Level902", "LevelTricky901", "Level903", "Bonus901", "Level904", "Wizard901",
                             "Level905", "BonusMain"});
        // The rating screen, once asked, would stand between the turn and what follows.
        engine::PlayerPrefs::SetInt("rate_shown", 1);
        // Today's daily reward was taken: its screen would cover the win screen.
        game::DailyStreak::Take(engine::DateTime::Now(), 1);
        test::AdStandIns::Start(false, true);
        Frames(1);
    }

    // Stand-ins for the puzzle scenes not built yet (a frame only), so that a turn can go on.
    static void StandInPuzzles() {
        for (int n = 1; n <= game::LogicPuzzleUI::LastPuzzle; ++n) {
            std::string scene = "LogicPuzzle" + std::to_string(n);
            if (!engine::SceneManager::Exists(scene))
                engine::SceneManager::RegisterSceneText(scene, R"({ "objects": [ {"name": "LogicUI", "prefab": "LogicPuzzleFrame"} ] })");
        }
    }

    // The turn's state as the entry screen and the frame leave it for puzzle `number`, played
    // `order`-th in its turn (by default the second, so that passing it opens the win screen).
    static void SetTurn(int number, int order = 2) {
        STM::isLogicLevel = true;
        STM::currentLogicLevelOrder = order;
        STM::setCurrentLogicPuzzleNo(number);
        STM::setCurrentLevelName(game::DataManager::PeekLevelNameByIndex(kPlace + 1));
        game::DataManager::setCurrentLevel(kPlace + 1);
        game::LevelAnalytics::OfferedLevelStarted();
    }
    // The start-up scene's audio manager, so that sounds reach the audio log.
    void WithAudio() {
        EXPECT_TRUE(LoadText("Audio", R"({ "scene": "Audio", "objects": [
            { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
    }
    template <class P>
    P* OpenPuzzle(int number, int order = 2) {
        SetTurn(number, order);
        EXPECT_TRUE(Load("LogicPuzzle" + std::to_string(number)));
        Frames(1);
        return Get<P>("Canvas/Level");
    }
    static game::LogicPuzzleUI* Frame() { return game::LogicPuzzleUI::instance(); }

    // The help button opens the skip popup at no cost.
    void Help() { Tap(Find("CanvasUI/BottomButtons/HelpButton")); }
    void PopupSkip() { Tap(Find("LogicUI/SkipPopup/Card/SkipButton")); }
    void PopupNoThanks() { Tap(Find("LogicUI/SkipPopup/Card/NoThanksButton")); }
    // Help, then the popup's skip.
    void FreeSkip() {
        Help();
        PopupSkip();
    }

    static bool CorrectMarkShown() { return engine::GameObject::Find("Canvas/Level/BonusCorrectIcon(Clone)") != nullptr; }
    static bool WrongMarkShown() { return engine::GameObject::Find("Canvas/Level/BonusWrongIcon(Clone)") != nullptr; }
    static bool HasFlag(const std::string& flag) { return game::DataManager::playerData().flags.Contains(flag); }

    // The win screen's closing text and its next button, once it has popped in.
    static std::string WinText() { return game::SceneComponents::First<game::NextLevelWin>(engine::SceneManager::GetActiveScene())->levelEndText()->text(); }
    bool NextFromWinScreen() {
        auto in = [] {
            engine::GameObject* next = engine::GameObject::Find("Canvas/NonActionButtons/NextButton");
            return next && next->transform()->localScale().x > 0.99f;
        };
        if (!Until(in, 10)) return false;
        Tap(Find("Canvas/NonActionButtons/NextButton"));
        return true;
    }
};

}  // namespace test
