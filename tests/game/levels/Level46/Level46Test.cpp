#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/Level46/Level46.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level46Test : public test::LevelPlayTest {
protected:
    Level46* Start() {
        level_ = Open<Level46>("Level46");
        start_ = engine::Time::timeAsDouble();
        return level_;
    }
    engine::Vector2 At(const std::string& path) { return Obj(path)->rectTransform()->anchoredPosition(); }
    engine::Vector2 Asteroid(int i) { return At("asteroid" + std::to_string(i)); }
    // Runs until `seconds` of game time after the level started.
    void UntilTime(double seconds) {
        Until([&] { return engine::Time::timeAsDouble() - start_ >= seconds; }, 30);
    }
    Level46* level_ = nullptr;
    double start_ = 0;
};

// Each asteroid sets off 2.5 x (i + 1) s after the start and flies at where she stood then;
// dragging her aside after each launch lets them all pass, and the ship takes her away.
TEST_F(Level46Test, Level46IsWonByDraggingLioraAsideAfterEachLaunch) {
    auto* level = Start();
    const float sideways[] = {350, -650, 600, -600};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(level->LaunchTime(i), 2.5f * static_cast<float>(i + 1));
        const engine::Vector2 start = Asteroid(i);
        UntilTime(level->LaunchTime(i) - 0.05);
        EXPECT_EQ(Asteroid(i), start) << "asteroid " << i << " left early";
        UntilTime(level->LaunchTime(i) + 0.1);
        EXPECT_NE(Asteroid(i), start) << "asteroid " << i << " did not leave";
        test::DragBy(Obj("liora"), {sideways[i], 0});
        ASSERT_FALSE(level->over) << "hit by asteroid " << i;
    }
    EXPECT_FLOAT_EQ(level->PickUpTime(), 15);
    UntilTime(15.1);
    EXPECT_FALSE(level->over);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

// The first asteroid finds her where she stands: she explodes, nothing flies on, and the
// asteroids not yet launched stay where they were.
TEST_F(Level46Test, Level46IsLostByStandingStill) {
    auto* level = Start();
    const engine::Vector2 third = Asteroid(2);
    ASSERT_TRUE(Until([&] { return level->over; }, 6));
    EXPECT_FALSE(Shown("liora"));
    EXPECT_FALSE(Shown("asteroid0"));
    EXPECT_TRUE(Shown("Level/explosion(Clone)"));
    const engine::Vector2 second = Asteroid(1);
    Seconds(0.5);
    EXPECT_EQ(Asteroid(1), second);
    EXPECT_EQ(Asteroid(2), third);
    EXPECT_TRUE(LoseScreenWithin(10));
}

// A hit during the ship's approach still loses, and the help answers false once it is over.
TEST_F(Level46Test, Level46AHitWhileTheShipComesLosesAndTheHelpThenAnswersFalse) {
    auto* level = Start();
    Obj("liora")->GetComponent<engine::Collider2D>()->setEnabled(false);
    Seconds(15.5);
    ASSERT_TRUE(level->IsEnding());
    level->liora->GetComponent<TriggerEmitter>()->OnTriggerEnter2d.Invoke(
        Obj("asteroid3")->GetComponent<engine::Collider2D>());
    EXPECT_TRUE(level->over);
    auto help = level->GetHelp();
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_FALSE(help.Result());
    EXPECT_TRUE(LoseScreenWithin(6));
}

}  // namespace
