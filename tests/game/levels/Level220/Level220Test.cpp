#include "engine/audio/AudioLog.h"
#include "game/levels/Level220/Level220.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level220Test : public test::OneLevelTest<Level220> {
protected:
    Level220Test() : OneLevelTest("Level220") {}
    // Plugs the right hole while the mole sits in the left one, then taps it to dig.
    void DigFromTheLeft() {
        DropOn(Obj("rock"), Obj("holeRight"));
        ASSERT_TRUE(level_->holeRocked());
        EXPECT_TRUE(Shown("rockInHoleR"));
        test::Tap(Obj("moleLeft"));
        ASSERT_TRUE(Until([&] { return level_->ceilingDigged(); }, 5));
    }
};

TEST_F(Level220Test, Level220IsWonByPluggingTheHoleAndPullingTheIvy) {
    auto* level = Start();
    DigFromTheLeft();
    EXPECT_TRUE(Shown("ceilingHole"));
    EXPECT_FALSE(Shown("shortIvy"));
    EXPECT_FALSE(Shown("ceilingMole"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("crash"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("rocks_falling"), 0);
    Seconds(1.1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("rocks_falling"), 1);
    DropOn(Obj("longIvy"), Obj("ivyTarget"));
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(WinScreenWithin(2));
    ExpectCleanLog();
}

// Tapped without a plug the mole changes holes; the rock then goes into the one it left, and
// the climb from the right breaks the ceiling quietly.
TEST_F(Level220Test, Level220sMoleChangesHolesUntilOneIsPlugged) {
    auto* level = Start();
    DropOn(Obj("rock"), Obj("holeLeft"));  // the mole is in it
    EXPECT_FALSE(level->holeRocked());
    Seconds(1.1);  // the rock slides home over the mole
    test::Tap(Obj("moleLeft"));
    EXPECT_FALSE(Shown("moleLeft"));
    Seconds(1.1);
    ASSERT_TRUE(Shown("moleRight"));
    EXPECT_FALSE(Shown("moleLeft"));
    DropOn(Obj("rock"), Obj("holeLeft"));
    ASSERT_TRUE(level->holeRocked());
    test::Tap(Obj("moleRight"));
    ASSERT_TRUE(Until([&] { return level->ceilingDigged(); }, 5));
    Seconds(1.2);
    EXPECT_EQ(engine::AudioLog::CountPlayed("crash"), 0);
    EXPECT_EQ(engine::AudioLog::CountPlayed("rocks_falling"), 0);
    EXPECT_FALSE(Shown("moleLeft"));
    EXPECT_FALSE(Shown("moleRight"));
}

// Asked for while the mole is changing holes, the help waits for it and plays it all.
TEST_F(Level220Test, Level220sHelpWaitsForTheMoleAndDigs) {
    auto* level = Start();
    test::Tap(Obj("moleLeft"));
    EXPECT_TRUE(HelpAnswers(*level, 10));
    EXPECT_TRUE(level->ceilingDigged());
    EXPECT_TRUE(WinScreenWithin(4));
}

// With the ceiling already broken no mole will come up again; the help goes on to the ivy.
TEST_F(Level220Test, Level220sHelpAfterTheCeilingBrokeGoesStraightToTheIvy) {
    auto* level = Start();
    DigFromTheLeft();
    EXPECT_TRUE(HelpAnswers(*level, 1));
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
