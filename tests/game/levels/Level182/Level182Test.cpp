#include <cmath>
#include <memory>

#include "engine/audio/AudioLog.h"
#include "engine/core/Clock.h"
#include "game/levels/Level182/Level182.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

constexpr double kSixtieth = 1.0 / 60;

class Level182Test : public test::OneLevelTest<Level182> {
protected:
    Level182Test() : OneLevelTest("Level182") {}
    // The chase plays on a fixed frame rate so that every run takes the same steps.
    Level182* StartAt(double frameSeconds = kSixtieth) {
        engine().SetClock(std::make_unique<engine::SimulatedClock>(frameSeconds));
        return Start();
    }
    engine::Vector3 VampAt() { return Obj("vamp")->transform()->position(); }
    float Gap() { return (Obj("liora")->transform()->position() - VampAt()).magnitude(); }
    void TakeCape() {
        test::Tap(Obj("cape"));
        Seconds(0.35);
    }
};

// Woken by the cape, he follows Liora as she is led right, crosses the target and is struck;
// from the contact on he no longer moves.
TEST_F(Level182Test, Level182IsWonByLeadingTheVampireOverTheTarget) {
    auto* level = StartAt();
    TakeCape();
    EXPECT_FALSE(Shown("cape"));
    EXPECT_TRUE(Shown("vamp/look/awake"));
    EXPECT_EQ(Obj("vamp/look")->transform()->localScale().x, -1);
    test::DragBy(Obj("liora"), {700, 0}, 60);
    ASSERT_TRUE(Until([&] { return level->over; }, 4));
    EXPECT_FALSE(level->HasLost());
    const engine::Vector3 struck = VampAt();
    Seconds(0.3);
    EXPECT_EQ(VampAt(), struck);
    ASSERT_TRUE(Until([&] { return Shown("vampDead"); }, 1));
    EXPECT_FALSE(Shown("arrow"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("crash"), 1);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Left where she stands, Liora is caught: lost at once.
TEST_F(Level182Test, Level182IsLostWhenTheVampireReachesLiora) {
    auto* level = StartAt();
    TakeCape();
    ASSERT_TRUE(Until([&] { return level->over; }, 8));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(LoseScreenWithin(4));
}

// Asleep he stays put and Liora cannot be dragged; the cape wakes him once only.
TEST_F(Level182Test, Level182BeforeTheCapeNothingMovesAndItWakesHimOnce) {
    auto* level = StartAt();
    const engine::Vector3 asleep = VampAt();
    const engine::Vector3 lioraAt = Obj("liora")->transform()->position();
    test::DragBy(Obj("liora"), {300, 0});
    Seconds(1);
    EXPECT_EQ(VampAt(), asleep);
    EXPECT_EQ(Obj("liora")->transform()->position(), lioraAt);
    test::Tap(Obj("cape"));
    test::Tap(Obj("cape"));
    Seconds(0.35);
    EXPECT_TRUE(level->capeDragged());
    EXPECT_EQ(engine::AudioLog::CountPlayed("disappearBlip"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("dorvinVampir"), 1);
}

// He closes the gap by the game time that passed, not the count of frames: in 0.5 s the same
// share at 30 and at 60 frames a second, whether or not Liora is dragged.
TEST_F(Level182Test, Level182TheVampireClosesInAtTheSamePaceAtAnyFrameRate) {
    for (double frame : {kSixtieth, 1.0 / 30}) {
        SCOPED_TRACE(frame);
        StartAt(frame);
        TakeCape();
        const float before = Gap();
        Frames(static_cast<int>(std::lround(0.5 / frame)));
        EXPECT_NEAR(Gap() / before, std::pow(0.99, 30), 1e-3);
    }
}

}  // namespace
