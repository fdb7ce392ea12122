#include "engine/audio/AudioLog.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/Level200/Level200.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level200Test : public test::OneLevelTest<Level200> {
protected:
    Level200Test() : OneLevelTest("Level200") {}
    engine::Vector3 At(const std::string& name) { return Obj(name)->transform()->position(); }
    // The finger glides to `to` over ten frames, as a player's would.
    static void GlideTo(const engine::PointerHandle& pointer, engine::Vector2 from, engine::Vector2 to) {
        for (int k = 1; k <= 10; ++k) test::MoveTo(pointer, from + (to - from) * (k / 10.0f));
    }
};

// The carrot picked up sets the rabbit after it; one trap alone wins nothing. Carried over the
// second line, both traps stand: the rabbit sits, the friends walk off and the level is won.
TEST_F(Level200Test, Level200IsWonByLeadingTheRabbitOverBothTrapLines) {
    auto* level = Start();
    const engine::Vector3 line0 = At("trapline0");
    const engine::Vector3 line1 = At("trapline1");
    const engine::Vector2 start = test::ScreenPointOf(Obj("carrot0"));
    auto pointer = test::Press(Obj("carrot0"));
    EXPECT_TRUE(Shown("rabbitChasing"));
    EXPECT_FALSE(Shown("rabbit"));
    const engine::Vector2 between{(line0.x + line1.x) / 2, line0.y};
    GlideTo(pointer, start, between);
    Frames(20);
    EXPECT_TRUE(Shown("trap0"));
    EXPECT_FALSE(Shown("trap1"));
    EXPECT_FALSE(level->over);
    GlideTo(pointer, between, engine::Vector2{line1.x + 200, line1.y});
    Frames(5);
    test::Release(pointer);
    ASSERT_TRUE(level->over);
    EXPECT_TRUE(Shown("rabbit"));
    EXPECT_FALSE(Shown("rabbitChasing"));
    const int blips = engine::AudioLog::CountPlayed("disappear_blip");
    test::DragBy(Obj("carrot0"), {-500, 0});
    EXPECT_GT(engine::AudioLog::CountPlayed("disappear_blip"), blips) << "a trap line still blips";
    EXPECT_TRUE(WinScreenWithin(8));
    ExpectCleanLog();
}

// A second carrot turns the chase to it without resetting the rabbit.
TEST_F(Level200Test, Level200ASecondCarrotTurnsTheChase) {
    auto* level = Start();
    test::DragBy(Obj("carrot0"), {0, 100});
    Frames(10);
    const engine::Vector3 rabbit = At("rabbitChasing");
    auto pointer = test::Press(Obj("carrot1"));
    EXPECT_EQ(level->activeCarrot.get(), Obj("carrot1")->transform());
    EXPECT_EQ(At("rabbitChasing").x, rabbit.x);
    Frames(10);
    EXPECT_LT(At("rabbitChasing").y, rabbit.y) << "hopping down to carrot 1";
    test::Release(pointer);
}

// The help waits for each trap a bounded time only: with a trap line switched off it answers
// all the same instead of holding the skip.
TEST_F(Level200Test, Level200HelpWaitsForATrapBoundedly) {
    auto* level = Start();
    Obj("trapline1")->GetComponent<TriggerEmitter>()->setEnabled(false);
    EXPECT_TRUE(HelpAnswers(*level, Level200::kTrapWaitBoundMs / 1000.0 + 8));
    EXPECT_TRUE(Shown("trap0"));
    EXPECT_FALSE(level->over);
}

}  // namespace
