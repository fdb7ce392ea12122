/*
 * Cracks the tree with taps and then tilts a simulated device to win, after one tilt that comes
 * too early. Start loads an audio manager first, so that the cracks can be counted in the audio
 * log. TearDown restores the input driver's acceleration, which would otherwise carry over into
 * the next test.
 */
#include "engine/audio/AudioLog.h"
#include "engine/input/InputDriver.h"
#include "game/families/tricky/LevelTricky5.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class LevelTricky5Test : public test::LevelPlayTest {
protected:
    LevelTricky5* Start() {
        EXPECT_TRUE(LoadText("Audio", R"({ "scene": "Audio", "objects": [
            { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        return Open<LevelTricky5>("LevelTricky5");
    }
    void TearDown() override {
        engine::InputDriver::SetAcceleration({0, 0, -1});
        test::LevelPlayTest::TearDown();
    }
};

TEST_F(LevelTricky5Test, IsWonByCrackingTheTreeTwiceAndTiltingTheDevice) {
    auto* level = Start();
    test::Tap(Obj("tree"));
    EXPECT_TRUE(Shown("crack1"));
    test::Tilt({-0.9f, 0, -0.4f});  // one crack is not enough
    // Flat again, so that the second crack does not meet a tilt already in force.
    test::Tilt({0, 0, -1});
    EXPECT_FALSE(level->isDone());
    test::Tap(Obj("tree"));
    EXPECT_TRUE(Shown("crack2"));
    EXPECT_FALSE(Shown("crack1"));
    test::Tap(Obj("tree"));  // later taps only shake
    // Three taps but two sounds: the third tap adds no crack.
    EXPECT_EQ(engine::AudioLog::CountPlayed("tree_crack"), 2);
    test::Tilt({-0.51f, 0, -0.86f});
    EXPECT_TRUE(level->isDone());
    EXPECT_TRUE(Shown("treeCut"));
    Seconds(2.6);
    EXPECT_TRUE(Shown("vesnaTarget"));
    EXPECT_NEAR(Obj("liora")->transform()->position().x, Obj("lioraTarget")->transform()->position().x, 0.5);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

}  // namespace
