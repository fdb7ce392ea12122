// The logic-puzzle frame: the strip, the road through a turn, the free skip popup, and one pass
// per scene.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/localization/Strings.h"
#include "platform/AnalyticsRecorder.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicPuzzleUITest : public test::LogicPlayTest {
protected:
    void SetUp() override {
        LogicPlayTest::SetUp();
        StandInPuzzles();
    }
    // Puzzle 14 has no scene of its own in these tests: the frame alone stands in for it.
    void OpenStandIn(int number, int order) {
        engine::SceneManager::RegisterSceneText("LogicPuzzle" + std::to_string(number),
                                                R"({ "objects": [ {"name": "LogicUI", "prefab": "LogicPuzzleFrame"} ] })");
        SetTurn(number, order);
        ASSERT_TRUE(Load("LogicPuzzle" + std::to_string(number)));
        Frames(1);
    }
    static engine::GameObject* Slot(int i) { return engine::GameObject::Find("LogicUI/LogicPuzzleProgress/Slot" + std::to_string(i)); }
    static std::string SlotSprite(int i) { return Slot(i)->GetComponent<engine::Image>()->sprite.name; }
    static bool StripShown() { return engine::GameObject::Find("LogicUI/LogicPuzzleProgress") != nullptr; }
    static int SkipEvents() { return AnalyticsEvents("c_skip_level"); }
};

TEST_F(LogicPuzzleUITest, TheStripShowsThePuzzlesOfTheTurn) {
    struct Case {
        int number, order;
        const char *first, *second;  // null: hidden
    };
    for (Case c : {Case{3, 1, "gold", "gray"}, Case{4, 2, "forestgreen", "gold"}, Case{14, 1, "gold", nullptr}}) {
        OpenStandIn(c.number, c.order);
        ASSERT_TRUE(StripShown()) << c.number;
        EXPECT_EQ(SlotSprite(1), c.first) << c.number;
        if (c.second) EXPECT_EQ(SlotSprite(2), c.second) << c.number;
        else EXPECT_EQ(Slot(2), nullptr) << c.number;
    }
}

TEST_F(LogicPuzzleUITest, ATurnOfTwoPuzzlesEndsOnTheWinScreenAndGoesOnAfterThePlace) {
    OpenStandIn(3, 1);
    Frame()->LevelPassed();
    ASSERT_TRUE(ScreenWithin("LogicPuzzle4", 1));
    EXPECT_EQ(STM::currentLogicPuzzleNo(), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("last_logic_puzzle", 0), 4);
    EXPECT_EQ(STM::currentLogicLevelOrder, 2);
    Frames(1);
    EXPECT_EQ(SlotSprite(1), "forestgreen");
    int reached = DataManager::playerData().LastReachedLevel();
    Frame()->LevelPassed();
    ASSERT_TRUE(WinScreenWithin(1));
    Frames(2);
    EXPECT_EQ(WinText(), Strings::GetCurrentCultureInfo().ToUpper(Strings::Get("end_Logic4")));
    EXPECT_TRUE(HasFlag("logic_4_played"));
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), reached);
    EXPECT_EQ(AnalyticsEvents("c_complete_level"), 1);
    ASSERT_TRUE(NextFromWinScreen());
    EXPECT_TRUE(ScreenWithin("Level902", 3));
    EXPECT_FALSE(STM::isLogicLevel);
    EXPECT_EQ(DataManager::currentLevel(), kPlace + 1);
}

TEST_F(LogicPuzzleUITest, TheFourteenthPuzzleEndsItsTurnAlone) {
    OpenStandIn(14, 1);
    EXPECT_EQ(STM::currentLogicLevelOrder, 2);
    Frame()->LevelPassed();
    EXPECT_TRUE(WinScreenWithin(1));
    EXPECT_EQ(STM::currentLogicPuzzleNo(), 14);
}

// Opened outside a turn (no level-kind flag) the strip stays hidden; passing moves on alike.
TEST_F(LogicPuzzleUITest, OutsideATurnTheStripIsHidden) {
    SetTurn(1, 1);
    STM::isLogicLevel = false;
    ASSERT_TRUE(Load("LogicPuzzle1"));
    Frames(1);
    EXPECT_FALSE(StripShown());
    Frame()->LevelPassed();
    EXPECT_TRUE(ScreenWithin("LogicPuzzle2", 1));
}

// A second pass in the same scene (a double tap, the skip beside a closing step) would load
// two scenes and count a puzzle as opened that is never played.
TEST_F(LogicPuzzleUITest, ASceneIsPassedOnce) {
    OpenStandIn(3, 1);
    LogicPuzzleUI* frame = Frame();
    frame->LevelSkip();
    frame->ButtonSkipPopupSkip();
    frame->ButtonSkipPopupSkip();
    frame->LevelPassed();
    EXPECT_FALSE(frame->skipButton->interactable);
    EXPECT_FALSE(frame->noThanksButton->interactable);
    EXPECT_EQ(SkipEvents(), 1);
    EXPECT_EQ(STM::currentLogicPuzzleNo(), 4);
    ASSERT_TRUE(ScreenWithin("LogicPuzzle4", 1));
    Frames(3);
    EXPECT_EQ(ActiveScene(), "LogicPuzzle4");
    EXPECT_EQ(STM::currentLogicPuzzleNo(), 4);
    // The second puzzle's win is reported once.
    Frame()->LevelPassed();
    Frame()->LevelPassed();
    ASSERT_TRUE(WinScreenWithin(1));
    Frames(2);
    EXPECT_EQ(AnalyticsEvents("c_complete_level"), 1);
}

TEST_F(LogicPuzzleUITest, TheHelpButtonOffersAFreeSkipThatIsReportedOnce) {
    SetTurn(1, 1);
    ASSERT_TRUE(Load("LogicPuzzle1"));
    Frames(1);
    int coins = DataManager::playerData().Coins();
    Help();
    Frames(1);
    ASSERT_TRUE(Frame()->isSkipPopupShown());
    EXPECT_EQ(SkipEvents(), 0);
    PopupNoThanks();
    EXPECT_FALSE(Frame()->isSkipPopupShown());
    Help();
    Frames(1);
    PopupSkip();
    ASSERT_TRUE(ScreenWithin("LogicPuzzle2", 1));
    EXPECT_EQ(SkipEvents(), 1);
    EXPECT_EQ(platform::AnalyticsRecorder::Last("c_skip_level")->Text("skip_source"), "free");
    EXPECT_EQ(DataManager::playerData().Coins(), coins);
    // Skipping the second puzzle ends the turn as a solution does.
    Frames(1);
    FreeSkip();
    EXPECT_TRUE(WinScreenWithin(2));
    EXPECT_EQ(SkipEvents(), 2);
}

TEST_F(LogicPuzzleUITest, TheBackKeyOnlyClosesTheSkipPopup) {
    SetTurn(1, 1);
    ASSERT_TRUE(Load("LogicPuzzle1"));
    Frames(1);
    // The level canvas carries the back key: without the popup the key leaves for the map.
    Help();
    Frames(1);
    ASSERT_TRUE(Frame()->isSkipPopupShown());
    test::Back();
    Frames(2);
    EXPECT_EQ(ActiveScene(), "LogicPuzzle1");
    EXPECT_FALSE(Frame()->isSkipPopupShown());
    test::Back();
    EXPECT_TRUE(ScreenWithin("AllLevels", 2));
}

}  // namespace
