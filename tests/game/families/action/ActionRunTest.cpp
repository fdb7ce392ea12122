// The action run around its levels: the entry screen, its bands and texts, the road from the
// entry screen through a won level and on, the end of the order, and the run's progress kept
// in the data folder across a restart of the program.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/families/action/ActionMainScript.h"
#include "game/families/action/CarChaseScript.h"
#include "game/meta/Home.h"
#include "game/services/TutorialConsent.h"
#include "game/core/localization/Language.h"
#include "game/families/action/ActionPlay.h"
#include "platform/AnalyticsRecorder.h"
#include "support/InputScript.h"

using namespace game;
using STM = game::SceneTransitionManager;

namespace {

class ActionRunTest : public test::ActionPlayTest {
protected:
    // What the home screen's action button does.
    void EnterTheRun(int activeActionLevel) {
        DataManager::playerData().activeActionLevel = activeActionLevel;
        DataManager::playingActionLevels = true;
        STM::isBorrickLevel = STM::isBonusLevel = STM::isLogicLevel = STM::isTrickyLevel = false;
        STM::OpenScene("ActionMain");
        Frames(2);
    }
    std::string ButtonText() { return Find("Canvas/PlayButton/Text")->GetComponent<engine::Text>()->text(); }
    std::string Difficulty() { return Find("Canvas/DifficultyText")->GetComponent<engine::Text>()->text(); }
    void TapPlay() {
        test::Tap(Find("Canvas/PlayButton"));
        Frames(2);
    }
};

TEST_F(ActionRunTest, TheDifficultyBandsFollowTheNextActionLevel) {
    struct Case {
        int n;
        const char* text;
    };
    const Case cases[] = {
        {1, "<size=80>Difficulty: Easy</size>\n<size=50>Until level 13, then Medium</size>"},
        {13, "<size=80>Difficulty: Easy</size>\n<size=50>Until level 13, then Medium</size>"},
        {14, "<size=80>Difficulty: Medium</size>\n<size=50>Until level 26, then Hard</size>"},
        {26, "<size=80>Difficulty: Medium</size>\n<size=50>Until level 26, then Hard</size>"},
        {27, "<size=80>Difficulty: Hard</size>"},
        {90, "<size=80>Difficulty: Hard</size>"},
    };
    for (const Case& c : cases) EXPECT_EQ(ActionMainScript::DifficultyText(c.n), c.text) << c.n;
    // Arabic is shaped line by line: the same lines, without size tags.
    Strings::setCurLang(Language::AR);
    for (int n : {13, 14, 27}) {
        std::string text = ActionMainScript::DifficultyText(n);
        EXPECT_EQ(text.find('<'), std::string::npos) << n;
        EXPECT_EQ(text.find('\n') != std::string::npos, n < 27) << n;
        const char* band = n < 14 ? "action_main_difficulty_easy" : n < 27 ? "action_main_difficulty_medium" : "action_main_difficulty_hard";
        EXPECT_EQ(text.substr(0, text.find('\n')), Strings::Format("action_main_difficulty_1", Strings::Get(band)));
    }
}

// Every action level, entered from the entry screen, is left the same way: the back arrow and
// the back key both end the run on the home screen, as its home button does.
TEST_F(ActionRunTest, EveryActionLevelGoesBackToTheHomeScreen) {
    RegisterEmptyScenes({"Home", "AllLevels"});
    int left = 0;
    for (const auto& [scene, number] : DataManager::actionOrder()) {
        for (bool byKey : {false, true}) {
            SCOPED_TRACE(scene + (byKey ? " by the back key" : " by the back arrow"));
            EnterTheRun(number);
            TapPlay();
            ASSERT_TRUE(Until([&] { return ActiveScene() == scene; }, 3));
            Seconds(0.5);
            if (byKey) test::Back();
            else test::Tap(Find("CanvasUI/AndroidBackButton"));
            ASSERT_TRUE(Until([&] { return ActiveScene() != scene; }, 3));
            EXPECT_EQ(ActiveScene(), "Home");
            EXPECT_FALSE(DataManager::playingActionLevels);
            ++left;
        }
    }
    EXPECT_EQ(left, 8) << "four action levels, each left two ways";
}

// The help button's skip offer, paid for, ends each of them as a win without a solution to play.
TEST_F(ActionRunTest, EveryActionLevelIsWonAtOnceByTheSkip) {
    for (const auto& [scene, number] : DataManager::actionOrder()) {
        SCOPED_TRACE(scene);
        Play<ActionLevel>(scene);
        Skip();
        ExpectWinRaisesTheRun(number);
        EXPECT_FALSE(SkipForcedTheWin());
    }
}

// From the home screen: locked before level 20 (its notice for 2 s), then open; the entry
// screen opens the first action level, won by swipes, and the win screen leads to the next.
TEST_F(ActionRunTest, FromHomeTheActionButtonOpensAtLevelTwentyAndTheFirstActionLevelIsWon) {
    engine::Random::InitState(7);
    // The tutorial question answered and the new-levels popup seen: neither covers the screen.
    engine::PlayerPrefs::SetInt(TutorialConsent::TutorialKey, 1);
    DataManager::playerData().flags.Add(std::string(Home::NewLevelPopupFlag));
    DataManager::playerData().SetLastReachedLevel(19);
    ASSERT_TRUE(Load("Home"));
    test::Tap(Find("Canvas/ActionButton"));
    EXPECT_TRUE(engine::GameObject::Find("Canvas/ActionButton/Notice"));
    Seconds(1.9);
    EXPECT_TRUE(engine::GameObject::Find("Canvas/ActionButton/Notice"));
    Seconds(0.2);
    EXPECT_FALSE(engine::GameObject::Find("Canvas/ActionButton/Notice"));
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_FALSE(DataManager::playingActionLevels);

    DataManager::playerData().SetLastReachedLevel(20);
    const int reached = DataManager::playerData().LastReachedLevel();
    ASSERT_TRUE(Load("Home"));
    test::Tap(Find("Canvas/ActionButton"));
    ASSERT_TRUE(ScreenWithin("ActionMain", 1));
    Frames(1);
    EXPECT_TRUE(DataManager::playingActionLevels);
    EXPECT_EQ(ButtonText(), "Level 1");
    EXPECT_EQ(Difficulty(), ActionMainScript::DifficultyText(1));
    platform::AnalyticsRecorder::Clear();
    TapPlay();
    ASSERT_EQ(ActiveScene(), "CarChase1");
    const auto* start = platform::AnalyticsRecorder::Last("c_start_level");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Text("level_type"), "action");

    auto* level = Get<CarChaseScript>("Canvas/Level");
    DriveCarChase(level);
    EXPECT_FALSE(level->HasCrashed());
    ExpectWinRaisesTheRun(1);
    ASSERT_TRUE(Until([&] { return engine::GameObject::Find("Canvas/ActionButtons/NextButton") != nullptr; }, 3));
    // The story stays where it was: its next level is neither reached nor completed.
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), reached);
    EXPECT_FALSE(DataManager::playerData().completedLevels.Contains(DataManager::currentLevel()));
    test::Tap(Find("Canvas/ActionButtons/NextButton"));
    Frames(1);
    // The day's first win past the third level offers to save the progress; the player closes it.
    ASSERT_NE(engine::GameObject::Find("SocialLoginPanel/CloseButton"), nullptr);
    EXPECT_EQ(ActiveScene(), "NextLevelWin");
    test::Tap(Find("SocialLoginPanel/CloseButton"));
    Frames(1);
    test::Tap(Find("Canvas/ActionButtons/NextButton"));
    EXPECT_TRUE(ScreenWithin("AttackingEnemy1", 3));
    EXPECT_TRUE(DataManager::playingActionLevels);
}

TEST_F(ActionRunTest, PastTheLastNumberedLevelTheScreenSaysComingSoonAndLeadsHome) {
    int last = static_cast<int>(DataManager::actionOrder().Count());
    // Winning the last level raises the number past the order; going on ends the run.
    ActionLevel* level = Play<ActionLevel>("ShootTarget1");
    ASSERT_EQ(NumberOf("ShootTarget1"), last);
    engine::Task<bool> help = level->GetHelp();
    ExpectWinRaisesTheRun(last);
    ASSERT_TRUE(Until([&] { return engine::GameObject::Find("Canvas/ActionButtons/NextButton") != nullptr; }, 3));
    test::Tap(Find("Canvas/ActionButtons/NextButton"));
    ASSERT_TRUE(ScreenWithin("Home", 3));
    EXPECT_FALSE(DataManager::playingActionLevels);

    EnterTheRun(last + 1);
    EXPECT_EQ(ButtonText(), Strings::Get("coming_soon"));
    EXPECT_EQ(Difficulty(), "");
    platform::AnalyticsRecorder::Clear();
    TapPlay();
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(AnalyticsEvents("c_start_level"), 0);
}

// The program's preferences live in one file of its data folder: the next action level earned
// on the win screen is there after the program starts again.
TEST_F(ActionRunTest, TheNextActionLevelOutlivesARestartOfTheProgram) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("action_run_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferenceStore>(folder / "prefs.sqlite"));
    DataManager::ResetPlayerData();

    Play<ActionLevel>("CarChase1");
    engine::Task<bool> help = Get<ActionLevel>("Canvas/Level")->GetHelp();
    ASSERT_TRUE(WinScreenWithin(5));
    Frames(2);
    EXPECT_EQ(ActiveActionLevel(), 2);

    engine::PlayerPrefs::Use(nullptr);
    DataManager::ResetForTests();
    engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferenceStore>(folder / "prefs.sqlite"));
    EXPECT_EQ(ActiveActionLevel(), 2);
    engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
    std::filesystem::remove_all(folder);
}

}  // namespace
