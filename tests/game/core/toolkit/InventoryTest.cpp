// The inventory bar: slots filled in order and freed again, a full bar, putting it away, and
// its rewarded-ad button.
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/io/Application.h"
#include "engine/ui/Text.h"
#include "game/core/toolkit/Inventory.h"
#include "game/services/CoreAccess.h"
#include "game/services/FirebaseController.h"
#include "game/services/MyAdManager.h"
#include "game/services/NetworkPopup.h"
#include "support/AdStandIns.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

using namespace engine;
using game::Inventory;

namespace {

// Two slots for three items, so the third finds the bar full unless a slot is freed. The items
// start inactive and away from the bar, which makes both showing and moving them visible to the
// tests.
const char* kInventoryScene = R"({ "scene": "Bag", "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "key", "rect": [-200, 300, 80, 80], "active": false, "components": [ { "type": "Image" } ] },
    { "name": "bust", "rect": [0, 300, 80, 80], "active": false, "components": [ { "type": "Image" } ] },
    { "name": "gem", "rect": [200, 300, 80, 80], "active": false, "components": [ { "type": "Image" } ] },
    { "name": "Bar", "rect": [0, -800, 1000, 200], "components": [ { "type": "Inventory",
        "slots": ["Canvas/Bar/slot1", "Canvas/Bar/slot2"], "rewarded": "Canvas/Bar/rewarded",
        "rewardAmountText": "Canvas/Bar/amount" } ], "children": [
      { "name": "slot1", "rect": [-300, 0, 150, 150] },
      { "name": "slot2", "rect": [-100, 0, 150, 150] },
      { "name": "rewarded", "rect": [300, 0, 150, 150], "components": [ { "type": "Image" }, { "type": "Button" } ] },
      { "name": "amount", "rect": [300, -100, 150, 50], "components": [ { "type": "Text" } ] } ] } ] },
  { "name": "Coins", "components": [ { "type": "CommonCoinAnimator" } ] } ] })";

class InventoryTest : public test::GameTest {
protected:
    // Kept apart from SetUp because several tests must set the level, the ads or the network state
    // before the bar comes to life in the scene.
    void LoadBag() {
        ASSERT_TRUE(LoadText("Bag", kInventoryScene));
        bar = Inventory::cur.tryGet();
        ASSERT_NE(bar, nullptr);
    }
    // The path must name the place where the item is expected, and the item must be active, since
    // Find sees nothing else.
    std::string ParentOf(const char* path) { return Find(path)->transform()->parent()->name(); }
    // A hidden child of the canvas (Find sees active objects only).
    GameObject* Hidden(const char* name) { return Find("Canvas")->transform()->Find(name)->gameObject(); }
    Inventory* bar = nullptr;
};

TEST_F(InventoryTest, ItemsFillTheFirstFreeSlotAndAFreedSlotIsFilledAgain) {
    LoadBag();
    GameObject* key = Hidden("key");
    GameObject* bust = Hidden("bust");
    GameObject* gem = Hidden("gem");
    bar->EnableItem(key);
    bar->EnableItem(bust);
    EXPECT_EQ(ParentOf("Canvas/Bar/slot1/key"), "slot1");
    EXPECT_EQ(ParentOf("Canvas/Bar/slot2/bust"), "slot2");
    EXPECT_TRUE(key->activeSelf());
    // The key stood at (-200, 300) on the canvas. Its offset is reset to zero when it is placed;
    // keeping the old one would put it far outside the slot.
    EXPECT_EQ(key->rectTransform()->anchoredPosition(), Vector2{});
    EXPECT_EQ(key->transform()->position(), Find("Canvas/Bar/slot1")->transform()->position()) << "at the slot's centre";

    bar->DisableItem(key);
    EXPECT_FALSE(key->activeSelf());
    // Moving the item from the slot to the bar keeps its position on screen, so its offset has to
    // change with the new parent. With the key out of slot1, the gem goes there although the bust
    // still holds slot2: the search starts from the first slot each time.
    EXPECT_EQ(key->transform()->parent(), bar->transform());
    EXPECT_EQ(key->transform()->position(), Find("Canvas/Bar/slot1")->transform()->position()) << "where it was";
    bar->EnableItem(gem);
    EXPECT_EQ(ParentOf("Canvas/Bar/slot1/gem"), "slot1");
    ExpectCleanLog();
}

// With both slots taken the gem must stay entirely as it was: same parent, still inactive, same
// position. The refusal shows only as a warning, which is why this test does not ask for a clean
// log.
TEST_F(InventoryTest, AFullBarPlacesNothingAndWarns) {
    LoadBag();
    bar->EnableItem(Hidden("key"));
    bar->EnableItem(Hidden("bust"));
    GameObject* gem = Hidden("gem");
    Vector3 before = gem->transform()->position();
    bar->EnableItem(gem);
    EXPECT_EQ(gem->transform()->parent(), Find("Canvas")->transform());
    EXPECT_FALSE(gem->activeSelf());
    EXPECT_EQ(gem->transform()->position(), before);
    EXPECT_TRUE(logs().Contains("every slot is taken", LogType::Warning));
}

// The second call must change nothing. Moving down on every call would leave the bar 2000 lower
// instead of 1000.
TEST_F(InventoryTest, PutAwayMovesTheBarDownOnce) {
    LoadBag();
    auto* rect = bar->gameObject()->rectTransform();
    Vector2 at = rect->anchoredPosition();
    bar->PutAway();
    bar->PutAway();
    EXPECT_TRUE(bar->IsAway());
    EXPECT_EQ(rect->anchoredPosition(), (at - Vector2{0, 1000}));
}

TEST_F(InventoryTest, TheBarKeepsAboveTheBannerAd) {
    // 100 dp at 3 pixels a dp: 300 + 20 + 775 - 960 = 135 canvas units of lift.
    test::AdStandIns::Start();
    game::CoreAccess::SetCurrentLevel(1);
    test::AdStandIns::SetAdaptiveBannerHeightDp(100);
    test::AdStandIns::SetDeviceScale(3);
    // The banner is up before the bar is loaded, so the bar has to take the lift from a banner
    // already showing and not only from a later change.
    kit::ZelvoAdService::ShowBanner();
    LoadBag();
    auto* rect = bar->gameObject()->rectTransform();
    EXPECT_NEAR(rect->anchoredPosition().y, -800 + 135, 1e-3);
    kit::ZelvoAdService::HideBanner();
    // The bar gets 0.6 s to settle back at -800 once the banner is hidden.
    Seconds(0.6);
    EXPECT_NEAR(rect->anchoredPosition().y, -800, 1e-3);
    bar->PutAway();
    engine::Screen::SetResolution(engine::Screen::width() + 1, engine::Screen::height());  // asks the height anew
    // 200 dp is 600 pixels, and 600 + 20 + 775 - 960 would lift the bar by 435, so the cap of 140
    // applies. The lift is added to the put-away height of -1800, giving -1660 and leaving the bar
    // away.
    test::AdStandIns::SetAdaptiveBannerHeightDp(200);
    kit::ZelvoAdService::ShowBanner();
    Seconds(0.6);
    EXPECT_NEAR(rect->anchoredPosition().y, -1800 + 140, 1e-3) << "at most 140 up, also when put away";
}

TEST_F(InventoryTest, TheRewardedButtonShowsItsAmountAndCreditsAWatchedAd) {
    test::AdStandIns::Start(false, true);
    LoadBag();
    // The expected amount is read from the same source as the button's label, so the test holds
    // for whatever amount is configured.
    int amount = game::FirebaseController::GetGivingBulbAmountForRewardedAd();
    EXPECT_EQ(Get<Text>("Canvas/Bar/amount")->text(), "x" + std::to_string(amount));
    std::vector<std::string> places;
    // The event is static and outlives the test while the listener refers to a local vector, so
    // the listeners are removed at the end.
    game::MyAdManager::OnRewardedWatched.AddListener([&](std::string place) { places.push_back(place); });
    int coins = game::CoreAccess::playerData().Coins();

    test::Tap(Find("Canvas/Bar/rewarded"));
    // The ad finishes some time after the tap, so the test waits for the watched event, for at
    // most 10 seconds, before looking at the coins.
    Until([&] { return !places.empty(); }, 10);
    EXPECT_EQ(places, std::vector<std::string>{"LevelIn"});
    EXPECT_EQ(game::CoreAccess::playerData().Coins(), coins + amount);
    game::MyAdManager::OnRewardedWatched.RemoveAllListeners();
}

TEST_F(InventoryTest, OfflineWithoutAnAdTheButtonOnlyShowsTheNotice) {
    test::AdStandIns::Start();
    // The network is cut before the scene loads, so the bar never sees a connection.
    Application::setInternetReachability(NetworkReachability::NotReachable);
    LoadBag();
    int coins = game::CoreAccess::playerData().Coins();
    test::Tap(Find("Canvas/Bar/rewarded"));
    // The wait gives a late ad or a late credit time to appear before the checks that neither
    // came.
    Seconds(5);
    EXPECT_TRUE(game::NetworkPopup::Instance().isShown());
    EXPECT_EQ(game::NetworkPopup::Instance().shownBodyKey(), "network_popup_body_rew");
    EXPECT_EQ(test::AdStandIns::ShowRequests(), 0);
    EXPECT_EQ(game::CoreAccess::playerData().Coins(), coins);
}

// The level number is set before each load, and each load brings a new bar. Level 25 comes last to
// show that the button returns, so hiding it in 26 and 61 is not carried over to the next scene.
TEST_F(InventoryTest, InLevels26And61TheBarHasNoRewardedButton) {
    for (int level : {26, 61}) {
        game::CoreAccess::SetCurrentMainLevelNo(level);
        LoadBag();
        EXPECT_FALSE(bar->rewarded->gameObject()->activeSelf()) << level;
    }
    game::CoreAccess::SetCurrentMainLevelNo(25);
    LoadBag();
    EXPECT_TRUE(bar->rewarded->gameObject()->activeSelf());
}

}  // namespace
