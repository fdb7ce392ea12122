#include "engine/input/InputDriver.h"
#include "game/levels/Level89/Level89.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level89Test : public test::OneLevelTest<Level89> {
protected:
    Level89Test() : OneLevelTest("Level89") {}
    Level89* Start() {
        test::Tilt({0, 0, -1});
        return OneLevelTest::Start();
    }
};

// A jolt well past 3 g from the filtered value starts the 3 s rattle; the win follows 1 s
// after it, about 4 s after the jolt.
TEST_F(Level89Test, Level89IsWonByShakingTheDevice) {
    auto* level = Start();
    const float cageX = Obj("cage")->transform()->position().x;
    test::Shake();
    ASSERT_TRUE(level->done());
    Seconds(1.5);
    EXPECT_TRUE(Shown("cage/drac0"));
    test::Shake();  // a second jolt neither restarts nor lengthens the rattle
    Seconds(1.6);
    EXPECT_TRUE(Shown("cage/drac1"));
    EXPECT_FALSE(Shown("glows"));
    EXPECT_FLOAT_EQ(Obj("cage")->transform()->position().x, cageX);
    EXPECT_FALSE(level->IsEnded());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// The test is "squared deviation at least 9": a single frame's reading against the filter
// that has moved 1/300 of the way toward it.
TEST_F(Level89Test, Level89sJoltThreshold) {
    struct Case {
        float jolt;
        bool starts;
    };
    for (Case c : {Case{3.0f * 300 / 299 + 0.001f, true}, Case{3.0f * 300 / 299 - 0.01f, false}}) {
        SCOPED_TRACE(c.jolt);
        auto* level = Start();
        test::Tilt({c.jolt, 0, -1});
        EXPECT_EQ(level->done(), c.starts);
        test::Tilt({0, 0, -1});
    }
}

// Turning the device slowly, even by a full g, keeps the filtered value close behind.
TEST_F(Level89Test, Level89sSlowTiltNeverTriggers) {
    auto* level = Start();
    for (int i = 1; i <= 600; ++i) test::Tilt({i / 600.0f * 2, 0, -1 + i / 600.0f});
    Seconds(5);
    EXPECT_FALSE(level->done());
    EXPECT_FALSE(level->IsEnding());
}

}  // namespace
