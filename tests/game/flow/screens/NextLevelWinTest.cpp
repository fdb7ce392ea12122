// The win screen: closing texts, the first-win rewards and their keys, coin awards that fly
// to the counter, the share bonus and the ways on through the router.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/localization/Strings.h"
#include "game/flow/screens/LastLevelScene.h"
#include "game/core/save/PlayerDataLoader.h"
#include "game/core/save/SecurePreferenceStore.h"
#include "game/core/save/SerializationHelper.h"
#include "game/meta/MapScript.h"
#include "game/flow/screens/NextLevelWin.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/meta/DailyStreak.h"
#include "game/meta/LevelStart.h"
#include "game/services/MyAdManager.h"
#include "game/services/RewardedProgress.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "support/AdStandIns.h"
#include "platform/AndroidDevice.h"
#include "game/flow/screens/ScreensTestSupport.h"
#include "support/InputScript.h"
#include "support/ScreenBox.h"

namespace {

using game::DataManager;
using game::NextLevelWin;
using STM = game::SceneTransitionManager;

// The win screen shows its closing texts in capitals, so expected texts go through the game's
// current culture rather than a plain ASCII conversion.
std::string Upper(const std::string& s) { return game::Strings::GetCurrentCultureInfo().ToUpper(s); }

// Reaches the win screen through the map's entry point and the router, and offers readers for what
// it shows, holds in memory and has stored. A fresh player in these tests starts with 50 coins,
// which the expected sums build on.
class NextLevelWinTest : public test::ScreensTest {
protected:
    // The win screen as after a win of the level at `index`, opened as the map opens it.
    NextLevelWin* WinAt(int index) {
        game::LevelStart::OpenLevelAt(index);
        Frames(1);
        // For a bonus level the level scene is opened in a step of its own, so that the win is
        // reported from that level.
        if (STM::isBonusLevel) {
            STM::OpenScene(STM::currentLevelName());
            Frames(1);
        }
        STM::OpenEndLevelScene(true);
        Frames(2);
        return Screen();
    }
    // Looks the component up on each call, since a pointer from an earlier visit would not survive
    // a scene change.
    NextLevelWin* Screen() { return Get<NextLevelWin>("WinScreen"); }
    // The button grows into place, so it counts as in once its scale passes 0.99. A button that is
    // not found answers false, which lets tests poll this before they tap.
    bool NextButtonIn() {
        engine::GameObject* next = engine::GameObject::Find("Canvas/NonActionButtons/NextButton");
        return next && next->transform()->localScale().x > 0.99f;
    }
    std::string LevelEndText() { return Screen()->levelEndText()->text(); }
    static int BarCount() { return engine::PlayerPrefs::GetInt(game::RewardedProgress::LevelCountKey, 0); }
    static int Coins() { return DataManager::playerData().Coins(); }
    // The coins as stored, not as held in memory.
    static int SavedCoins() {
        // Dropping the live record makes the next access read storage again. It also discards
        // unsaved changes, so use StoredCoins while an award is still in flight.
        DataManager::ResetPlayerData();
        return Coins();
    }
    // The coins of the saved record, read beside the live one.
    static int StoredCoins() { return game::PlayerDataLoader::Load().Coins(); }
    std::string CounterText() { return Get<engine::Text>("Canvas/CoinCounter/Text")->text(); }
    // The first flag readies interstitials and the second rewarded ads; here just the rewarded
    // ones are available.
    static void RewardedReady() { test::AdStandIns::Start(false, true); }
    static void InterstitialsReady() {
        test::AdStandIns::Start(true);
    }
};

// Wins through the level's own end rather than the router, so the whole path runs: celebration,
// win screen, progress to level 2, and next opening that level.
TEST_F(NextLevelWinTest, WonLevelShowsItsClosingTextAndNextOpensWhatFollows) {
    game::LevelStart::OpenLevelAt(1);
    Frames(1);
    auto* level = Get<test::ScriptedLevel>("Canvas/Level");
    level->Win(nullptr);
    ASSERT_TRUE(Until([&] { return ActiveScene() == "NextLevelWin"; }, 5));
    Frames(1);
    std::string closing = Upper(game::Strings::Get("end_1"));
    EXPECT_EQ(LevelEndText(), closing);
    EXPECT_EQ(Get<engine::Text>("Canvas/BorrickStuff/Text")->text(), closing);
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), 2);

    ASSERT_TRUE(Until([&] { return NextButtonIn(); }, 10));
    test::Tap(Find("Canvas/NonActionButtons/NextButton"));
    EXPECT_EQ(SettledScene(), "Level2");
    EXPECT_EQ(DataManager::currentLevel(), 2);
    ExpectCleanLog();
}

// A level scene opened directly, as the program's first scene (no map, no start-up scene
// before it): its win screen shows its own closing text and the rewarded offer's amount.
TEST_F(NextLevelWinTest, ALevelOpenedDirectlyShowsItsOwnClosingTextAndAmount) {
    // The saved level is deliberately different from the one opened: had the win screen used it,
    // the text would be end_1 instead of end_3.
    DataManager::playerData().lastPlayedLevel = 1;
    game::LevelStart::TakeDirectlyOpened("Level3");
    ASSERT_TRUE(Load("Level3"));
    Frames(1);
    Get<test::ScriptedLevel>("Canvas/Level")->Win(nullptr);
    ASSERT_TRUE(Until([&] { return ActiveScene() == "NextLevelWin"; }, 5));
    Frames(1);
    EXPECT_EQ(LevelEndText(), Upper(game::Strings::Get("end_3")));
    EXPECT_EQ(Screen()->rewardAmountText->text(), "x25");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("level_end_bulb_claimed_Level3"));
}

// The win screen as it shows with the studio's other games (from the third level on): the
// clapping hands come to rest clear of Liora, the bar and the closing text, and the games'
// strip keeps a gap to the bottom row of buttons, so that neither takes the other's taps.
TEST_F(NextLevelWinTest, TheClappingHandsAndTheGamesStripLeaveTheTextAndTheButtonsClear) {
    // Together these make the strip certain at level 3: full ratio, starting from that level, on
    // every level.
    SetRemote("show_cross_promo_ratio", int64_t{100});
    SetRemote("show_cross_promo_after_level", int64_t{3});
    SetRemote("show_cross_promo_every_x_levels", int64_t{1});
    game::LevelStart::OpenLevelAt(3);
    Frames(1);
    Get<test::ScriptedLevel>("Canvas/Level")->Win(nullptr);
    ASSERT_TRUE(Until([&] { return ActiveScene() == "NextLevelWin"; }, 5));
    Seconds(0.6);  // the hands' way in
    auto box = [&](const std::string& path) {
        // A missing box fails the test here, and the empty box returned lets the remaining checks
        // run and report as well.
        auto b = test::DrawnBox(Find(path), path);
        EXPECT_TRUE(b) << path;
        return b.value_or(test::Box{});
    };
    const test::Box hands = box("Canvas/ClappingSpot/ClappingHands");
    for (const char* covered : {"Canvas/Bar/LevelEndText", "Canvas/BorrickStuff", "Canvas/Liora", "Canvas/Bar/Panel/Frame"})
        EXPECT_FALSE(hands.Overlaps(box(covered))) << "the hands " << hands << " cover " << covered << " " << box(covered);

    ASSERT_TRUE(Until([&] { return NextButtonIn(); }, 10));
    ASSERT_TRUE(Find("Canvas/CrossPromo")->activeInHierarchy());
    test::Box strip = box("Canvas/CrossPromo");
    constexpr float Gap = 20;  // screen pixels
    // Growing the strip by the gap above and below turns the overlap check into a distance check.
    // A strip from 100 to 200 is tested as 80 to 220, so a button edge at 210 fails although it
    // does not touch.
    strip.y0 -= Gap;
    strip.y1 += Gap;
    for (const char* button : {"Canvas/NonActionButtons/HomeButton", "Canvas/NonActionButtons/ShareButton",
                               "Canvas/NonActionButtons/NextButton"})
        EXPECT_FALSE(strip.Overlaps(box(button))) << "the strip " << strip << " reaches " << button << " " << box(button);
}

// The claimed key written at the first win separates the two visits: the first raises the bar
// count from 0 to 1, and the second plays the bar's animation but leaves the count at 1.
TEST_F(NextLevelWinTest, FirstWinMovesTheBarOnceAndLaterWinsOnlyShowIt) {
    WinAt(2);
    EXPECT_TRUE(Screen()->giveCoins);
    EXPECT_TRUE(Until([&] { return Screen()->rewardedProgress->progressBarAnimationFinished; }, 5));
    EXPECT_EQ(BarCount(), 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("level_end_bulb_claimed_Level2"));

    WinAt(2);
    EXPECT_FALSE(Screen()->giveCoins);
    EXPECT_TRUE(Until([&] { return Screen()->rewardedProgress->progressBarAnimationFinished; }, 5));
    EXPECT_EQ(BarCount(), 1);
    EXPECT_EQ(LevelEndText(), Upper(game::Strings::Get("end_2")));
    // Neither win of an ordinary level pays coins by itself, so the starting 50 remain.
    EXPECT_EQ(Coins(), 50);
}

TEST_F(NextLevelWinTest, BonusFirstWinIsKeptWithItsMarkBeforeTheAnimation) {
    // Index 4 on the map is the bonus level Bonus1.
    WinAt(4);
    // The first frame has run; the coin award is still half a second away, and the saved
    // record already holds its coins beside the claimed mark.
    EXPECT_EQ(Coins(), 50);
    // Memory still holds 50 while storage already holds 50 + 25 = 75, so closing the game in the
    // middle of the animation loses nothing.
    EXPECT_EQ(StoredCoins(), 50 + NextLevelWin::FirstWinCoins);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("level_end_bulb_claimed_Bonus1"));
    EXPECT_TRUE(DataManager::playerData().flags.Contains("bonus_Bonus1_played"));
    auto* line = Get<engine::Text>("Canvas/CoinText");
    EXPECT_NE(line->text().find("+25"), std::string::npos);

    // Leaving at once pays the reward once, in memory and in the saved record.
    STM::OpenScene("Home");
    // Waits past the half second at which the award would have started, so a second payment would
    // show in the sums below.
    Seconds(1);
    EXPECT_EQ(Coins(), 50 + NextLevelWin::FirstWinCoins);
    EXPECT_EQ(SavedCoins(), 50 + NextLevelWin::FirstWinCoins);

    // On a repeated win neither the coin line nor an award appears; the three seconds give a late
    // one time to show.
    WinAt(4);
    EXPECT_FALSE(Screen()->giveCoins);
    EXPECT_FALSE(engine::GameObject::Find("Canvas/CoinText"));
    Seconds(3);
    EXPECT_EQ(Coins(), 50 + NextLevelWin::FirstWinCoins);
}

TEST_F(NextLevelWinTest, BonusFirstWinCoinsFlyFromTheBarAndLandInTheCounter) {
    WinAt(4);
    game::CommonCoinAnimator* awards = game::CommonCoinAnimator::instance();
    ASSERT_NE(awards, nullptr);
    // The award starts half a second in, so at 0.4 s nothing flies yet.
    Seconds(0.4);
    EXPECT_FALSE(awards->isAwarding());
    ASSERT_TRUE(Until([&] { return awards->isAwarding(); }, 1));
    EXPECT_TRUE(Find("CoinOverlay/Coin0")->activeSelf());
    // The first coin is already visible, but the counter moves when coins land, not when they set
    // off.
    EXPECT_EQ(CounterText(), "50");
    // Requires a moment between the two balances: the counter has left 50 while the coins held are
    // still below 75.
    ASSERT_TRUE(Until([&] { return CounterText() != "50" && Coins() < 75; }, 3));  // counts up icon by icon
    ASSERT_TRUE(Until([&] { return !awards->isAwarding(); }, 3));
    EXPECT_EQ(Coins(), 50 + NextLevelWin::FirstWinCoins);
    EXPECT_EQ(CounterText(), std::to_string(50 + NextLevelWin::FirstWinCoins));
    // The stored 75 was written before the flight; it must still be 75 afterwards, since landing
    // coins must not be added to it again.
    Seconds(2);
    EXPECT_EQ(StoredCoins(), 50 + NextLevelWin::FirstWinCoins);
}

TEST_F(NextLevelWinTest, RewardedOfferTappedFliesTheRemoteAmountFromItsButton) {
    RewardedReady();
    game::DailyStreak::Take(engine::DateTime::Now().Date(), 1);  // no daily reward over the button
    // Set before the screen opens, because the offer's label is checked right after the visit
    // begins: x40 in place of the x25 shown without a remote value.
    SetRemote("giving_bulb_rewarded_ad", int64_t{40});
    WinAt(1);
    EXPECT_EQ(Screen()->rewardAmountText->text(), "x40");
    std::string place;
    // The reported place doubles as the signal that the ad has been watched, so it starts empty
    // and is polled below.
    game::MyAdManager::OnRewardedWatched.AddListener([&](std::string p) { place = p; });
    ASSERT_TRUE(Until([&] { return NextButtonIn(); }, 10));
    test::Tap(Find("Canvas/NonActionButtons/RewardedButton"));
    ASSERT_TRUE(Until([&] { return !place.empty(); }, 10));
    EXPECT_EQ(place, "LevelEnd");
    game::CommonCoinAnimator* awards = game::CommonCoinAnimator::instance();
    ASSERT_TRUE(awards->isAwarding());
    // The 40 coins are still flying: memory holds 50, while storage already has 50 + 40 = 90.
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(StoredCoins(), 90);  // written with the balance while in flight
    ASSERT_TRUE(Until([&] { return !awards->isAwarding(); }, 3));
    EXPECT_EQ(Coins(), 90);
    EXPECT_EQ(CounterText(), "90");
    EXPECT_EQ(SavedCoins(), 90);
}

TEST_F(NextLevelWinTest, Claim4xFliesFiftyFromTheBottomOnce) {
    RewardedReady();
    WinAt(1);
    Frames(1);
    // Called directly rather than through a button; the wait that follows covers the ad before the
    // coins start to fly.
    Screen()->Claim4x();
    game::CommonCoinAnimator* awards = game::CommonCoinAnimator::instance();
    ASSERT_TRUE(Until([&] { return awards->isAwarding(); }, 10));
    ASSERT_TRUE(Until([&] { return !awards->isAwarding(); }, 3));
    // An extra second after landing, so that a repeated award would change the sums.
    Seconds(1);
    EXPECT_EQ(Coins(), 50 + NextLevelWin::Claim4xCoins);
    EXPECT_EQ(SavedCoins(), 50 + NextLevelWin::Claim4xCoins);
}

// The key decides whether a first win is still unclaimed. If it took the name of a screen passed
// on the way, separate levels would share one claim.
TEST_F(NextLevelWinTest, FirstWinKeyNamesTheLevelNeverAScreen) {
    game::LevelStart::OpenLevelAt(2);
    Frames(1);
    for (const char* last : {"Level2", "WatchingAdScene", "NextLevelWin", "NextLevelLose", "Home", ""}) {
        // None of these names may replace the current level, Level2: screens are passed over, and
        // the level itself gives the same key.
        STM::lastSceneName = last;
        EXPECT_EQ(NextLevelWin::FirstWinKey(), "level_end_bulb_claimed_Level2") << last;
    }
    // A level scene outside the numbered levels does count, and its name takes precedence over the
    // current level.
    STM::lastSceneName = "LogicPuzzle3";
    EXPECT_EQ(NextLevelWin::FirstWinKey(), "level_end_bulb_claimed_LogicPuzzle3");
    EXPECT_FALSE(game::LastLevelScene::IsLevelScene("MGG_LuckyBall"));
}

TEST_F(NextLevelWinTest, FullBarSendsHomeBeforeAnyInterstitial) {
    // The pending bar reward is a flag on the DataManager instance, so the component has to exist
    // before the win fills the bar.
    engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    SetRemote("interstitial_mode", std::string("A"));
    // Mode A with the limit at 0 and an ad ready would otherwise show an interstitial on next, so
    // zero show requests can be put down to the full bar.
    SetRemote("first_interstitial_level_android", int64_t{0});
    InterstitialsReady();
    // One short of full: this first win makes it 20 of 20.
    engine::PlayerPrefs::SetInt(game::RewardedProgress::LevelCountKey, 19);
    WinAt(2);
    ASSERT_TRUE(Until([&] { return NextButtonIn(); }, 10));
    EXPECT_TRUE(DataManager::instance()->ShouldGiveProgressBarReward);
    Screen()->GoToNextLevel();
    EXPECT_EQ(SettledScene(), "Home");
    EXPECT_EQ(test::AdStandIns::ShowRequests(), 0);
}

// The bar filled on this win: a tap on it opens its reward panel, whose continue button pays
// 25 coins once; the reward is then no longer pending, so next goes on rather than home.
TEST_F(NextLevelWinTest, FullBarTappedOpensItsRewardPanelWhichPaysOnce) {
    engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    game::DailyStreak::Take(engine::DateTime::Now().Date(), 1);
    engine::PlayerPrefs::SetInt(game::RewardedProgress::LevelCountKey, 19);
    WinAt(2);
    // A raw pointer into the win screen, used below as long as that screen is active.
    game::RewardedProgress* bar = Screen()->rewardedProgress.tryGet();
    ASSERT_TRUE(Until([&] { return NextButtonIn(); }, 10));
    EXPECT_EQ(Get<engine::Text>("Canvas/Bar/Panel/Frame/Count")->text(), "20/20");
    ASSERT_TRUE(DataManager::instance()->ShouldGiveProgressBarReward);
    test::Tap(Find("Canvas/Bar/Panel"));
    ASSERT_TRUE(bar->IsRewardPanelOpen());
    // Gives the panel time to come in before its contents are read and tapped.
    Seconds(0.6);
    EXPECT_TRUE(Find("Canvas/RewardPanel/Window/Confetti")->activeInHierarchy());
    EXPECT_EQ(Get<engine::Text>("Canvas/RewardPanel/Window/ContinueButton/Text")->text(), "Continue +25<sprite name=coin>");
    EXPECT_EQ(Get<engine::Text>("Canvas/RewardPanel/Window/RewardedButton/Text")->text(), "Make it +75<sprite name=coin>");
    // The panel covers the screen: a tap on next lands on the panel's background.
    test::Tap(Find("Canvas/NonActionButtons/NextButton"));
    EXPECT_EQ(ActiveScene(), "NextLevelWin");

    test::Tap(Find("Canvas/RewardPanel/Window/ContinueButton"));
    // The second tap falls while the panel is closing and must not pay again.
    test::Tap(Find("Canvas/RewardPanel/Window/ContinueButton"));
    // The pending flag is cleared by the tap itself, before the coins land; next relies on it to
    // choose the following level over Home.
    EXPECT_FALSE(DataManager::instance()->ShouldGiveProgressBarReward);
    ASSERT_TRUE(Until([&] { return !bar->IsRewardPanelOpen(); }, 2));
    ASSERT_TRUE(Until([] { return !game::CommonCoinAnimator::instance()->isAwarding(); }, 3));
    EXPECT_EQ(Coins(), 50 + game::RewardedProgress::ContinueCoins);
    test::Tap(Find("Canvas/Bar/Panel"));  // paid: the bar opens nothing more
    EXPECT_FALSE(bar->IsRewardPanelOpen());
    test::Tap(Find("Canvas/NonActionButtons/NextButton"));
    EXPECT_EQ(SettledScene(), "Level3");
    EXPECT_EQ(SavedCoins(), 50 + game::RewardedProgress::ContinueCoins);
}

// Taps the same button without an ad and then with one. The first tap must leave it usable, since
// disabling it would take the offer away before an ad has loaded.
TEST_F(NextLevelWinTest, RewardPanelAdPaysSeventyFiveOnlyWhenReadyAndEarned) {
    engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    game::DailyStreak::Take(engine::DateTime::Now().Date(), 1);
    engine::PlayerPrefs::SetInt(game::RewardedProgress::LevelCountKey, 19);
    WinAt(2);
    ASSERT_TRUE(Until([&] { return NextButtonIn(); }, 10));
    test::Tap(Find("Canvas/Bar/Panel"));
    Seconds(0.6);
    auto* button = Get<engine::Button>("Canvas/RewardPanel/Window/RewardedButton");
    test::Tap(Find("Canvas/RewardPanel/Window/RewardedButton"));  // no ad loaded: nothing at all
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(test::AdStandIns::ShowRequests(), 0);

    test::AdStandIns::SetShowSeconds(0.5);
    test::AdStandIns::Start(false, true);
    test::Tap(Find("Canvas/RewardPanel/Window/RewardedButton"));
    EXPECT_FALSE(button->interactable);
    ASSERT_TRUE(Until([] { return Coins() == 50 + game::RewardedProgress::RewardedCoins; }, 8));
    // Two taps but one event: the tap without an ad is not reported.
    EXPECT_EQ(AnalyticsEvents("c_progressin_rewarded"), 1);
    EXPECT_FALSE(DataManager::instance()->ShouldGiveProgressBarReward);
    // The button stays disabled after the payment, so the same full bar cannot pay a second time.
    EXPECT_FALSE(button->interactable);
}

TEST_F(NextLevelWinTest, BarShortOfFullOpensNoPanel) {
    engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    // The win raises the count to 4 of 20, so there is no reward to open.
    engine::PlayerPrefs::SetInt(game::RewardedProgress::LevelCountKey, 3);
    WinAt(2);
    ASSERT_TRUE(Until([&] { return NextButtonIn(); }, 10));
    test::Tap(Find("Canvas/Bar/Panel"));
    EXPECT_FALSE(Screen()->rewardedProgress->IsRewardPanelOpen());
}

// The interstitial has a scene of its own between the screens: next settles there first, and level
// 2 opens once the ad is over.
TEST_F(NextLevelWinTest, ModeAShowsTheInterstitialBehindNext) {
    SetRemote("interstitial_mode", std::string("A"));
    SetRemote("first_interstitial_level_android", int64_t{0});
    InterstitialsReady();
    WinAt(1);
    Frames(1);
    Screen()->GoToNextLevel();
    EXPECT_EQ(SettledScene(), "WatchingAdScene");
    ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveScene().name() == "Level2"; }, 10));
    EXPECT_EQ(test::AdStandIns::InterstitialsShown(), 1);
}

// The first exit wins. A second next must not advance to level 3, and the restart must not return
// to level 1.
TEST_F(NextLevelWinTest, AScreenIsLeftOnce) {
    WinAt(1);
    Screen()->GoToNextLevel();
    Screen()->GoToNextLevel();
    Screen()->RestartLevel();
    EXPECT_EQ(SettledScene(), "Level2");
    EXPECT_EQ(DataManager::currentLevel(), 2);
}

TEST_F(NextLevelWinTest, ShareBonusIsPaidOnceOnReturn) {
    WinAt(1);
    Screen()->Share();
    // Leaving for the share is marked as a safe exit before the game is paused.
    EXPECT_TRUE(kit::AppOpenAdAdapter::IsSafeExit());
    ASSERT_EQ(platform::AndroidDevice::SharedTexts().size(), 1u);
    // Pausing and resuming imitates the player leaving to share and coming back; the bonus is paid
    // on that return.
    engine().SetPaused(true);
    engine().SetPaused(false);
    EXPECT_EQ(Coins(), 50 + NextLevelWin::ShareBonusCoins);
    EXPECT_FALSE(engine::GameObject::Find("Canvas/NonActionButtons/ShareButton/BonusIcon"));
    // A second share is still carried out and reported, which makes two events, but adds no coins.
    Screen()->Share();
    engine().SetPaused(true);
    engine().SetPaused(false);
    EXPECT_EQ(SavedCoins(), 50 + NextLevelWin::ShareBonusCoins);
    EXPECT_EQ(AnalyticsEvents("c_share"), 2);
}

// One generic closing text: the scene won, the index before the win, the text key expected and the
// index left for the next win.
struct TextIndexCase {
    const char* scene;
    bool action;
    int startIndex;
    const char* expectedKey;
    int nextIndex;
    // Puts a failing case into words in GoogleTest's output.
    friend void PrintTo(const TextIndexCase& c, std::ostream* os) {
        *os << c.scene << (c.action ? " (action)" : "") << " from " << c.startIndex << ": " << c.expectedKey << ", then "
            << c.nextIndex;
    }
};

class WinTextIndexTest : public NextLevelWinTest, public ::testing::WithParamInterface<TextIndexCase> {};

TEST_P(WinTextIndexTest, GenericTextsCycle) {
    const TextIndexCase& c = GetParam();
    // A reference to the static counter of the chosen family, so the set-up and the final check
    // work on the same variable.
    int& index = c.action ? NextLevelWin::actionTextIndex : NextLevelWin::borrickTextIndex;
    index = c.startIndex;
    // These two flags choose the family of texts, so they are set to opposite values before the
    // scene opens.
    DataManager::playingActionLevels = c.action;
    STM::isBorrickLevel = !c.action;
    STM::setCurrentLevelName(c.scene);
    STM::OpenScene(c.scene);
    Frames(1);
    STM::OpenEndLevelScene(true);
    Frames(2);
    EXPECT_EQ(LevelEndText(), Upper(game::Strings::Get(c.expectedKey)));
    // The text is taken at the current index, which then steps on. Action texts run from 0 to 14
    // and the others from 0 to 9, so 3 leads to 4, while 14 and 9 wrap to 0.
    EXPECT_EQ(index, c.nextIndex);
}

INSTANTIATE_TEST_SUITE_P(Wrap, WinTextIndexTest,
                         ::testing::Values(TextIndexCase{"CarChase1", true, 14, "dovir_facts_14", 0},
                                           TextIndexCase{"CarChase1", true, 3, "dovir_facts_3", 4},
                                           TextIndexCase{"Alchemy1", false, 9, "borrick_text_9", 0}),
                         [](const ::testing::TestParamInfo<TextIndexCase>& i) {
                             // Gives names such as CarChase1From14; the start index keeps the two
                             // CarChase1 cases apart.
                             return std::string(i.param.scene) + "From" + std::to_string(i.param.startIndex);
                         });

// The step from action level 2 to 3 must be stored early in the visit, as the screen is left after
// two frames.
TEST_F(NextLevelWinTest, ActionWinKeepsTheNextActionLevelWhenLeftEarly) {
    DataManager::playingActionLevels = true;
    DataManager::playerData().activeActionLevel = 2;
    STM::OpenScene("CarChase1");
    Frames(1);
    STM::OpenEndLevelScene(true);
    Frames(2);
    EXPECT_FALSE(engine::GameObject::Find("Canvas/NonActionButtons"));
    STM::OpenScene("Home");
    Seconds(2);
    // Forces a read from storage; the value in memory alone would not prove that the step was
    // saved.
    DataManager::ResetPlayerData();
    EXPECT_EQ(DataManager::playerData().activeActionLevel, 3);
}

// A stored record with its levels at the 32-bit limit (the map's tricky and bonus nodes step
// on from the level to resume at, the action win from the action level): the reader keeps
// their defaults, so the map opens and the action win steps on from them.
TEST_F(NextLevelWinTest, ARecordWithLevelsAtTheLimitOpensTheMapAndAnActionWin) {
    // 2147483647 is the largest 32-bit signed integer, so adding one to it would overflow.
    const std::string json = R"({"coins":70,"lastReachedLevel":2147483647,"lastPlayedLevel":2147483647,)"
                             R"("activeActionLevel":2147483647})";
    // Stored under the game's own key and in its own encoding, so the record passes through the
    // normal reader.
    engine::PlayerPrefs::SetString(game::SecurePreferenceStore::PreferenceKey(game::PlayerDataLoader::SaveKeyName),
                                   *game::SerializationHelper<game::PlayerData>::CompressAndEncryptData(json));
    DataManager::ResetPlayerData();
    // The 70 coins show that the record was read; a fresh one would hold 50. The reader therefore
    // replaces single fields and does not reject the whole record.
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(DataManager::playerData().lastPlayedLevel, 1);
    ASSERT_TRUE(Load("AllLevels"));
    EXPECT_NE(Get<game::MapScript>("Screen"), nullptr);

    DataManager::playingActionLevels = true;
    STM::OpenScene("CarChase1");
    Frames(1);
    STM::OpenEndLevelScene(true);
    Seconds(2);
    // The rejected action level became its default of 1, and the win stepped it on to 2.
    EXPECT_EQ(DataManager::playerData().activeActionLevel, 2);
}

}  // namespace
