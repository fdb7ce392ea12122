#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/levels/Level94/Level94.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level94Test : public test::OneLevelTest<Level94> {
protected:
    Level94Test() : OneLevelTest("Level94") {}
    float DirtAlpha() { return level_->dirthImage->color().a; }
};

// A hold of 1.4 s leaves the dirt, which comes back fully within 0.1 s; the next hold starts
// from zero, and one of 1.5 s rubs it away.
TEST_F(Level94Test, Level94sDirtGoesOnlyAfterAFullHold) {
    Start();
    test::Hold(Obj("dirth"), 1.4f);
    EXPECT_TRUE(Shown("dirth"));
    Seconds(0.15);
    EXPECT_FLOAT_EQ(DirtAlpha(), 1);
    EXPECT_FALSE(Obj("dirth")->GetComponent<engine::AudioSource>()->isPlaying());

    test::Hold(Obj("dirth"), 1.5f);
    EXPECT_FALSE(Shown("dirth"));
}

// While held the dirt fades in step with the hold and its rubbing sound plays.
TEST_F(Level94Test, Level94sDirtFadesWhileHeld) {
    Start();
    engine::PointerHandle finger = test::Press(Obj("dirth"));
    Seconds(0.75);
    EXPECT_NEAR(DirtAlpha(), 0.5f, 0.05f);
    EXPECT_TRUE(Obj("dirth")->GetComponent<engine::AudioSource>()->isPlaying());
    test::Release(finger);
}

TEST_F(Level94Test, Level94IsWonByStrikingEveryThief) {
    auto* level = Start();
    test::Tap(Obj("thief0"));  // in plain view: struck before the view is cleared
    Seconds(1.1);
    EXPECT_TRUE(Shown("thiefDead0"));
    EXPECT_FALSE(level->IsEnding());

    const engine::Vector3 van = Obj("van")->transform()->position();
    test::Swipe(Obj("van"), {-200, 0});
    EXPECT_TRUE(level->vanMoved());
    Seconds(1.1);
    EXPECT_NEAR(Obj("van")->transform()->position().x, van.x - 600, 1);
    test::Hold(Obj("dirth"), 1.6f);
    EXPECT_FALSE(Shown("dirth"));

    test::Tap(Obj("thief1"));
    test::Tap(Obj("thief2"));
    Seconds(1.1);
    EXPECT_TRUE(Shown("thiefDead1"));
    EXPECT_TRUE(Shown("thiefDead2"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
