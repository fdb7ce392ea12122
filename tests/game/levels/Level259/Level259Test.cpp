#include "engine/audio/AudioLog.h"
#include "game/levels/Level259/Level259.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level259Test : public test::OneLevelTest<Level259> {
protected:
    Level259Test() : OneLevelTest("Level259") {}
    void PullTheLever() { test::Swipe(Obj("lever"), {0, -250}); }
    // Whether a drag of 150 units pulls the item along with the finger.
    bool FollowsADrag(engine::GameObject* item) {
        auto pointer = test::Press(item);
        const engine::Vector3 at = item->transform()->position();
        test::MoveTo(pointer, test::ScreenPointOf(item) + engine::Vector2{150, 150});
        Frames(8);
        const bool moved = (item->transform()->position() - at).magnitude() > 60;
        test::Release(pointer);
        return moved;
    }
};

TEST_F(Level259Test, Level259IsWonByTheLeverTheBoyAndTheCoin) {
    auto* level = Start();
    EXPECT_EQ(engine::AudioLog::CountPlayed("liora_sad"), 1);
    EXPECT_FALSE(Shown("coin"));
    PullTheLever();
    Seconds(0.6);
    EXPECT_TRUE(Shown("coin"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("coin_machine"), 1);
    // In the air the coin cannot be taken.
    EXPECT_FALSE(FollowsADrag(Obj("coin")));
    Seconds(1);
    EXPECT_LT((Obj("coin")->transform()->position() - Obj("coinTray")->transform()->position()).magnitude(), 1);
    DropOn(Obj("boy"), Obj("phoneTrig"));
    EXPECT_TRUE(Shown("boyCalling"));
    EXPECT_FALSE(Shown("receiverOnHook"));
    EXPECT_TRUE(level->_canCoin);
    DropOn(Obj("coin"), Obj("phoneTrig"));
    EXPECT_FALSE(Shown("coin"));
    EXPECT_TRUE(Shown("speechBubble"));
    EXPECT_TRUE(Shown("booth/screenLit"));
    Seconds(1.7);
    EXPECT_FALSE(Shown("lioraCheered"));
    EXPECT_TRUE(Until([&] { return Shown("lioraCheered"); }, 0.5));
    EXPECT_TRUE(Shown("boyDone"));
    EXPECT_TRUE(Shown("booth/callDone"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("liora_happy"), 1);
    Seconds(0.8);
    EXPECT_FALSE(level->IsEnded());
    EXPECT_TRUE(Until([&] { return level->IsEnded(); }, 0.4));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// A coin at the phone before the receiver is up does nothing: it lands back on the tray and
// places the call once the boy has picked up.
TEST_F(Level259Test, Level259sCoinWaitsForTheReceiver) {
    auto* level = Start();
    PullTheLever();
    Seconds(1.7);
    DropOn(Obj("coin"), Obj("phoneTrig"));
    Seconds(1);
    EXPECT_TRUE(Shown("coin"));
    EXPECT_FALSE(Shown("speechBubble"));
    EXPECT_LT((Obj("coin")->transform()->position() - Obj("coinTray")->transform()->position()).magnitude(), 1);
    DropOn(Obj("boy"), Obj("phoneTrig"));
    EXPECT_FALSE(Shown("speechBubble"));
    DropOn(Obj("coin"), Obj("phoneTrig"));
    EXPECT_TRUE(Shown("speechBubble"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("pickup"), 1);
    EXPECT_TRUE(Until([&] { return level->IsEnded(); }, 3.5));
    EXPECT_TRUE(WinScreenWithin(3));
}

// Every swipe turns the lever again and gives the coin again, even after one was used: the new
// coin comes out of the machine, not out of the phone where the used one was put.
TEST_F(Level259Test, Level259sLeverGivesTheCoinAgainAfterItWasUsed) {
    Start();
    PullTheLever();
    Seconds(1.7);
    DropOn(Obj("boy"), Obj("phoneTrig"));
    DropOn(Obj("coin"), Obj("phoneTrig"));
    EXPECT_FALSE(Shown("coin"));
    PullTheLever();
    Seconds(0.6);
    EXPECT_TRUE(Shown("coin"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("cartoon_voice"), 1);
    Seconds(1.1);
    EXPECT_TRUE(Shown("coin"));
    EXPECT_LT((Obj("coin")->transform()->position() - Obj("coinTray")->transform()->position()).magnitude(), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("coin_machine"), 2);
}

}  // namespace
