#include "engine/audio/AudioLog.h"
#include "engine/scene/SceneLoader.h"
#include "game/levels/Level223/Level223.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level223Test : public test::OneLevelTest<Level223> {
protected:
    Level223Test() : OneLevelTest("Level223") {}
    engine::GameObject* Ball(int i) { return Obj("ballen/b" + std::to_string(i) + "/ball"); }
};

// A plain shot first only makes the bats dodge; the sword fitted afterwards still splits the
// next ball, which wins.
TEST_F(Level223Test, Level223IsWonByASwordOnTheMuzzleThatSplitsTheBall) {
    auto* level = Start();
    const float batY = Obj("bats/bat0")->transform()->localPosition().y;
    DropOn(Ball(0), Obj("cannon"));
    Seconds(1.3);
    EXPECT_EQ(level->shotCount(), 1);
    EXPECT_NEAR(Obj("bats/bat0")->transform()->localPosition().y, batY, 1);
    DropOn(Obj("sword"), Obj("cannon"));
    ASSERT_TRUE(level->swordPlaced());
    Seconds(0.6);
    DropOn(Ball(1), Obj("cannon"));
    ASSERT_TRUE(level->IsOver());
    EXPECT_TRUE(Shown("cannonBallLeft"));
    Seconds(0.4);
    EXPECT_FALSE(Shown("cannonBallLeft"));
    EXPECT_FALSE(Shown("cannonBallRight"));
    EXPECT_NE(engine::GameObject::Find("Canvas/cannon/explosion(Clone)"), nullptr);
    // Each flash hides the picture it ran on, the copies too.
    Seconds(2.4);
    EXPECT_EQ(engine::GameObject::Find("Canvas/cannon/explosion(Clone)"), nullptr);
    EXPECT_LT(Obj("bats/bat0")->transform()->localPosition().y, batY - 200);
    EXPECT_TRUE(WinScreenWithin(4));
    EXPECT_EQ(engine::AudioLog::CountPlayed("top_patlama"), 1);
    ExpectCleanLog();
}

// Balls fired in quick succession each count; the third plain shot loses.
TEST_F(Level223Test, Level223IsLostByThreePlainShots) {
    auto* level = Start();
    for (int i = 0; i < 3; ++i) DropOn(Ball(i), Obj("cannon"));
    EXPECT_FALSE(level->IsOver());  // the count rises after each recoil
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 2));
    EXPECT_EQ(level->shotCount(), 3);
    DropOn(Obj("sword"), Obj("cannon"));
    EXPECT_FALSE(level->swordPlaced());
    EXPECT_TRUE(LoseScreenWithin(3));
}

// A copy of the flash that ends hides itself, not the flash of a later shot.
TEST_F(Level223Test, Level223sFlashCopyLeavesTheOriginalShown) {
    auto* level = Start();
    engine::GameObject* copy = engine::Instantiate(level->explosion->gameObject(), Obj("cannon")->transform(), false);
    level->Explosion(copy->GetComponent<engine::Image>());
    Seconds(0.5);
    DropOn(Ball(0), Obj("cannon"));
    ASSERT_TRUE(Shown("cannon/explosion"));
    Seconds(1.9);  // the copy's flash has ended, the shot's has not
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(Shown("cannon/explosion"));
}

// With the sword already on, the help sends the ball nearest to the cannon at once.
TEST_F(Level223Test, Level223sHelpSendsTheNearestBall) {
    auto* level = Start();
    DropOn(Obj("sword"), Obj("cannon"));
    Seconds(0.6);
    const int pickups = engine::AudioLog::CountPlayed("pick_up");
    EXPECT_TRUE(HelpAnswers(*level, 0.5));
    EXPECT_EQ(engine::AudioLog::CountPlayed("pick_up") - pickups, 1);
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 2));
    EXPECT_FALSE(Shown("ballen/b1/ball"));
    EXPECT_TRUE(Shown("ballen/b0/ball"));
    EXPECT_TRUE(Shown("ballen/b2/ball"));
    EXPECT_TRUE(WinScreenWithin(5));
}

// The bats still falling when the scene closes end with it, quietly.
TEST_F(Level223Test, Level223sFallingBatsEndQuietlyWithTheScene) {
    auto* level = Start();
    DropOn(Obj("sword"), Obj("cannon"));
    Seconds(0.6);
    DropOn(Ball(1), Obj("cannon"));
    ASSERT_TRUE(level->IsOver());
    EXPECT_TRUE(WinScreenWithin(7));
    Seconds(6);
    ExpectCleanLog();
}
}  // namespace
