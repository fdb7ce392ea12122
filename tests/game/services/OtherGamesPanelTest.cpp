// The other-games screen: a card opens its game's link with a safe exit and reports the tap;
// Drommel's card is for iOS; back returns to the settings.
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "game/services/OtherGamesPanel.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "platform/AndroidDevice.h"
#include "platform/AnalyticsRecorder.h"
#include "support/GameTest.h"
#include "support/InputScript.h"
#include "support/OwnGameLink.h"

namespace {

using game::OtherGamesPanel;
using platform::AndroidDevice;

class OtherGamesPanelTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterEmptyScenes({"Settings"});
    }
    void TearDown() override {
        engine::Application::setPlatform(engine::RuntimePlatform::Android);
        GameTest::TearDown();
    }
    OtherGamesPanel* Panel() { return Get<OtherGamesPanel>("Screen"); }
};

TEST_F(OtherGamesPanelTest, ACardOpensItsLinkWithASafeExitAndReportsTheGame) {
    ASSERT_TRUE(Load("OtherGames"));
    Frames(1);
    test::Tap(Find("Canvas/Pelmora5"));
    Frames(1);
    ASSERT_EQ(AndroidDevice::OpenedUrls().size(), 1u);
    EXPECT_EQ(AndroidDevice::OpenedUrls()[0], Panel()->_smartUrls[7]);
    EXPECT_TRUE(kit::AppOpenAdAdapter::IsSafeExit());
    const auto* event = platform::AnalyticsRecorder::Last("c_try_our_other_games");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Text("target_game"), "pelmora_5");
    EXPECT_EQ(event->Text("source"), "settings");

    // A game without a link opens nothing and reports nothing.
    Panel()->OpenLink(OtherGamesPanel::Games::Vemlo);
    EXPECT_EQ(AndroidDevice::OpenedUrls().size(), 1u);
    EXPECT_EQ(AnalyticsEvents("c_try_our_other_games"), 1);

    test::Tap(Find("Canvas/BackButton"));
    Frames(2);
    EXPECT_EQ(ActiveScene(), "Settings");
}

TEST_F(OtherGamesPanelTest, DrommelsCardShowsOnlyOnIos) {
    ASSERT_TRUE(Load("OtherGames"));
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Canvas/Drommel"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Canvas/Pelmora4"), nullptr);

    engine::Application::setPlatform(engine::RuntimePlatform::IPhonePlayer);
    ASSERT_TRUE(Load("OtherGames"));
    Frames(1);
    EXPECT_NE(engine::GameObject::Find("Canvas/Drommel"), nullptr);
}

TEST_F(OtherGamesPanelTest, AMissingCardIsAWarning) {
    ASSERT_TRUE(Load("OtherGames"));
    Frames(1);
    Panel()->ToggleGameCardVisibility(OtherGamesPanel::Games::Quistra, true);
    EXPECT_TRUE(logs().Contains("OtherGamesPanel: Could not find card object for Quistra.", engine::LogType::Warning));
}

}  // namespace

// Each card, tapped, opens a link of its own and reports its own game: no card opens another's.
TEST_F(OtherGamesPanelTest, EachCardOpensItsOwnGame) {
    engine::Application::setPlatform(engine::RuntimePlatform::IPhonePlayer);  // Drommel's card too
    ASSERT_TRUE(Load("OtherGames"));
    Frames(1);
    std::set<std::string> links;
    for (auto [card, target] : {std::pair{"Pelmora4", "pelmora_4"}, {"Pelmora", "pelmora"}, {"Pelmora2", "pelmora_2"},
                                {"PelmoraOstrell", "pelmora_ostrell"}, {"Pelmora5", "pelmora_5"}, {"Drommel", "drommel"}}) {
        test::ExpectOpensItsOwnGame(std::string("Canvas/") + card, target, "settings", links);
    }
}
