#include "engine/audio/AudioLog.h"
#include "engine/core/Transform.h"
#include "game/families/bonus/Bonus8.h"
#include "BonusPlay.h"

using namespace game;

namespace {

class Bonus8Test : public test::BonusPlayTest {
protected:
    // With the start-up scene's audio manager, so that the level's sounds reach the audio log.
    Bonus8* Start() {
        EXPECT_TRUE(LoadText("Audio", R"({ "scene": "Audio", "objects": [
            { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        return PlayFromEntry<Bonus8>(15);
    }
    void CloudDown() { test::Swipe(Obj("cloud1"), {0, -150}); }
    void CloudUp() { test::Swipe(Obj("cloud1"), {0, 150}); }
    // Onto the road between the car and the girl.
    void NailInTheWay() { test::DragTo(Obj("nail"), test::ScreenPointOf(Obj("car")) + engine::Vector2(300, 0)); }
};

// The storm cloud stops 2.5 s after the start; the car leaves 4 s later and needs 2 s.
TEST_F(Bonus8Test, IsWonByShieldingTheGirlAndBurstingTheTyre) {
    auto* level = Start();
    ASSERT_NE(level, nullptr);
    CloudDown();
    EXPECT_EQ(level->cloudPlace(), 1);
    Seconds(2.6);
    EXPECT_FALSE(Shown("lightningBetty"));
    NailInTheWay();
    Seconds(4);
    EXPECT_TRUE(Until([&] { return Shown("car/burstTyre"); }, 3));
    EXPECT_TRUE(Shown("bettyNormal"));
    EXPECT_FALSE(Shown("betty"));
    EXPECT_FALSE(level->hasCarCrashed());
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_TRUE(WinScreenWithin(4));
    Frames(2);
    EXPECT_TRUE(HasFlag(bonus::PlayedFlag("Bonus8")));
    ExpectCleanLog();
}

// A second swipe down is ignored; swiping back up before the storm cloud stops brings the
// lightning, and 1.5 s later the storm starts over.
TEST_F(Bonus8Test, TheCloudSwipedBackLetsTheLightningStrike) {
    auto* level = Start();
    CloudDown();
    Seconds(1.1);
    CloudDown();
    EXPECT_EQ(level->cloudPlace(), 1);
    CloudUp();
    EXPECT_EQ(level->cloudPlace(), 0);
    ASSERT_TRUE(Until([&] { return Shown("lightningBetty"); }, 2));
    EXPECT_TRUE(WrongMarkShown());
    Seconds(1.6);
    EXPECT_FALSE(Shown("lightningBetty"));
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_EQ(ActiveScene(), "Bonus8");
}

// Swiped down during the lightning's 1.5 s, the cloud is still on its way at the reset: the
// reset puts it back at its start with its swipe working, so it can shield the girl again.
TEST_F(Bonus8Test, ACloudOnItsWayAtTheResetStartsOverToo) {
    auto* level = Start();
    engine::Vector3 start = Obj("cloud1")->transform()->position();
    ASSERT_TRUE(Until([&] { return Shown("lightningBetty"); }, 3));
    Seconds(1);
    CloudDown();
    Seconds(0.6);
    EXPECT_EQ(level->cloudPlace(), 0);
    Seconds(1);
    EXPECT_LT((Obj("cloud1")->transform()->position() - start).magnitude(), 0.5);
    CloudDown();
    EXPECT_EQ(level->cloudPlace(), 1);
    Seconds(2.5);
    EXPECT_FALSE(Shown("lightningBetty"));
}

// Without the nail the car runs the girl down and everything starts over; once it has, the
// nail's contacts count for nothing until the reset.
TEST_F(Bonus8Test, TheCarRunsTheGirlDownWithoutTheNail) {
    auto* level = Start();
    CloudDown();
    ASSERT_TRUE(Until([&] { return level->hasCarCrashed(); }, 9));
    EXPECT_TRUE(WrongMarkShown());
    test::DragTo(Obj("nail"), Obj("car"));
    EXPECT_FALSE(Shown("car/burstTyre"));
    Seconds(1.6);
    EXPECT_FALSE(level->hasCarCrashed());
    EXPECT_FALSE(WrongMarkShown());
    EXPECT_TRUE(Shown("betty"));
    EXPECT_NEAR(Obj("betty")->transform()->eulerAngles().z, 0, 0.1);
}

// The nail wins on touching the car before it sets off; the win is told once however often
// the nail touches the car again.
TEST_F(Bonus8Test, TheNailWinsOnTheWaitingCarOnce) {
    Start();
    CloudDown();
    Seconds(2.6);
    auto nail = test::Press(Obj("nail"));
    test::MoveTo(nail, Obj("car"));
    Frames(2);
    EXPECT_TRUE(Shown("car/burstTyre"));
    test::MoveTo(nail, test::ScreenPointOf(Obj("car")) + engine::Vector2(0, 400));
    Frames(2);
    test::MoveTo(nail, Obj("car"));
    Frames(2);
    test::Release(nail);
    EXPECT_EQ(engine::AudioLog::CountPlayed("tyre_burst"), 1);
    EXPECT_TRUE(WinScreenWithin(4));
}

TEST_F(Bonus8Test, TheHelpButtonSkipsIt) {
    Start();
    Help();
    EXPECT_TRUE(ScreenWithin("Level909", 2)) << ActiveScene();
    EXPECT_TRUE(HasFlag(bonus::SkippedFlag("Bonus8")));
}

}  // namespace
