#include "game/levels/Level127/Level127.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level127Test : public test::OneLevelTest<Level127> {
protected:
    Level127Test() : OneLevelTest("Level127") {}
};

// Bulk's jump, timed to the spider's flight, catches him; no fall follows the catch. A second
// tap in the air does nothing.
TEST_F(Level127Test, Level127IsWonByJumpingIntoTheSpidersPath) {
    auto* level = Start();
    Seconds(0.35);
    test::Tap(Obj("bulk"));
    const float airborne = Obj("bulk")->transform()->position().y;
    test::Tap(Obj("bulk"));
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 2));
    EXPECT_TRUE(Shown("bulk/bulkSpider"));
    EXPECT_GT(airborne, -300);
    Seconds(1);
    EXPECT_FALSE(level->lost());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// A jump too late: the spider reaches the wall and falls, and Bulk's touch no longer catches him.
TEST_F(Level127Test, Level127IsLostWhenTheSpiderReachesTheWall) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->lost(); }, 3));
    test::Tap(Obj("bulk"));
    EXPECT_TRUE(Until([&] { return level->HasLost(); }, 2));
    EXPECT_FALSE(Shown("bulk/bulkSpider"));
    EXPECT_TRUE(LoseScreenWithin(3));
}

}  // namespace
