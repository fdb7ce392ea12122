/*
 * Opens the gem popup on a bare object and presses Watch, with the ad service either ready or
 * without an ad. A watched ad must close the popup, add the gems and report one event. Without an
 * ad the popup stays open and no show is requested, and the network notice appears only when the
 * device is offline.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "game/meta/PopupRewardedGem.h"
#include "support/AdStandIns.h"
#include "support/GameTest.h"

namespace {

using game::PopupRewardedGem;

class PopupRewardedGemTest : public test::GameTest {
protected:
    PopupRewardedGem* OpenPopup() {
        auto* root = engine::GameObject::Create("GemPopup");
        auto* panel = engine::GameObject::Create("Panel");
        auto* popup = root->AddComponent<PopupRewardedGem>();
        // Open comes after the panel is set, since no scene wires it here.
        popup->panel = panel;
        popup->Open();
        return popup;
    }
};

TEST_F(PopupRewardedGemTest, AWatchedAdClosesThePopupAndPaysTheGemsAsAShopCloseReward) {
    test::AdStandIns::SetShowSeconds(1);
    test::AdStandIns::Start(false, true);
    PopupRewardedGem* popup = OpenPopup();
    int gems = game::CoreAccess::playerData().Gems();
    popup->Watch();
    // The ad runs for 1 s, so 1.5 s leaves time for the reward to arrive.
    Seconds(1.5);
    EXPECT_FALSE(PopupRewardedGem::isOpen);
    EXPECT_EQ(game::CoreAccess::playerData().Gems(), gems + PopupRewardedGem::RewardGems);
    EXPECT_EQ(AnalyticsEvents("c_ad_rewarded_shopclose_total"), 1);
}

TEST_F(PopupRewardedGemTest, WithoutAReadyAdNothingIsAskedAndOfflineTheNoticeShows) {
    test::AdStandIns::Start(false, false);
    for (bool online : {true, false}) {
        engine::Application::setInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                             : engine::NetworkReachability::NotReachable);
        PopupRewardedGem* popup = OpenPopup();
        popup->Watch();
        Seconds(1);
        EXPECT_TRUE(PopupRewardedGem::isOpen) << online;
        EXPECT_EQ(game::NetworkPopup::Instance().isShown(), !online) << online;
        EXPECT_EQ(test::AdStandIns::ShowRequests(), 0) << online;
        // The notice is one shared instance, so it is hidden before the next test can find it.
        game::NetworkPopup::Instance().Hide();
    }
}

}  // namespace
