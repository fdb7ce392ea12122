#include "game/levels/Level132/Level132.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level132Test : public test::OneLevelTest<Level132> {
protected:
    Level132Test() : OneLevelTest("Level132") {}
    void Sunset() {
        DropOn(Obj("sun"), Obj("sea"));
        EXPECT_TRUE(Shown("moon"));
        EXPECT_FALSE(Shown("sun"));
    }
};

// The sun dropped on a cloud stays the sun; in the sea it brings the night. The moon, rising,
// brought to the crescent's place shows the crescent, and the crescent swiped wins.
TEST_F(Level132Test, Level132IsWonByTheSunSetTheMoonPlacedAndTheCrescentSwiped) {
    Start();
    DropOn(Obj("sun"), Obj("cloud"));
    Seconds(1);
    EXPECT_TRUE(Shown("sun"));
    EXPECT_FALSE(Shown("moon"));
    Sunset();
    Seconds(1.5);
    DropOn(Obj("moon"), Obj("moonSwipeable"));
    EXPECT_FALSE(Shown("moon"));
    test::Swipe(Obj("moonSwipeable"), {300, 0});
    EXPECT_FALSE(Shown("moonSwipeable"));
    EXPECT_TRUE(Shown("fullMoonHolder/fullMoon"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// The crescent shows nothing and takes no swipe until the moon is there; the moon is not taken
// there in the first second of the night, but is when brought again afterwards.
TEST_F(Level132Test, TheMoonCountsOnlyAfterTheFirstSecondOfTheNight) {
    auto* level = Start();
    test::Swipe(Obj("moonSwipeable"), {300, 0});
    EXPECT_FALSE(Shown("fullMoonHolder"));
    Sunset();
    DropOn(Obj("moon"), Obj("moonSwipeable"));
    EXPECT_TRUE(Shown("moon"));
    DropOn(Obj("moon"), Obj("cloud"));
    Seconds(1.2);
    EXPECT_TRUE(Shown("moon"));
    DropOn(Obj("moon"), Obj("moonSwipeable"));
    EXPECT_FALSE(Shown("moon"));
    EXPECT_FALSE(level->IsEnding());
}

}  // namespace
