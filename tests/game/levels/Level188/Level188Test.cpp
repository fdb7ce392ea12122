#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "game/levels/Level188/Level188.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// A frame of 1/64 s adds up to whole seconds without rounding, so that a hold of exactly 5 s
// can be played.
constexpr double kFrame = 1.0 / 64;
constexpr int kFramesIn5s = 320;

class Level188Test : public test::OneLevelTest<Level188> {
protected:
    Level188Test() : OneLevelTest("Level188") {}
    Level188* StartExact() {
        engine().SetClock(std::make_unique<engine::SimulatedClock>(kFrame));
        return Start();
    }
    // Dovir pressed and let go `frames` frames later: the press's frame and the release's are
    // that many frames of game time apart.
    void HoldDovir(int frames) {
        auto finger = test::Press(Obj("dovir"));
        Frames(frames - 1);
        test::Release(finger);
    }
};

// The lasso spins faster the longer the hold; past 5 s the speed marks show and the turn stops
// growing. Let go just after 5 s, it catches Dorvin, who stops flying, and the win stands.
TEST_F(Level188Test, Level188IsWonByHoldingDovirMoreThanFiveSeconds) {
    auto* level = StartExact();
    auto finger = test::Press(Obj("dovir"));
    EXPECT_TRUE(level->ipAtma->isPlaying());
    Frames(2 * 64);
    EXPECT_NEAR(level->angle(), 20, 0.5);
    EXPECT_FALSE(Shown("ropeSpeed"));
    Frames(kFramesIn5s - 2 * 64);
    ASSERT_TRUE(Until([&] { return Shown("ropeSpeed"); }, 0.1));
    const float fastest = level->angle();
    EXPECT_GT(fastest, 50);
    EXPECT_LT(fastest, 50.5);
    test::Release(finger);
    EXPECT_FALSE(level->ipAtma->isPlaying());
    EXPECT_TRUE(Shown("ropeCatch"));
    EXPECT_TRUE(Shown("dorvinFlying/ropePiece"));
    EXPECT_TRUE(Shown("dorvinFlying/dorvinFace1"));
    EXPECT_FALSE(Shown("dovirArm"));
    EXPECT_EQ(level->angle(), fastest);
    Frames(2);
    const engine::Vector3 caught = Obj("dorvinFlying")->transform()->position();
    Seconds(0.5);
    EXPECT_EQ(Obj("dorvinFlying")->transform()->position(), caught);
    // Thrown once: a quick tap on Dovir before the win takes effect throws no short rope.
    test::Tap(Obj("dovir"));
    EXPECT_FALSE(Shown("ropeMiss"));
    EXPECT_FALSE(level->ipAtma->isPlaying());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// A hold of exactly 5 s of game time is a miss: the rope falls short and the level is lost.
TEST_F(Level188Test, Level188AHoldOfExactlyFiveSecondsLoses) {
    auto* level = StartExact();
    HoldDovir(kFramesIn5s);
    EXPECT_TRUE(Shown("ropeMiss"));
    EXPECT_FALSE(Shown("lasso"));
    EXPECT_FALSE(Shown("dovirArm"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(LoseScreenWithin(4));
}

}  // namespace
