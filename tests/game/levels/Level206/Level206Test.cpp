#include "engine/physics/Collider2D.h"
#include "game/levels/Level206/Level206.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level206Test : public test::OneLevelTest<Level206> {
protected:
    Level206Test() : OneLevelTest("Level206") {}
    void CutAll() {
        test::DragTo(Obj("sword"), Obj("slime"));
        Seconds(1.1);
        test::DragTo(Obj("sword"), Obj("slimeHalf1"));
        test::DragTo(Obj("sword"), Obj("slimeHalf2"));
        Seconds(0.6);  // the small slimes land from their hop
    }
};

// One cut halves the big slime (the sword is taken back), two more quarter it; the red slime
// eats the four small ones and the level is won.
TEST_F(Level206Test, Level206IsWonByCuttingAndFeedingTheFourSmallSlimes) {
    auto* level = Start();
    CutAll();
    for (int i = 1; i <= 4; ++i) ASSERT_TRUE(Shown("slimeSmall" + std::to_string(i))) << i;
    EXPECT_FALSE(Shown("slimeHalf1"));
    for (int i = 1; i <= 3; ++i) {
        DropOn(Obj("slimeSmall" + std::to_string(i)), Obj("slimeRed"));
        EXPECT_EQ(level->cnt, i);
    }
    EXPECT_FALSE(level->over);
    DropOn(Obj("slimeSmall4"), Obj("slimeRed"));
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(Shown("slimeRed2"));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// A finger half a fingertip off a small slime's middle, toward the other slime of its half,
// still takes that one (the sword laid back out of the way first).
TEST_F(Level206Test, Level206AFingerOnASmallSlimesEdgeTakesThatOne) {
    Start();
    const engine::Vector2 swordHome = test::ScreenPointOf(Obj("sword"));
    CutAll();
    test::DragTo(Obj("sword"), swordHome);
    const float towardItsTwin[] = {55, -55, 55, -55};
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "slimeSmall" + std::to_string(i);
        auto pointer = test::Press(test::ScreenPointOf(Obj(name)) + engine::Vector2{towardItsTwin[i - 1], 0});
        test::MoveTo(pointer, Obj("slimeRed"));
        Frames(12);
        test::Release(pointer);
        Frames(2);
        EXPECT_FALSE(Shown(name)) << name << " was not the one the finger took";
    }
}

// The red slime eats none but the four small slimes: the big one or a half reaching it stays.
TEST_F(Level206Test, Level206TheRedSlimeEatsOnlyTheSmallSlimes) {
    auto* level = Start();
    auto reaches = [&](const char* name) {
        level->slimeRed->OnTriggerEnter2d.Invoke(Obj(name)->GetComponent<engine::Collider2D>());
        Frames(2);
    };
    reaches("slime");
    EXPECT_TRUE(Shown("slime"));
    test::DragTo(Obj("sword"), Obj("slime"));
    ASSERT_TRUE(Shown("slimeHalf1"));
    reaches("slimeHalf1");
    EXPECT_TRUE(Shown("slimeHalf1"));
    EXPECT_EQ(level->cnt, 0);
}

// Two small slimes eaten by the player, then the help: the moves of the eaten ones are skipped
// and the other two win the level.
TEST_F(Level206Test, Level206HelpSkipsTheSlimesAlreadyEaten) {
    auto* level = Start();
    CutAll();
    DropOn(Obj("slimeSmall1"), Obj("slimeRed"));
    DropOn(Obj("slimeSmall3"), Obj("slimeRed"));
    ASSERT_EQ(level->cnt, 2);
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(Until([&] { return level->over; }, 10));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

}  // namespace
