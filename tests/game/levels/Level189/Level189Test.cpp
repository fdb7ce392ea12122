#include "engine/audio/AudioLog.h"
#include "game/levels/Level189/Level189.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level189Test : public test::OneLevelTest<Level189> {
protected:
    Level189Test() : OneLevelTest("Level189") {}
};

// No touch moves anything; a shake of the device shakes the scene for 1 s, then the bat falls
// for 1 s onto Dracula, who takes its place. A second shake plays no second drop.
TEST_F(Level189Test, Level189IsWonByShakingTheDevice) {
    auto* level = Start();
    test::Tap(Obj("Level/bat"));
    test::DragBy(Obj("Level/bat"), {0, -600});
    Seconds(1);
    EXPECT_FALSE(level->IsOver());
    const float high = Obj("Level/bat")->transform()->position().y;
    test::Shake();
    ASSERT_TRUE(level->IsOver());
    test::Shake();
    ASSERT_TRUE(Until([&] { return engine::AudioLog::CountPlayed("fall") > 0; }, 1.2));
    EXPECT_NEAR(Obj("Level/bat")->transform()->position().y, high, 40) << "it falls once the shake is over";
    ASSERT_TRUE(Until([&] { return Shown("Level/dracula"); }, 1.2));
    EXPECT_FALSE(Shown("Level/bat"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("fall"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("yelling"), 1);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

}  // namespace
