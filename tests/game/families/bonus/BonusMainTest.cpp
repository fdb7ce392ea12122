// The bonus entry screen: its title, the rewarded play button and the miss button.
#include "engine/io/Application.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Strings.h"
#include "game/families/bonus/Bonus1.h"
#include "game/families/bonus/BonusMain.h"
#include "game/services/NetworkPopup.h"
#include "BonusPlay.h"

using namespace game;
using STM = SceneTransitionManager;

namespace {

// Runs on the level order of BonusPlayTest, where odd indices hold the bonus levels: index 1 is
// Bonus1, 2 is Level902, 3 is Bonus2 and so on up to Level911 at 20. OpenEntry(1) therefore always
// means the entry screen of Bonus1, and what follows it is Level902.
class BonusMainTest : public test::BonusPlayTest {
protected:
    void TearDown() override {
        // Reachability is set through a static call and outlives the test, so the offline round of
        // one test has to be undone here before the next one starts.
        engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        test::BonusPlayTest::TearDown();
    }
    static std::string Title() { return engine::GameObject::Find("Canvas/Title")->GetComponent<engine::Text>()->text(); }
    static engine::GameObject* MissButton() { return engine::GameObject::Find("Canvas/MissButton"); }
    void TapMiss() {
        // The button does not exist before the delay has passed and needs about one more second to
        // become opaque, hence the extra 1.1 s before the tap.
        Seconds(BonusMain::MissButtonDelay + 1.1);
        test::Tap(MissButton());
        Frames(2);
    }
};

TEST_F(BonusMainTest, ShowsTheBonusLevelsTitleInUpperCase) {
    OpenEntry(1);
    EXPECT_EQ(ActiveScene(), "BonusMain");
    EXPECT_TRUE(STM::isBonusLevel);
    EXPECT_EQ(Title(), Strings::GetCurrentCultureInfo().ToUpper(Strings::Get("title_Bonus1")));
}

// Opened on its own, as the program's first scene, the entry screen is the one of the bonus
// level a player meets next: its title and its play button are that level's.
TEST_F(BonusMainTest, OpenedDirectlyItIsTheNextBonusLevelsEntry) {
    struct Case {
        int reached;
        const char* bonus;
    };
    // The search starts at the reached index itself: from 4 (Level903) the next bonus level is
    // Bonus3 at 5, and from 5 it is still Bonus3. Index 20 is the last level, with no bonus level
    // from there on, so the search wraps round to Bonus1.
    for (Case c : {Case{0, "Bonus1"}, Case{4, "Bonus3"}, Case{5, "Bonus3"}, Case{20, "Bonus1"}}) {
        DataManager::playerData().SetLastReachedLevel(c.reached);
        LevelStart::TakeDirectlyOpened("BonusMain");
        ASSERT_TRUE(Load("BonusMain"));
        Frames(1);
        EXPECT_EQ(Title(), Strings::GetCurrentCultureInfo().ToUpper(Strings::Get(std::string("title_") + c.bonus))) << c.reached;
        EXPECT_TRUE(STM::isBonusLevel);
        test::Tap(engine::GameObject::Find("Canvas/PlayButton"));
        EXPECT_TRUE(ScreenWithin(c.bonus, 5)) << c.reached << " " << ActiveScene();
    }
}

// A bonus scene that the text tables do not know yet still opens its entry screen.
TEST_F(BonusMainTest, AMissingTitleFallsBackToItsKey) {
    // BonusNew is not in the level order, so its name is set by hand. The looked-up key is
    // title_BonusNew, which comes back unchanged and is then put in upper case like any title.
    STM::setCurrentLevelName("BonusNew");
    ASSERT_TRUE(Load("BonusMain"));
    Frames(1);
    EXPECT_EQ(Title(), "TITLE_BONUSNEW");
}

TEST_F(BonusMainTest, PlayWithAnEarnedAdOpensTheBonusLevel) {
    auto* level = PlayFromEntry<Bonus1>(1);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(STM::isBonusLevel);
    EXPECT_EQ(DataManager::currentLevel(), 1);
}

TEST_F(BonusMainTest, PlayWithoutAnAdOpensNothing) {
    test::AdStandIns::SetFill(test::AdStandIns::Format::Rewarded, false);
    // Without a rewarded ad to show, the level stays closed both online and offline; only the
    // offline round explains itself with the popup.
    for (bool online : {true, false}) {
        engine::Application::setInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                             : engine::NetworkReachability::NotReachable);
        OpenEntry(1);
        test::Tap(engine::GameObject::Find("Canvas/PlayButton"));
        Seconds(2);
        EXPECT_EQ(ActiveScene(), "BonusMain") << online;
        EXPECT_EQ(NetworkPopup::Instance().isShown(), !online);
        if (!online) { EXPECT_EQ(NetworkPopup::Instance().shownBodyKey(), NetworkPopup::RewardedBodyKey); }
        // The popup is hidden by hand so that one round's state can't reach the next round's
        // check.
        NetworkPopup::Instance().Hide();
    }
}

TEST_F(BonusMainTest, AnAdClosedBeforeItsEndChangesNothing) {
    // Here an ad is shown but yields no reward. The second tap, on the same open screen, proves
    // that an unrewarded ad leaves the play button usable.
    test::AdStandIns::SetRewardEarned(false);
    OpenEntry(1);
    test::Tap(engine::GameObject::Find("Canvas/PlayButton"));
    Seconds(5);
    EXPECT_EQ(ActiveScene(), "BonusMain");
    test::AdStandIns::SetRewardEarned(true);
    test::Tap(engine::GameObject::Find("Canvas/PlayButton"));
    EXPECT_TRUE(ScreenWithin("Bonus1", 5));
}

TEST_F(BonusMainTest, TheMissButtonAppearsAfterThreeSeconds) {
    OpenEntry(1);
    // The two checks stand on either side of the delay, at about 2.9 s and 3.1 s; the last wait
    // covers the fade to full alpha.
    Seconds(2.9);
    EXPECT_EQ(MissButton(), nullptr);
    Seconds(0.2);
    ASSERT_NE(MissButton(), nullptr);
    Seconds(1.1);
    EXPECT_NEAR(MissButton()->GetComponent<engine::Text>()->color().a, 1, 0.01);
}

TEST_F(BonusMainTest, MissingMarksTheLevelSkippedAndGoesOn) {
    OpenEntry(1);
    TapMiss();
    // Skipped and played are separate flags, and a miss sets only the first. Both level counters
    // move from Bonus1's index 1 to 2, the index of Level902.
    EXPECT_TRUE(HasFlag(bonus::SkippedFlag("Bonus1")));
    EXPECT_FALSE(HasFlag(bonus::PlayedFlag("Bonus1")));
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), 2);
    EXPECT_EQ(DataManager::playerData().lastPlayedLevel, 2);
    EXPECT_EQ(ActiveScene(), "Level902");
    EXPECT_FALSE(STM::isBonusLevel);
}

// Opened from the map below the reached level: only the played level moves.
TEST_F(BonusMainTest, MissingAnEarlierBonusLevelKeepsTheReachedLevel) {
    // The reached level only grows: missing index 1 leads to 2, which is below 4, so 4 stays while
    // the last played level becomes 2.
    DataManager::playerData().SetLastReachedLevel(4);
    OpenEntry(1);
    TapMiss();
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), 4);
    EXPECT_EQ(DataManager::playerData().lastPlayedLevel, 2);
    EXPECT_EQ(ActiveScene(), "Level902");
}

}  // namespace
