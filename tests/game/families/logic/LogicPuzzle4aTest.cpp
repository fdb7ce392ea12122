/*
 * Plays logic puzzle 10, which needs the device upside down. The turn itself drops the lid and the
 * first cookies and sets done()[0]; two taps on the jar then set done()[1] and done()[2]. Taps in
 * other orientations are ignored but lose no progress, so the sequence can be broken off and
 * resumed.
 */
#include "engine/audio/AudioLog.h"
#include "game/families/logic/LogicPuzzle4a.h"
#include "LogicPlay.h"

using namespace game;
using engine::DeviceOrientation;

namespace {

class LogicPuzzle4aTest : public test::LogicPlayTest {
protected:
    LogicPuzzle4a* Start() { return OpenPuzzle<LogicPuzzle4a>(10); }
    void TapJar() { test::Tap(Obj("jar")); }
    float Y(const char* path) { return Obj(path)->transform()->position().y; }
    void TearDown() override {
        // The orientation is static driver state that outlives the scene. Left upside down, it
        // would carry over into the next test.
        engine::InputDriver::SetOrientation(DeviceOrientation::Portrait);
        LogicPlayTest::TearDown();
    }
};

TEST_F(LogicPuzzle4aTest, IsSolvedUpsideDownByTwoTapsOnTheOpenJar) {
    WithAudio();
    auto* puzzle = Start();
    test::Turn(DeviceOrientation::PortraitUpsideDown);
    EXPECT_TRUE(puzzle->done()[0]);
    // The falls take time, so positions are compared after 0.85 s, when cookies and lid have to be
    // at their marks.
    Seconds(0.85);
    EXPECT_NEAR(Y("cookieFirst3"), Y("pos1"), 0.5);
    EXPECT_NEAR(Obj("lid")->transform()->position().x, Obj("lidPos")->transform()->position().x, 0.5);
    EXPECT_NEAR(Obj("lid")->transform()->localEulerAngles().z, 35, 0.1);
    TapJar();
    Seconds(0.85);
    EXPECT_NEAR(Y("cookie4"), Y("pos2"), 0.5);
    TapJar();
    EXPECT_TRUE(puzzle->done()[2]);
    Seconds(0.85);
    EXPECT_NEAR(Y("cookie5"), Y("pos3"), 0.5);
    // One fall sound for the turn and one for each of the two taps.
    EXPECT_EQ(engine::AudioLog::CountPlayed("cookie_fall"), 3);
    EXPECT_FALSE(CorrectMarkShown());
    // With the 0.85 s above, the mark is due within 1.55 s of the last tap.
    Seconds(0.7);
    EXPECT_TRUE(CorrectMarkShown());
    // The third working tap was the last.
    TapJar();
    EXPECT_EQ(engine::AudioLog::CountPlayed("cookie_fall"), 3);
    EXPECT_TRUE(WinScreenWithin(1.1));
    ExpectCleanLog();
}

TEST_F(LogicPuzzle4aTest, TapsWorkOnlyWhileTheDeviceIsUpsideDownAndTheLidFallsOnce) {
    WithAudio();
    auto* puzzle = Start();
    TapJar();
    TapJar();
    EXPECT_FALSE(puzzle->done()[1]);
    test::Turn(DeviceOrientation::PortraitUpsideDown);
    TapJar();
    EXPECT_TRUE(puzzle->done()[1]);
    test::Turn(DeviceOrientation::Portrait);
    EXPECT_FALSE(puzzle->isUpsideDown());
    TapJar();
    EXPECT_FALSE(puzzle->done()[2]);
    // Sideways is not enough: a tap in landscape is ignored just as in portrait.
    test::Turn(DeviceOrientation::LandscapeLeft);
    TapJar();
    EXPECT_FALSE(puzzle->done()[2]);
    test::Turn(DeviceOrientation::PortraitUpsideDown);
    // Turned over again: the lid and the first cookies do not fall again.
    EXPECT_EQ(engine::AudioLog::CountPlayed("cookie_fall"), 2);
    // Continues from the one tap counted earlier, so a single tap completes the puzzle.
    TapJar();
    EXPECT_TRUE(puzzle->done()[2]);
    EXPECT_TRUE(WinScreenWithin(3));
}

}  // namespace
