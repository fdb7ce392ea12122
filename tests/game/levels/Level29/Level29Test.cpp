#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/Level29/Level29.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// The island's anchored x where it has passed under the plane.
constexpr float kIslandPassedX = -383;

class Level29Test : public test::LevelPlayTest {
protected:
    Level29* Start() { return level_ = Open<Level29>("Level29"); }
    void WaitForTheIsland() { ASSERT_TRUE(Until([&] { return level_->isApproaching(); }, 10)); }
    float IslandX() { return Obj("scene/island")->rectTransform()->anchoredPosition().x; }
    engine::GameObject* Fly() { return level_->fly->gameObject(); }
    bool EngineOn() { return level_->airPlaneAudio->isPlaying(); }
    Level29* level_ = nullptr;
};

// Watching the island come and tapping when it is just under the plane.
TEST_F(Level29Test, Level29IsWonByJumpingWhenTheIslandIsBelowThePlane) {
    auto* level = Start();
    WaitForTheIsland();
    EXPECT_TRUE(engine::Tweens::IsTweening("asd"));
    const float planeX = Obj("scene/plane")->rectTransform()->anchoredPosition().x;
    ASSERT_TRUE(Until([&] { return IslandX() <= planeX; }, 6));
    test::Tap(Obj("scene/plane"));
    EXPECT_TRUE(level->isFlying);
    EXPECT_FALSE(level->plane->interactable);
    EXPECT_FALSE(engine::Tweens::IsTweening("asd"));
    EXPECT_FALSE(level->sea->enabled());
    const float stoppedAt = IslandX();
    EXPECT_EQ(Fly()->transform()->parent(), Obj("scene")->transform());
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 3));
    EXPECT_FALSE(level->isFlying);
    EXPECT_FLOAT_EQ(IslandX(), stoppedAt);
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Without a jump the island stops at its last place and the level is lost that moment.
TEST_F(Level29Test, Level29IsLostWhenTheIslandPassesWithoutAJump) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return !level->textMain->isPlaying(); }, 8));
    test::Tap(Obj("scene/plane"));  // in the 3 s wait: nothing
    EXPECT_FALSE(level->isFlying);
    EXPECT_TRUE(level->plane->interactable);
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 12));
    EXPECT_FLOAT_EQ(IslandX(), kIslandPassedX);
    EXPECT_TRUE(level->IsEnded());  // no delay
    EXPECT_FALSE(EngineOn());
    EXPECT_TRUE(LoseScreenWithin(4));
}

// Jumping as soon as the island shows drops the parachutist into the sea: it spins away and
// shrinks, and the loss follows 1 s later. The island, touched after the water, changes nothing.
TEST_F(Level29Test, Level29IsLostByJumpingIntoTheWater) {
    auto* level = Start();
    WaitForTheIsland();
    test::Tap(Obj("scene/plane"));
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 3));
    EXPECT_FALSE(level->isFlying);
    EXPECT_FALSE(EngineOn());
    EXPECT_FALSE(level->IsEnded());
    level->fly->GetComponent<TriggerEmitter>()->OnTriggerEnter2d.Invoke(
        Obj("scene/island")->GetComponent<engine::Collider2D>());
    Seconds(1.05);
    EXPECT_NEAR(Fly()->transform()->localScale().x, 0, 1e-3);
    EXPECT_TRUE(level->HasLost());
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_FALSE(help.Result());
    EXPECT_TRUE(LoseScreenWithin(4));
}

// A fall that misses both the island and the water loses once it is out of sight instead of
// going on for ever.
TEST_F(Level29Test, Level29IsLostWhenTheParachutistLeavesTheScreen) {
    auto* level = Start();
    level->flySpeed = {-900, 0};
    WaitForTheIsland();
    test::Tap(Obj("scene/plane"));
    Seconds(0.3);
    EXPECT_FALSE(level->IsOver());
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 2));
    EXPECT_FALSE(level->isFlying);
    const auto corners = level->fly->GetWorldCorners();
    EXPECT_LT(corners[2].x, 0);
    EXPECT_TRUE(level->IsEnded());
    EXPECT_TRUE(LoseScreenWithin(4));
}

// Help during the fall ends the level with the win screen, even though the jump was too early.
TEST_F(Level29Test, Level29sHelpDuringTheFallWins) {
    auto* level = Start();
    WaitForTheIsland();
    test::Tap(Obj("scene/plane"));
    ASSERT_TRUE(level->isFlying);
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_TRUE(help.Result());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(1));
}

}  // namespace
