/*
 * Drags an axe to a hole and checks that three strikes open the way to the win, and how near the
 * axe must come to strike. Strike waits out the swing and the slide back, so the axe can be taken
 * up again for the next one.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level66/Level66.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level66Test : public test::LevelPlayTest {
protected:
    Level66* Start() {
        StartAudio();
        engine::AudioLog::Clear();
        level_ = Open<Level66>("Level66");
        Frames(2);
        return level_;
    }
    void Strike() {
        test::DragTo(Obj("axe"), Obj("hole"));
        Seconds(1.8);  // the swing, then the slide back
    }
    Level66* level_ = nullptr;
};

TEST_F(Level66Test, Level66IsWonByThreeStrikesAtTheHole) {
    auto* level = Start();
    Strike();
    EXPECT_TRUE(Shown("crack1"));
    EXPECT_FALSE(Shown("crack2"));
    Strike();
    EXPECT_TRUE(Shown("crack2"));
    EXPECT_FALSE(level->done);
    // Not done through Strike, whose 1.8 s would pass over the moment checked here: not done at
    // 0.5 s, done at 0.7 s.
    test::DragTo(Obj("axe"), Obj("hole"));
    Seconds(0.5);
    EXPECT_FALSE(level->done) << "a strike counts once its swing is over";
    Seconds(0.2);
    EXPECT_TRUE(level->done);
    EXPECT_TRUE(Shown("lightBig"));
    EXPECT_TRUE(Shown("door"));
    // The count is taken after the light has come on, so a single further bark before the win
    // screen would show.
    const int barks = engine::AudioLog::CountPlayed("dog_barking");
    EXPECT_TRUE(WinScreenWithin(5));
    EXPECT_EQ(engine::AudioLog::CountPlayed("dog_barking"), barks) << "the barking stops with the large light";
    ExpectCleanLog();
}

TEST_F(Level66Test, Level66sAxeStrikesWithinNinetyNineUnitsOnly) {
    Start();
    const engine::Vector2 hole = test::ScreenPointOf(Obj("hole"));
    engine::PointerHandle finger = test::Press(Obj("axe"));
    // The finger stays down throughout, so the strike has to start during the drag: 100 away on
    // either axis does nothing, 99 sets it off before the release.
    test::MoveTo(finger, hole + engine::Vector2{100, 0});
    test::MoveTo(finger, hole + engine::Vector2{0, -100});
    EXPECT_FALSE(Shown("holeAxe"));
    test::MoveTo(finger, hole + engine::Vector2{0, -99});
    EXPECT_TRUE(Shown("holeAxe"));
    test::Release(finger);
}

}  // namespace
