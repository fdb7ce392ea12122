// The logic-turn entry screen: offered by the router at the logic places, its rewarded play
// button, its miss button, and a whole turn played through it.
#include "engine/io/Application.h"
#include "engine/ui/Text.h"
#include "game/families/logic/LogicMain.h"
#include "game/families/logic/LogicPuzzle1a.h"
#include "game/meta/LevelStart.h"
#include "game/services/NetworkPopup.h"
#include "platform/AnalyticsRecorder.h"
#include "LogicPlay.h"

using namespace game;

namespace {

// Uses the short level order of LogicPlayTest, in which kPlace is index 1 (Level901) and a turn
// offered there leads on to Level902 at index 2.
class LogicMainTest : public test::LogicPlayTest {
protected:
    void SetUp() override {
        LogicPlayTest::SetUp();
        // Comes after the base set-up and registers only puzzle scenes that do not exist yet, so
        // real puzzles such as LogicPuzzle1 are kept and every puzzle number can be opened.
        StandInPuzzles();
    }
    void TearDown() override {
        engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        test::LogicPlayTest::TearDown();
    }
    // The level at `index` won and its win screen's next: the router decides what follows.
    std::string AfterWinAt(int index) {
        // The level is not played: opening it makes its index the current one, and the direct call
        // to OpenNextLevel takes the place of the win screen's button.
        LevelStart::OpenLevelAt(index);
        Frames(1);
        STM::OpenNextLevel();
        Frames(2);
        return ActiveScene();
    }
    void OpenEntry() { EXPECT_EQ(AfterWinAt(kPlace), "LogicMain"); }
    void Play() { test::Tap(engine::GameObject::Find("Canvas/PlayButton")); }
    static engine::GameObject* MissButton() { return engine::GameObject::Find("Canvas/MissButton"); }
};

TEST_F(LogicMainTest, IsOfferedAfterALogicPlaceBeforeAPlainLevel) {
    struct Case {
        int finished, puzzlesOpened;
        // The scene that must be active afterwards. For a bonus level this is its entry screen, so
        // index 4, followed by Bonus901, gives BonusMain.
        const char* opens;
    };
    // Index 3 is no place.
    for (Case c : {Case{kPlace, 0, "LogicMain"}, Case{kPlace, 13, "LogicMain"}, Case{kPlace, 14, "Level902"},
                   Case{2, 0, "LevelTricky901"}, Case{4, 0, "BonusMain"}, Case{6, 0, "Wizard901"}, Case{3, 0, "Level903"}}) {
        // The number of puzzles opened so far decides whether a turn is left: with 13 the
        // fourteenth is still to come, with 14 there is none and the place leads straight to
        // Level902.
        STM::setCurrentLogicPuzzleNo(c.puzzlesOpened);
        // A round that ends on LogicMain leaves this flag true, so it is cleared to let the check
        // below see what the router set this time.
        STM::isLogicLevel = false;
        EXPECT_EQ(AfterWinAt(c.finished), c.opens) << c.finished << " " << c.puzzlesOpened;
        EXPECT_EQ(STM::isLogicLevel, std::string(c.opens) == "LogicMain");
    }
}

TEST_F(LogicMainTest, PlayWithAnEarnedAdOpensTheNextPuzzle) {
    // The number is the last puzzle opened, so the entry screen opens the one after it. Puzzle 14
    // has no successor to make a pair with; it starts at order 2, which makes it the closing
    // puzzle of its turn.
    for (int opened : {0, 1, 13}) {
        STM::setCurrentLogicPuzzleNo(opened);
        OpenEntry();
        Play();
        std::string puzzle = "LogicPuzzle" + std::to_string(opened + 1);
        ASSERT_TRUE(ScreenWithin(puzzle.c_str(), 5)) << ActiveScene();
        Frames(1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("last_logic_puzzle", 0), opened + 1);
        EXPECT_EQ(STM::currentLogicLevelOrder, opened + 1 == 14 ? 2 : 1);
        EXPECT_TRUE(STM::isLogicLevel);
        // During the turn the current level is already the one after the place, index 2, not the
        // place itself.
        EXPECT_EQ(DataManager::currentLevel(), kPlace + 1);
    }
    // All three rounds start from the same place, so they log the same event name, built from
    // index 2.
    EXPECT_EQ(AnalyticsEvents("c_logic_rewarded_002"), 3);
    const auto* start = platform::AnalyticsRecorder::Last("c_start_level");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Text("level_type"), "logic");
    EXPECT_EQ(start->Text("level"), "0007");
}

TEST_F(LogicMainTest, TheRewardedEventNamesTheIndexWithAtLeastThreeDigits) {
    // Shorter numbers are filled with zeros, as 7 becomes 007, while longer ones such as 1000 are
    // not cut.
    for (auto [index, name] : {std::pair{7, "c_logic_rewarded_007"}, {123, "c_logic_rewarded_123"}, {1000, "c_logic_rewarded_1000"}})
        EXPECT_EQ(LogicMain::RewardedEventName(index), name);
}

TEST_F(LogicMainTest, WithoutAnEarnedAdNothingHappens) {
    // First half: there is no ad to show. The screen stays open in both rounds, and the popup
    // appears only when the device is offline.
    test::AdStandIns::SetFill(test::AdStandIns::Format::Rewarded, false);
    for (bool online : {true, false}) {
        engine::Application::setInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                             : engine::NetworkReachability::NotReachable);
        OpenEntry();
        Play();
        Seconds(2);
        EXPECT_EQ(ActiveScene(), "LogicMain") << online;
        EXPECT_EQ(NetworkPopup::Instance().isShown(), !online);
        NetworkPopup::Instance().Hide();
    }
    // Second half: the network and the ads are back, but the ad ends without a reward. Both
    // settings must be restored first, or the test would only repeat the case above.
    engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    test::AdStandIns::SetFill(test::AdStandIns::Format::Rewarded, true);
    test::AdStandIns::SetRewardEarned(false);
    OpenEntry();
    Play();
    Seconds(5);
    EXPECT_EQ(ActiveScene(), "LogicMain");
    // The puzzle counter has not moved, so the tap that does earn its reward opens puzzle 1 and
    // skips none.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("last_logic_puzzle", 0), 0);
    test::AdStandIns::SetRewardEarned(true);
    Play();
    EXPECT_TRUE(ScreenWithin("LogicPuzzle1", 5));
}

TEST_F(LogicMainTest, MissingTheChanceGoesOnAndKeepsThePuzzles) {
    STM::setCurrentLogicPuzzleNo(2);
    OpenEntry();
    // The button is looked for just before and just after its delay, then given 1.1 s to fade in
    // before its alpha is read and it is tapped.
    Seconds(LogicMain::MissButtonDelay - 0.1);
    EXPECT_EQ(MissButton(), nullptr);
    Seconds(0.2);
    ASSERT_NE(MissButton(), nullptr);
    Seconds(1.1);
    EXPECT_NEAR(MissButton()->GetComponent<engine::Text>()->color().a, 1, 0.01);
    test::Tap(MissButton());
    EXPECT_TRUE(ScreenWithin("Level902", 2));
    EXPECT_EQ(AnalyticsEvents("c_miss_chance"), 1);
    EXPECT_EQ(platform::AnalyticsRecorder::Last("c_miss_chance")->Text("level_type"), "logic");
    // Only opening a puzzle advances this number, not the offer. It stays 2 after the miss, which
    // is why the replay at the end opens LogicPuzzle3.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("last_logic_puzzle", 0), 2);
    EXPECT_FALSE(STM::isLogicLevel);
    EXPECT_EQ(DataManager::currentLevel(), kPlace + 1);
    // The same place won again offers the same puzzles.
    OpenEntry();
    Play();
    EXPECT_TRUE(ScreenWithin("LogicPuzzle3", 5));
}

// A whole turn as a player plays it: the entry screen, the keypad solved, the second puzzle
// skipped, the win screen, and the level after the place.
TEST_F(LogicMainTest, ATurnIsPlayedFromTheEntryScreenToTheNextLevel) {
    OpenEntry();
    Play();
    ASSERT_TRUE(ScreenWithin("LogicPuzzle1", 5));
    Frames(1);
    // Puzzle 1 is first in its turn, so solving it opens puzzle 2 and not the win screen. Puzzle 2
    // is second, so its skip ends the turn.
    test::Tap(Find("Canvas/Keypad/Key7"));
    test::Tap(Find("Canvas/Keypad/KeyConfirm"));
    ASSERT_TRUE(ScreenWithin("LogicPuzzle2", 3));
    Frames(1);
    FreeSkip();
    ASSERT_TRUE(WinScreenWithin(2));
    Frames(2);
    EXPECT_TRUE(HasFlag("logic_2_played"));
    ASSERT_TRUE(NextFromWinScreen());
    EXPECT_TRUE(ScreenWithin("Level902", 3));
    ExpectCleanLog();
}

}  // namespace
