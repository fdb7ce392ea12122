// The home screen: its start control, its buttons and their locks, the one-time popups and
// the hand-over to the tutorial question, all through pointer taps.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/screens/ScreensTestSupport.h"
#include "game/meta/MapLevelItemBase.h"
#include "game/meta/Home.h"
#include "game/meta/MapScript.h"
#include "game/meta/PetsScene.h"
#include "game/meta/PetUnlocks.h"
#include "game/services/FirebaseController.h"
#include "game/services/TutorialConsent.h"
#include "engine/audio/AudioLog.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/AndroidDevice.h"
#include "support/InputScript.h"
#include "support/KitStartTest.h"
#include "support/TutorialQuestion.h"

namespace {

using game::DataManager;
using game::Home;
using STM = game::SceneTransitionManager;

// Opens Home with empty scenes behind its buttons, so a tap can be judged by the scene it leads
// to. The popups and unlocks are steered through static flags and player data, which must be set
// before Visit loads the screen.
class HomeTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        RegisterEmptyScenes({"AllLevels", "Pets", "ActionMain", "Settings"});
        // The tutorial question was answered: its panel would cover the screen.
        engine::PlayerPrefs::SetInt(game::TutorialConsent::TutorialKey, 1);
    }
    // A visit of a player who has seen the new-levels popup, unless `newLevels`.
    void Visit(bool newLevels = false) {
        // With `newLevels` the flag is left as it stands, not cleared: a second such visit shows
        // the popup again only if the first one did not mark it as seen.
        if (!newLevels) DataManager::playerData().flags.Add(std::string(Home::NewLevelPopupFlag));
        ASSERT_TRUE(Load("Home"));
    }
    // A path that finds nothing counts as not shown, and so does an active object under an
    // inactive parent.
    static bool Shown(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    void TapAt(const char* path) { test::Tap(Find(path)); }
};

// The last reached index of the player, and the scene and index that the start control must open
// for it.
struct StartCase {
    int reached;
    const char* scene;
    int index;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << "reached " << c.reached; }
};

class HomeStartTest : public HomeTest, public ::testing::WithParamInterface<StartCase> {};

// Besides opening the right level, the tap must set the level-kind flags anew from the scene that
// it opens.
TEST_P(HomeStartTest, TapToStartOpensTheLevelAtTheLastReachedIndex) {
    auto [reached, scene, index] = GetParam();
    DataManager::playerData().SetLastReachedLevel(reached);
    // Left over from an earlier level on purpose: the tap has to clear it.
    STM::isTrickyLevel = true;
    Visit();
    TapAt("Canvas/TapToStart");
    EXPECT_EQ(SettledScene(), scene);
    EXPECT_EQ(DataManager::currentLevel(), index);
    EXPECT_EQ(STM::currentLevelName(), DataManager::PeekLevelNameByIndex(index));
    EXPECT_FALSE(STM::isTrickyLevel || STM::isBorrickLevel || STM::isLogicLevel);
    // The bonus flag is expected for BonusMain and for no other row.
    EXPECT_EQ(STM::isBonusLevel, std::string(scene) == "BonusMain");
    // Past the end the last entry opens, before the first level (entry 0 is the intro's
    // place) the first one; the player data stays as it was.
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), reached);
}

// The bonus scene takes index 4 of the order, so Level4 stands at index 5. That is also the last
// entry, where 9 ends up; 0 is moved up to 1.
INSTANTIATE_TEST_SUITE_P(Indexes, HomeStartTest,
                         ::testing::Values(StartCase{3, "Level3", 3}, StartCase{4, "BonusMain", 4},
                                           StartCase{9, "Level4", 5}, StartCase{0, "Level1", 1}));

// Each button is tried from a new visit, as the tap before it has left Home.
TEST_F(HomeTest, ButtonsOpenTheMapThePetsAndTheSettings) {
    Visit();
    TapAt("Canvas/LevelsButton");
    EXPECT_EQ(SettledScene(), "AllLevels");

    // The pets button is locked until a pet is unlocked.
    game::PetUnlocks::TryUnlock(game::PetUnlocks::FirstPet);
    // Cleared after the unlock, so that no pets tutorial opens over the buttons on the next visit.
    Home::openPetsTutorial = false;
    Visit();
    EXPECT_FALSE(Shown("Canvas/PetsButton/Locked"));
    TapAt("Canvas/PetsButton");
    EXPECT_EQ(SettledScene(), "Pets");

    Visit();
    TapAt("Canvas/SettingsButton");
    EXPECT_EQ(SettledScene(), "Settings");
}

// A locked control shows its notice for 2 s with its button off, and opens nothing.
TEST_F(HomeTest, LockedControlsShowTheirNoticeForTwoSeconds) {
    for (const char* button : {"Canvas/PetsButton", "Canvas/ActionButton"}) {
        // 19 is the last index at which the action button is still locked.
        DataManager::playerData().SetLastReachedLevel(19);
        Visit();
        std::string notice = std::string(button) + "/Notice";
        ASSERT_TRUE(Shown((std::string(button) + "/Locked").c_str())) << button;
        TapAt(button);
        EXPECT_TRUE(Shown(notice.c_str())) << button;
        EXPECT_FALSE(Get<engine::Button>(button)->enabled());
        // A tap while the button is off must neither open the scene nor disturb the notice.
        TapAt(button);
        // 1.9 s and then 0.2 s more bracket the 2 s from both sides: still shown just before, gone
        // just after.
        Seconds(1.9);
        EXPECT_TRUE(Shown(notice.c_str()));
        Seconds(0.2);
        EXPECT_FALSE(Shown(notice.c_str())) << button;
        EXPECT_TRUE(Get<engine::Button>(button)->enabled());
        EXPECT_EQ(ActiveScene(), "Home");
    }
}

// The other side of the limit that the locked test checks at 19.
TEST_F(HomeTest, ActionButtonOpensFromLevelTwenty) {
    DataManager::playerData().SetLastReachedLevel(20);
    // A leftover bonus flag must not go along into the action levels, while playingActionLevels
    // has to be set by the tap.
    STM::isBonusLevel = true;
    Visit();
    EXPECT_FALSE(Shown("Canvas/ActionButton/Locked"));
    TapAt("Canvas/ActionButton");
    EXPECT_EQ(SettledScene(), "ActionMain");
    EXPECT_TRUE(DataManager::playingActionLevels);
    EXPECT_FALSE(STM::isBonusLevel);
    EXPECT_EQ(AnalyticsEvents("c_screen_open"), 1);
}

// Two flag popups are due at once. The first visit shows the pets tutorial, uses up its flag and
// leaves the end-of-game one for the next visit. The new-levels popup stands outside that turn and
// may open together with either.
TEST_F(HomeTest, OneFlagPopupPerVisitInOrderWithTheNewLevelsPopupOnce) {
    Home::openPetsTutorial = true;
    Home::openEndGameText = true;
    Visit(true);
    EXPECT_TRUE(game::MyAdManager::mainMenuStarted);
    EXPECT_TRUE(Shown("Canvas/PetsTutorial"));
    EXPECT_FALSE(Shown("Canvas/EndGame"));
    EXPECT_TRUE(Shown("Canvas/NewLevels"));
    // Showing the pets tutorial also arranges the gems that the pets scene hands out.
    EXPECT_TRUE(game::PetsScene::giveGems);
    EXPECT_FALSE(Home::openPetsTutorial);
    EXPECT_TRUE(Home::openEndGameText);
    // The new-levels popup is in front; each tap takes one popup away.
    Seconds(0.6);
    // The tap is aimed at the start control, but the popup lying over it takes it: the popup
    // closes and no level opens.
    TapAt("Canvas/TapToStart");
    EXPECT_FALSE(Shown("Canvas/NewLevels"));
    TapAt("Canvas/TapToStart");
    EXPECT_FALSE(Shown("Canvas/PetsTutorial"));

    // Also a visit with `newLevels`, yet the popup stays away, because its first showing has set
    // the flag in the player data.
    Visit(true);
    EXPECT_TRUE(Shown("Canvas/EndGame"));
    EXPECT_FALSE(Shown("Canvas/PetsTutorial"));
    EXPECT_FALSE(Shown("Canvas/NewLevels"));
    EXPECT_FALSE(Home::openEndGameText);
    Seconds(0.6);
    TapAt("Canvas/EndGame/BG/PlayNow");
    // The button opens one link and leaves the popup standing; a tap elsewhere is what closes it.
    EXPECT_EQ(platform::AndroidDevice::OpenedUrls().size(), 1u);
    EXPECT_TRUE(Shown("Canvas/EndGame"));
    TapAt("Canvas/TapToStart");
    EXPECT_FALSE(Shown("Canvas/EndGame"));
    EXPECT_EQ(ActiveScene(), "Home");
}

// The text comes from the string table, so the check holds in whichever language is current.
// Showing the popup uses up its flag.
TEST_F(HomeTest, ActionTutorialShowsItsText) {
    Home::openActionTutorial = true;
    Visit();
    EXPECT_TRUE(Shown("Canvas/ActionTutorial"));
    EXPECT_EQ(Get<engine::Text>("Canvas/ActionTutorial/Window/Text")->text(), game::Strings::Get("action_unlock"));
    EXPECT_FALSE(Home::openActionTutorial);
}

// The question must not open under the new-levels popup; it comes within a frame of that popup
// being tapped away.
TEST_F(HomeTest, TutorialQuestionWaitsForTheNewLevelsPopupAndIsAskedOnce) {
    // Takes back the answer that SetUp stored, which makes this a player who was never asked.
    engine::PlayerPrefs::DeleteKey(game::TutorialConsent::TutorialKey);
    Visit(true);
    Frames(3);
    EXPECT_FALSE(Shown("Canvas/TutorialConsent"));
    Seconds(0.6);
    TapAt("Canvas/NewLevels");
    Frames(1);
    EXPECT_TRUE(Shown("Canvas/TutorialConsent"));
    EXPECT_FALSE(game::TutorialConsent::IsTutorialConsentOK);
    Seconds(0.6);
    TapAt("Canvas/TutorialConsent/Window/NoButton");
    // IsTutorialConsentOK says that the question is settled, not that the answer was yes: after
    // "no" it is true while IsTutorialsOn is false.
    EXPECT_TRUE(game::TutorialConsent::IsTutorialConsentOK);
    EXPECT_FALSE(game::TutorialConsent::IsTutorialsOn());
    ASSERT_TRUE(Until([] { return !Shown("Canvas/TutorialConsent"); }, 1));

    // Drops the state held in memory, as a restart would. The next visit then has to find the
    // answer in the stored preference and settle the question without asking.
    game::TutorialConsent::ResetForTests();
    Visit();
    Frames(1);
    EXPECT_FALSE(Shown("Canvas/TutorialConsent"));
    EXPECT_TRUE(game::TutorialConsent::IsTutorialConsentOK);
}

// The question pops up over a darkening background; each answer sounds the button, sends its
// two events once (a second tap while the window shrinks sends nothing), stores the answer and
// shrinks the window away.
TEST_F(HomeTest, TutorialAnswersSendTheirEventsWithTheButtonSound) {
    // One answer: the button to tap, the result text and event it sends, and whether tutorials are
    // on afterwards.
    struct Case {
        const char* button;
        const char* result;
        const char* event;
        bool on;
    };
    for (Case c : {Case{"YesButton", "yes", "c_tutorail_yes", true}, Case{"NoButton", "no", "c_tutorail_no", false}}) {
        SCOPED_TRACE(c.button);
        // Both logs are emptied on each pass, so the counts of one below belong to this answer
        // alone.
        platform::AnalyticsRecorder::Clear();
        engine::AudioLog::Clear();
        game::TutorialConsent::ResetForTests();
        engine::PlayerPrefs::DeleteKey(game::TutorialConsent::TutorialKey);
        // Loaded for its AudioManager, so that the button's sound can be played and logged on the
        // Home visit that follows.
        ASSERT_TRUE(LoadText("Boot", R"({ "scene": "Boot", "objects": [
            { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        Visit();
        Frames(1);
        ASSERT_TRUE(Shown("Canvas/TutorialConsent"));
        engine::Transform* window = Find("Canvas/TutorialConsent/Window")->transform();
        auto* bg = Get<engine::Image>("Canvas/TutorialConsent");
        // One frame after opening, the window is still growing; by 0.6 s it has reached full size
        // and the background its full darkness.
        EXPECT_LT(window->localScale().x, 0.9f);
        Seconds(0.6);
        EXPECT_NEAR(window->localScale().x, 1, 1e-3);
        EXPECT_NEAR(bg->color().a, game::TutorialConsent::DimAlpha, 1e-3);

        std::string button = std::string("Canvas/TutorialConsent/Window/") + c.button;
        TapAt(button.c_str());
        // Comes in the same frame as the first tap, before the window has closed, and must add
        // neither an event nor a sound.
        TapAt(button.c_str());
        EXPECT_EQ(AnalyticsEvents(c.event), 1);
        ASSERT_EQ(AnalyticsEvents("c_tutorial"), 1);
        const platform::AnalyticsEvent* tutorial = platform::AnalyticsRecorder::Last("c_tutorial");
        EXPECT_EQ(tutorial->Text("result"), c.result);
        EXPECT_EQ(tutorial->Text("step"), "01");
        EXPECT_EQ(engine::AudioLog::CountPlayed("button"), 1);
        EXPECT_EQ(game::TutorialConsent::IsTutorialsOn(), c.on);
        EXPECT_TRUE(Shown("Canvas/TutorialConsent"));  // still shrinking
        // Hidden only once the shrinking is over, with the background faded out as well.
        ASSERT_TRUE(Until([] { return !Shown("Canvas/TutorialConsent"); }, 1));
        EXPECT_NEAR(bg->color().a, 0, 1e-3);
    }
}

// Leaving any scene but the win screen, or with the interstitial mode "B", goes home at once.
TEST_F(HomeTest, HomeButtonOpensHomeDirectlyWithoutTheInterstitialRule) {
    // A minimal scene around one HomeButton, which is told by path which button to listen to.
    const char* scene = R"({ "objects": [ { "name": "Canvas", "components": [ {"type": "Canvas"} ], "children": [
        { "name": "Home", "rect": [0, 0, 300, 200], "components": [ {"type": "Image"}, {"type": "Button"},
          {"type": "HomeButton", "button": "Canvas/Home"} ] } ] } ] })";
    struct Case {
        const char* scene;
        const char* mode;
    };
    // Each case misses one half of the rule: Level1 has mode "A" but is not the win screen,
    // NextLevelWin is the win screen but has mode "B".
    for (Case c : {Case{"Level1", "A"}, Case{"NextLevelWin", "B"}}) {
        SetRemote("interstitial_mode", std::string(c.mode));
        SetRemote("first_interstitial_level_android", int64_t{0});
        // Set beforehand, so that the check after the tap proves that going home ends the action
        // run.
        DataManager::playingActionLevels = true;
        ASSERT_TRUE(LoadText(c.scene, scene));
        TapAt("Canvas/Home");
        EXPECT_EQ(SettledScene(), "Home") << c.scene;
        EXPECT_FALSE(DataManager::playingActionLevels);
    }
}

// The popup's mark is in the saved player data: a new process on the same store shows none.
TEST_F(HomeTest, NewLevelsPopupShowsOnceAcrossARestart) {
    // A file named by process id, cleared of leftovers, gives the test a store that outlives the
    // swap below.
    auto file = std::filesystem::temp_directory_path() / ("home_test_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferenceStore>(file));
    DataManager::ResetPlayerData();
    // A value of its own beside the popup's mark: finding 3 again after the restart shows that the
    // data was really read from the file and did not merely start out fresh.
    DataManager::playerData().SetLastReachedLevel(3);
    Visit(true);
    EXPECT_TRUE(Shown("Canvas/NewLevels"));

    // A second store on the same file together with reset player data stands for the new process;
    // nothing held in memory may answer for the popup.
    engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferenceStore>(file));
    DataManager::ResetPlayerData();
    // Load instead of Visit(), which would set the popup's flag itself and make the check below
    // pass without the save.
    ASSERT_TRUE(Load("Home"));
    EXPECT_FALSE(Shown("Canvas/NewLevels"));
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), 3);
    // The store is let go before its file is deleted.
    engine::PlayerPrefs::Use(nullptr);
    std::filesystem::remove(file);
}

}  // namespace

namespace {

// The game's own scenes and level order, from a fresh install on.
class HomeRoadTest : public test::KitStartTest {};

// Follows one player through start, intro, home, map and pets. The steps build on each other, so
// those that must have happened are asserted and stop the test when they fail.
TEST_F(HomeRoadTest, FreshInstallReachesTheHomeScreenAndTapsThroughIt) {
    CompleteFirstFetch();
    ASSERT_TRUE(Load("StartingScene"));
    // The intro's skip button is waited for as well as the scene, since the next line taps it.
    ASSERT_TRUE(Until([&] { return ActiveScene() == "Intro" && engine::GameObject::Find("Canvas/SkipButton"); }, 20));
    test::Tap(Find("Canvas/SkipButton"));
    // Home being the active scene is not enough: the wait also lasts until StartingScene has been
    // unloaded.
    ASSERT_TRUE(Until([&] { return ActiveScene() == "Home" && !engine::SceneManager::GetSceneByName("StartingScene").IsValid(); }, 10));
    ASSERT_NE(Get<game::Home>("Screen"), nullptr);
    // A new player answers the tutorial question first.
    ASSERT_TRUE(Until(test::TutorialQuestionOpen, 2));
    test::Tap(Find("Canvas/TutorialConsent/Window/YesButton"));
    ASSERT_TRUE(Until(test::TutorialQuestionClosed, 1));
    // The index and level name are read from the game's own data, so the test does not depend on
    // which level the order puts there.
    int reached = DataManager::playerData().LastReachedLevel();
    std::string level = DataManager::PeekLevelNameByIndex(reached);
    test::Tap(Find("Canvas/TapToStart"));
    ASSERT_TRUE(Until([&] { return ActiveScene() == level; }, 3));

    ASSERT_TRUE(Load("Home"));
    test::Tap(Find("Canvas/LevelsButton"));
    ASSERT_TRUE(Until([&] { return ActiveScene() == "AllLevels"; }, 3));
    Frames(1);
    auto* map = Get<game::MapScript>("Screen");
    // A node two places past the reached one is still locked. The tap on it must leave the map
    // open, while the reached node opens the same level as the start control did.
    test::Tap(map->NodeAt(reached + 2)->bg->gameObject());
    Frames(3);
    EXPECT_EQ(ActiveScene(), "AllLevels");
    test::Tap(map->NodeAt(reached)->bg->gameObject());
    ASSERT_TRUE(Until([&] { return ActiveScene() == level; }, 3));
    EXPECT_EQ(DataManager::currentLevel(), reached);

    // The cat's level won: the home screen shows the pets tutorial, tapped away, then the pets.
    game::PetUnlocks::TryUnlockForScene("Level16");
    ASSERT_TRUE(Load("Home"));
    test::Tap(Find("Canvas/PetsTutorial"));
    // Reaches the button because the tap before it has taken the tutorial popup away.
    test::Tap(Find("Canvas/PetsButton"));
    ASSERT_TRUE(Until([&] { return ActiveScene() == "Pets"; }, 3));
}

}  // namespace
