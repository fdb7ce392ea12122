// The lucky ball played with the pointer: the ball falls under physics and the first slot pays.
#include "game/meta/minigames/LuckyBall.h"
#include "game/meta/minigames/LuckyBallObstacle.h"
#include "game/meta/minigames/LuckyBallReward.h"
#include "support/AdStandIns.h"
#include "game/meta/minigames/MiniGameTestSupport.h"

namespace {

using game::LuckyBall;
using game::LuckyBallReward;
using game::MiniGamesRewards;

class LuckyBallTest : public test::MiniGameTest {
protected:
    LuckyBall* game() { return Get<LuckyBall>("Screen"); }
    LuckyBallReward* Slot(int i) { return engine::GameObject::Find("Canvas/Slots/Slot" + std::to_string(i))->GetComponent<LuckyBallReward>(); }
    // Adds up the slots' firstContact flags, so zero means the ball has yet to touch a slot. The
    // slots are looked up afresh on each call, which keeps the count right after the scene is
    // reopened.
    int Entered() {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += Slot(i)->firstContact;
        return n;
    }
};

TEST_F(LuckyBallTest, TheBallFallsThroughThePegsAndTheFirstSlotPaysOnce) {
    // Three seeds send the ball through three separate rounds. A round ends in Level3, so the
    // current level goes back to 1 before the scene is reopened; otherwise the check for leaving
    // would start from another place in the level order.
    for (uint64_t seed : {7u, 11u, 23u}) {
        engine::Random::InitState(seed);
        game::DataManager::setCurrentLevel(1);
        ASSERT_TRUE(Open("MGG_LuckyBall"));
        int coins = Coins(), gems = Gems();
        float startY = Find("Canvas/Ball")->transform()->position().y;
        TapObject("Canvas/DropButton");
        ASSERT_TRUE(Until([&] { return Entered() > 0; }, 10)) << "seed " << seed << ": the ball never reached a slot";
        // Height falls as y shrinks. The drop of more than 500 units rules out a slot that reports
        // contact while the ball is still near its start.
        EXPECT_LT(Find("Canvas/Ball")->transform()->position().y, startY - 500);
        LuckyBallReward* winner = nullptr;
        for (int i = 0; i < 5; ++i)
            if (Slot(i)->firstContact) winner = Slot(i);
        MiniGamesRewards::Rewards prize = winner->reward;
        ASSERT_TRUE(Until([&] { return Get<MiniGamesRewards>("Screen")->showing(); }, 3));
        Seconds(0.6);
        EXPECT_EQ(CoinsLanded(), coins + MiniGamesRewards::CoinsOf(prize)) << seed;
        EXPECT_EQ(Gems(), gems + MiniGamesRewards::GemsOf(prize)) << seed;
        // One drop a visit: the game leaves once the prize is paid.
        EXPECT_TRUE(LeftForNextLevel(6));
        // Read again after leaving, because a second payout during the exit would raise this
        // total.
        EXPECT_EQ(CoinsLanded(), coins + MiniGamesRewards::CoinsOf(prize));
    }
}

TEST_F(LuckyBallTest, APegActsOnlyOnItsFirstContact) {
    ASSERT_TRUE(Open("MGG_LuckyBall"));
    auto* peg = Get<game::LuckyBallObstacle>("Canvas/Pegs/Peg0_0");
    game()->Gamble();
    ASSERT_TRUE(Until([&] { return Entered() > 0; }, 10));
    // Either value will do here: the ball may or may not have met this peg on its way. What counts
    // is that the flag stays the same afterwards.
    bool touched = peg->firstContact;
    Seconds(0.5);
    EXPECT_EQ(peg->firstContact, touched);
}

TEST_F(LuckyBallTest, ABallThatSettlesOutsideTheSlotsStillLeavesAWayOn) {
    ASSERT_TRUE(Open("MGG_LuckyBall"));
    // Shortened before the drop so that the test need not sit through the scene's own timeout.
    game()->dropTimeout = 2;
    TapObject("Canvas/DropButton");
    ASSERT_TRUE(Until([&] { return game()->dropped(); }, 2));
    // Caught on the way down, as if stuck on a peg.
    Get<engine::Rigidbody2D>("Canvas/Ball")->setIsKinematic(true);
    // Outlasts the 2 s timeout and leaves about 0.7 s for the continue button to become usable.
    Seconds(2.7);
    EXPECT_EQ(Entered(), 0);
    TapObject("Canvas/ContinueButton");
    EXPECT_TRUE(LeftForNextLevel());
}

TEST_F(LuckyBallTest, ADropWithoutAnAdLeavesTheBallOnTheGate) {
    test::AdStandIns::SetFill(test::AdStandIns::Format::Rewarded, false);
    ASSERT_TRUE(Open("MGG_LuckyBall"));
    TapObject("Canvas/DropButton");
    Seconds(2);
    EXPECT_FALSE(game()->dropped());
}

}  // namespace
