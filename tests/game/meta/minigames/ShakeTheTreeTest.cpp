// Shake the tree played with the pointer: each shake drops exactly one prize that lands and is paid.
#include <algorithm>

#include "game/meta/minigames/ShakeTheTree.h"
#include "support/AdStandIns.h"
#include "game/meta/minigames/MiniGameTestSupport.h"

namespace {

using game::MiniGamesRewards;
using game::ShakeTheTree;

class ShakeTheTreeTest : public test::MiniGameTest {
protected:
    ShakeTheTree* tree() { return Get<ShakeTheTree>("Screen"); }
    bool PanelShown() { return Get<MiniGamesRewards>("Screen")->showing(); }
    // Call once, after Open: the pointers belong to the loaded scene, and a second call would
    // append the same prizes again.
    void SetUpPrizes() {
        for (int i = 0; i < 4; ++i) prizes.push_back(Get<game::ShakeTheTreeRewards>("Canvas/Prize" + std::to_string(i)));
    }
    // Counts over the test's own list, because the tree takes a prize out of its list once it has
    // let go.
    int Hanging() {
        int n = 0;
        for (auto* p : prizes) n += !p->fallen();
        return n;
    }
    std::vector<game::ShakeTheTreeRewards*> prizes;
};

TEST_F(ShakeTheTreeTest, EachShakeDropsOnePrizeThatLandsAndIsPaid) {
    ASSERT_TRUE(Open("MGG_ShakeTheTree"));
    SetUpPrizes();
    Seconds(1);
    int coins = Coins(), gems = Gems();
    for (int shake = 0; shake < 4; ++shake) {
        // A copy taken before the tap, since the shake removes the falling prize from the tree's
        // list. Comparing the two afterwards tells which one fell.
        auto hanging = tree()->rewards;
        TapObject("Canvas/ShakeButton");
        // The count must go 3, 2, 1, 0 over the four shakes. Two prizes falling at once would skip
        // a value.
        ASSERT_TRUE(Until([&] { return Hanging() == 3 - shake; }, 3)) << shake;
        // The prize that let go is the one no longer in the list.
        game::ShakeTheTreeRewards* fell = nullptr;
        // Prizes from earlier shakes cannot match, as they were gone from the list before this
        // copy was made.
        for (auto& r : hanging)
            if (r->fallen() && std::find(tree()->rewards.begin(), tree()->rewards.end(), r) == tree()->rewards.end()) fell = r.get();
        ASSERT_NE(fell, nullptr);
        ASSERT_TRUE(Until([&] { return PanelShown(); }, 5)) << "the prize never landed";
        Seconds(0.6);
        coins += MiniGamesRewards::CoinsOf(fell->_reward);
        gems += MiniGamesRewards::GemsOf(fell->_reward);
        EXPECT_EQ(CoinsLanded(), coins);
        EXPECT_EQ(Gems(), gems);
        // A prize that has been paid is switched off, so it does not stay lying under the tree.
        EXPECT_FALSE(fell->gameObject()->activeSelf());
        ASSERT_TRUE(Until([&] { return !PanelShown(); }, 5));
        Seconds(0.6);
    }
    EXPECT_NEAR(Find("Canvas/ContinueButton")->transform()->localScale().x, 1, 1e-3);
    TapObject("Canvas/ContinueButton");
    EXPECT_TRUE(LeftForNextLevel());
    // One ad for each of the four shakes; the continue button shows none.
    EXPECT_EQ(test::AdStandIns::RewardedShown(), 4);
}

TEST_F(ShakeTheTreeTest, TheSwayGoesOutAndBackAroundTheStart) {
    ASSERT_TRUE(Open("MGG_ShakeTheTree"));
    auto* t = tree();
    t->referenceDistanceVector = engine::Vector3(10, 0, 0);
    // One shake gives start plus the vector, start minus the vector, then the start itself. In
    // general that is two targets a shake and one to come home, so five shakes give 2 * 5 + 1 =
    // 11.
    t->shakeCount = 1;
    auto targets = t->SwayTargets(engine::Vector3(0, 0, 0));
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0], engine::Vector3(10, 0, 0));
    EXPECT_EQ(targets[1], engine::Vector3(-10, 0, 0));
    EXPECT_EQ(targets[2], engine::Vector3(0, 0, 0));
    t->shakeCount = 5;
    EXPECT_EQ(t->SwayTargets(engine::Vector3(0, 0, 0)).size(), 11u);
}

TEST_F(ShakeTheTreeTest, AShakeWithoutAnAdDropsNothing) {
    test::AdStandIns::SetFill(test::AdStandIns::Format::Rewarded, false);
    ASSERT_TRUE(Open("MGG_ShakeTheTree"));
    SetUpPrizes();
    TapObject("Canvas/ShakeButton");
    // As long as a paid shake is given to let a prize go in the test above.
    Seconds(3);
    EXPECT_EQ(Hanging(), 4);
}

}  // namespace
