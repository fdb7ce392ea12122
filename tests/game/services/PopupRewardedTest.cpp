// The rewarded-coins popup: one popup for the run that pauses the game and puts back the time
// scale it found, pays the remote amount through the coin award for a watched ad, and asks
// nothing of the ad service without a ready ad.
#include <string>

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/flow/screens/ScreensTestSupport.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/services/NetworkPopup.h"
#include "game/services/PopupRewarded.h"
#include "game/services/TutorialConsent.h"
#include "game/services/MyAdManager.h"
#include "support/AdStandIns.h"
#include "support/InputScript.h"

namespace {

using game::PopupRewarded;

class PopupRewardedTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        RegisterEmptyScenes({"AllLevels", "Pets", "ActionMain", "Settings", "Shop"});
        engine::PlayerPrefs::SetInt(game::TutorialConsent::TutorialKey, 1);
        game::DataManager::playerData().flags.Add("new_level_popup_showed");
        ASSERT_TRUE(Load("Home"));
        Frames(1);
    }
    void TearDown() override {
        engine::Time::setTimeScale(1);
        ScreensTest::TearDown();
    }
    // The ad service started once, then only the rewarded fill changes.
    static void AdsReady(bool fill = true) {
        if (game::MyAdManager::IsInitialized()) test::AdStandIns::SetFill(test::AdStandIns::Format::Rewarded, fill);
        else test::AdStandIns::Start(false, fill);
    }
    static int Coins() { return game::DataManager::playerData().Coins(); }
    engine::GameObject* WatchButton() { return PopupRewarded::instance()->button->gameObject(); }
    std::string CounterText() { return Get<engine::Text>("Canvas/CoinCounter/Text")->text(); }
};

TEST_F(PopupRewardedTest, PausesAndTheBackKeyPutsBackTheExactTimeScale) {
    SetRemote("giving_bulb_rewarded_ad", int64_t{40});
    engine::Time::setTimeScale(0.5f);
    PopupRewarded::Open();
    ASSERT_NE(PopupRewarded::instance(), nullptr);
    EXPECT_TRUE(PopupRewarded::isOpen);
    EXPECT_TRUE(PopupRewarded::instance()->bg->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(PopupRewarded::instance()->rewardAmountText->text(), "x40");
    // Asked again while open (a second shop left), it still knows the scale it found first.
    PopupRewarded::Open();
    EXPECT_EQ(PopupRewarded::lastTimeScale, 0.5f);

    test::PressKey(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(PopupRewarded::isOpen);
    EXPECT_FALSE(PopupRewarded::instance()->bg->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(ActiveScene(), "Home");  // the key closed the popup only
}

TEST_F(PopupRewardedTest, AWatchedAdClosesThePopupAndFliesTheCoinsFromItsButton) {
    AdsReady();
    int before = Coins();
    PopupRewarded::Open();
    Frames(1);
    test::Tap(WatchButton());
    ASSERT_TRUE(Until([] { return !PopupRewarded::isOpen; }, 10));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    game::CommonCoinAnimator* awards = game::CommonCoinAnimator::instance();
    ASSERT_TRUE(awards->isAwarding());
    EXPECT_EQ(Coins(), before);
    ASSERT_TRUE(Until([&] { return !awards->isAwarding(); }, 3));
    EXPECT_EQ(Coins(), before + 25);
    EXPECT_EQ(CounterText(), std::to_string(before + 25));
    EXPECT_EQ(AnalyticsEvents("c_ad_rewarded_shopclose_total"), 1);

    // The same popup serves the next screen.
    PopupRewarded* popup = PopupRewarded::instance();
    ASSERT_TRUE(Load("Settings"));
    PopupRewarded::Open();
    EXPECT_EQ(PopupRewarded::instance(), popup);
    EXPECT_TRUE(popup->bg->activeSelf());
}

TEST_F(PopupRewardedTest, WithoutAReadyAdOrTheRewardNothingIsPaidAndThePopupStays) {
    AdsReady(false);
    engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    int before = Coins();
    PopupRewarded::Open();
    Frames(1);
    test::Tap(WatchButton());
    Seconds(1);
    EXPECT_TRUE(game::NetworkPopup::Instance().isShown());
    EXPECT_EQ(game::NetworkPopup::Instance().shownBodyKey(), "network_popup_body_rew");
    EXPECT_EQ(test::AdStandIns::ShowRequests(), 0);
    EXPECT_TRUE(PopupRewarded::isOpen);
    // The notice covers the popup until it is closed.
    test::Tap(Find("NetworkPopup(Clone)/Panel/Window/CloseButton"));
    Seconds(0.5);
    EXPECT_FALSE(game::NetworkPopup::Instance().isShown());
    EXPECT_EQ(engine::GameObject::Find("NetworkPopup(Clone)/Panel"), nullptr);

    engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    AdsReady();
    test::AdStandIns::SetRewardEarned(false);
    test::Tap(WatchButton());
    Seconds(3);
    EXPECT_EQ(test::AdStandIns::ShowRequests(), 1);
    EXPECT_TRUE(PopupRewarded::isOpen);
    EXPECT_EQ(Coins(), before);
}

}  // namespace
