#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/input/InputDriver.h"
#include "game/levels/Level152/Level152.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level152Test : public test::OneLevelTest<Level152> {
protected:
    Level152Test() : OneLevelTest("Level152") {}
    // Down below the board, across under the spot and straight up into it, so that the ball
    // meets no other spot on the way.
    void Put(int ball, const std::string& spot) {
        const engine::Vector2 from = test::ScreenPointOf(Obj("yellow" + std::to_string(ball)));
        const engine::Vector2 to = test::ScreenPointOf(Obj("board/" + spot));
        const float below = test::ScreenPointOf(Obj("yellow0")).y;
        const float low = std::abs(from.y - to.y) < 1 ? below : from.y;
        engine::InputDriver().DragPath({from, {from.x, low}, {to.x, low}, to}, 24);
        Frames(2);
    }
    std::string Ball(int i) { return "yellow" + std::to_string(i); }
};

TEST_F(Level152Test, Level152IsWonPhaseByPhase) {
    auto* level = Start();
    // Spot 2 belongs to the second phase: not yet.
    Put(0, "2");
    EXPECT_EQ(level->Record("2"), "");
    Put(0, "1");
    Put(1, "4");
    EXPECT_FALSE(level->phase1Done);
    Put(2, "5");
    EXPECT_TRUE(level->phase1Done);
    EXPECT_EQ(engine::AudioLog::CountPlayed("hint"), 1);

    Put(3, "2");
    Put(4, "6");
    Put(5, "8");
    Put(0, "9");  // unlocked by the finished phase
    EXPECT_TRUE(level->phase2Done);
    // 4, 5, 6 and 8 still hold their balls: the third phase wants only 10.
    EXPECT_EQ(level->Record("4"), Ball(1));
    Put(3, "10");
    EXPECT_TRUE(level->over);
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 4));
    EXPECT_FALSE(Shown("shield"));
    EXPECT_TRUE(Shown("loki/lokiFace1"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("yess"), 1);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// A second ball on a taken spot is ignored; an unlocked ball moved off a spot frees it.
TEST_F(Level152Test, Level152sSpotsKeepTheFirstBallAndFreeWhenItLeaves) {
    auto* level = Start();
    Put(0, "1");
    Put(1, "4");
    Put(2, "4");
    EXPECT_EQ(level->Record("4"), Ball(1));
    Put(2, "5");
    ASSERT_TRUE(level->phase1Done);
    Put(1, "6");
    EXPECT_EQ(level->Record("4"), "");
    EXPECT_EQ(level->Record("6"), Ball(1));
}

}  // namespace
