// The coin ads of the level canvas and the map: shown where the level has no inventory bar,
// paying the remote amount once for a granted ad, through the coin animator or at once where
// the scene has none; offline without an ad they show the network notice and ask nothing.
// Overlapping pausing popups (the hint panel, the coin popup, the offline notice) give the level
// back its time scale once, in any closing order.
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/services/FirebaseController.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/meta/LevelStart.h"
#include "game/flow/hints/HintPanel.h"
#include "game/core/util/PauseRequests.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/core/toolkit/Inventory.h"
#include "game/flow/level/GameplayRewarded.h"
#include "game/services/MyAdManager.h"
#include "game/services/NetworkPopup.h"
#include "game/services/PopupRewarded.h"
#include "support/AdStandIns.h"
#include "support/GameTest.h"
#include "support/FindInactive.h"
#include "support/InputScript.h"

namespace {

using engine::Application;
using engine::NetworkReachability;

class RewardedPlacementsTest : public test::GameTest {
protected:
    void TearDown() override {
        Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        game::PopupRewarded::ResetForTests();
        game::PauseRequests::ResetForTests();
        engine::Time::setTimeScale(1);
        GameTest::TearDown();
    }
    void OpenLevel(const std::string& scene) {
        game::LevelStart::ClearLevelKindFlags();
        game::LevelStart::SetLevelKindFlags(game::LevelStart::KindOf(scene));
        game::SceneTransitionManager::setCurrentLevelName(scene);
        game::DataManager::setCurrentLevel(game::DataManager::GetLevelOrderIndexOf(scene));
        ASSERT_TRUE(Load(scene));
        Frames(2);
    }
    static int Coins() { return game::DataManager::playerData().Coins(); }
    // Taps the coin ad at `path` and waits until the granted coins have all arrived.
    void TapAndCollect(const std::string& path, int expected) {
        test::AdStandIns::Start(false, true);
        ASSERT_TRUE(Until([] { return game::MyAdManager::IsRewardedAdReady(); }, 10)) << "no rewarded ad loaded";
        int before = Coins();
        test::Tap(Find(path));
        ASSERT_TRUE(Until([&] { return Coins() == before + expected; }, 10)) << Coins() - before;
        Seconds(2);
        EXPECT_EQ(Coins(), before + expected) << "paid more than once";
    }
};

TEST_F(RewardedPlacementsTest, TheLevelCoinAdShowsWithoutAnInventoryAndPaysOnceWithOrWithoutTheAnimator) {
    SetRemote("giving_bulb_rewarded_ad", int64_t{25});
    for (bool withAnimator : {true, false}) {
        OpenLevel("Level1");
        engine::GameObject* button = Find("CanvasUI/RewardedCoins");
        ASSERT_TRUE(button->activeSelf());
        EXPECT_EQ(test::FindInactive("CanvasUI/RewardedCoins/Amount")->GetComponent<engine::Text>()->text(), "x25");
        if (!withAnimator) {
            engine::Destroy(game::CommonCoinAnimator::instance()->gameObject());
            Frames(1);
            ASSERT_EQ(game::CommonCoinAnimator::instance(), nullptr);
        }
        TapAndCollect("CanvasUI/RewardedCoins", 25);
        test::AdStandIns::ResetAdService();
    }
}

TEST_F(RewardedPlacementsTest, ALevelWithAnInventoryKeepsTheLevelCoinAdHidden) {
    OpenLevel("Level2");
    EXPECT_FALSE(test::FindInactive("CanvasUI/RewardedCoins")->activeSelf());
    EXPECT_EQ(test::FindInactive("CanvasUI/RewardedCoins/Amount")->GetComponent<engine::Text>()->text(),
              "x" + std::to_string(game::FirebaseController::GetGivingBulbAmountForRewardedAd()));
}

// Level5 asks the player for coins of its own: no coin ad stands beside it, bar or none.
TEST_F(RewardedPlacementsTest, ALevelThatAsksForCoinsItselfHasNoLevelCoinAd) {
    SetRemote("giving_bulb_rewarded_ad", int64_t{37});
    OpenLevel("Level5");
    ASSERT_EQ(game::Inventory::cur.tryGet(), nullptr);
    EXPECT_FALSE(test::FindInactive("CanvasUI/RewardedCoins")->activeSelf());
    EXPECT_NE(test::FindInactive("CanvasUI/RewardedCoins/Amount")->GetComponent<engine::Text>()->text(), "x37");
}

TEST_F(RewardedPlacementsTest, TheMapCoinAdPaysTheRemoteAmount) {
    SetRemote("giving_bulb_rewarded_ad", int64_t{30});
    ASSERT_TRUE(Load("AllLevels"));
    Frames(2);
    TapAndCollect("Canvas/RewardedCoins", 30);
}

TEST_F(RewardedPlacementsTest, OfflineWithoutAnAdTheCoinAdsShowTheNoticeAndAskNothing) {
    test::AdStandIns::Start();
    Application::setInternetReachability(NetworkReachability::NotReachable);
    for (auto [scene, path] : {std::pair{"Level1", "CanvasUI/RewardedCoins"}, std::pair{"AllLevels", "Canvas/RewardedCoins"}}) {
        if (std::string(scene) == "Level1") OpenLevel(scene);
        else ASSERT_TRUE(Load(scene));
        Frames(2);
        game::NetworkPopup::Instance().Hide();
        int coins = Coins();
        test::Tap(Find(path));
        Seconds(3);
        EXPECT_TRUE(game::NetworkPopup::Instance().isShown()) << scene;
        EXPECT_EQ(game::NetworkPopup::Instance().shownBodyKey(), "network_popup_body_rew");
        EXPECT_EQ(test::AdStandIns::ShowRequests(), 0) << scene;
        EXPECT_EQ(Coins(), coins);
    }
}

// The hint panel and the coin popup over a level running at 0.8.
TEST_F(RewardedPlacementsTest, OverlappingPopupsGiveTheLevelBackItsTimeScaleOnceInAnyOrder) {
    OpenLevel("Level1");
    auto* hints = test::FindInactive("CanvasUI/HintPanel")->GetComponent<game::HintPanel>();
    ASSERT_NE(hints, nullptr);
    for (bool hintsFirst : {true, false}) {
        engine::Time::setTimeScale(0.8f);
        hints->OpenPanel();
        EXPECT_EQ(engine::Time::timeScale(), 0);
        game::PopupRewarded::Open();
        ASSERT_TRUE(game::PopupRewarded::isOpen);
        EXPECT_EQ(game::PopupRewarded::lastTimeScale, 0.8f) << "the coin popup found the level's scale, not the panel's";
        if (hintsFirst) hints->ClosePanel();
        else game::PopupRewarded::Close();
        EXPECT_EQ(engine::Time::timeScale(), 0) << "one popup is still open";
        if (hintsFirst) game::PopupRewarded::Close();
        else hints->ClosePanel();
        EXPECT_EQ(engine::Time::timeScale(), 0.8f);
        // Closing again gives nothing back a second time.
        engine::Time::setTimeScale(0.3f);
        game::PopupRewarded::Close();
        hints->ClosePanel();
        EXPECT_EQ(engine::Time::timeScale(), 0.3f);
    }
}

// The offline notice and the coin popup over a level, opened and closed in every order: each
// holds a pause while it shows, and the level gets its time scale back once, when the last goes.
TEST_F(RewardedPlacementsTest, TheOfflineNoticeAndTheCoinPopupGiveTheLevelItsTimeScaleBackOnce) {
    test::AdStandIns::Start();
    Application::setInternetReachability(NetworkReachability::NotReachable);
    auto& notice = game::NetworkPopup::Instance();
    auto noticeClose = [this] { return Find("NetworkPopup(Clone)/Panel/Window/CloseButton"); };
    for (bool noticeFirst : {true, false}) {
        for (bool closeNoticeFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << "notice opened first " << noticeFirst << ", closed first " << closeNoticeFirst);
            OpenLevel("Level1");
            notice.Hide();
            ASSERT_EQ(engine::Time::timeScale(), 1);
            if (noticeFirst) {
                test::Tap(Find("CanvasUI/RewardedCoins"));  // no ad offline: the notice comes
                ASSERT_TRUE(notice.isShown());
                EXPECT_EQ(engine::Time::timeScale(), 0) << "the notice stops the level";
                game::PopupRewarded::Open();
                EXPECT_EQ(game::PopupRewarded::lastTimeScale, 1) << "the coin popup found the level's scale";
            } else {
                game::PopupRewarded::Open();
                test::Tap(game::PopupRewarded::instance()->button->gameObject());
                ASSERT_TRUE(notice.isShown());
            }
            Seconds(1);  // the notice's pop-up runs on real time
            EXPECT_EQ(engine::Time::timeScale(), 0);
            if (closeNoticeFirst) test::Tap(noticeClose());
            else game::PopupRewarded::Close();
            Seconds(1);
            EXPECT_EQ(engine::Time::timeScale(), 0) << "one popup is still open";
            if (closeNoticeFirst) game::PopupRewarded::Close();
            else test::Tap(noticeClose());
            EXPECT_FALSE(notice.isShown());
            EXPECT_FALSE(game::PopupRewarded::isOpen);
            EXPECT_EQ(engine::Time::timeScale(), 1);
            // Closing again gives nothing back a second time.
            engine::Time::setTimeScale(0.3f);
            notice.OnPressCloseButton();
            notice.Hide();
            game::PopupRewarded::Close();
            EXPECT_EQ(engine::Time::timeScale(), 0.3f);
            engine::Time::setTimeScale(1);
        }
    }
}

}  // namespace
