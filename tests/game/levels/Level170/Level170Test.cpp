#include "engine/io/Application.h"
#include "game/levels/Level170/Level170.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level170Test : public test::OneLevelTest<Level170> {
protected:
    Level170Test() : OneLevelTest("Level170") {}
    void TearDown() override {
        engine::Screen::SetResolution(1080, 1920);
        OneLevelTest::TearDown();
    }
    // Drags a staircase to the right edge, out of Dracula's straight way.
    void DragAside(const char* stairs) {
        test::DragTo(Obj(stairs), engine::Vector2{test::ScreenPointOf(Obj("stXPos")).x, test::ScreenPointOf(Obj(stairs)).y});
    }
    bool Draggable(const char* stairs) { return Obj(stairs)->GetComponent<DraggableItem>()->enabled(); }
};

// Both staircases dragged aside: Dracula's way is longer than the elevator's 6 s.
TEST_F(Level170Test, Level170IsWonByDraggingTheStaircasesAside) {
    auto* level = Start();
    DragAside("stairs1");
    DragAside("stairs2");
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 8));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Either staircase alone only moves Dracula's way aside; he still reaches the stop first.
TEST_F(Level170Test, Level170IsLostWithOnlyOneStaircaseMoved) {
    for (const char* stairs : {"stairs1", "stairs2"}) {
        SCOPED_TRACE(stairs);
        auto* level = Start();
        DragAside(stairs);
        ASSERT_TRUE(Until([&] { return level->IsOver(); }, 8));
        EXPECT_TRUE(LoseScreenWithin(4));
    }
}

// Left in place, the staircases let Dracula reach the stop first; on a staircase he stands on,
// it can no longer be dragged. He starts a good walk before it, so a second into his walk (he
// sets off at 1.8 s) it can still be dragged.
TEST_F(Level170Test, Level170IsLostWhenDraculaArrivesFirst) {
    auto* level = Start();
    Seconds(2.8);
    EXPECT_TRUE(Draggable("stairs1"));
    ASSERT_TRUE(Until([&] { return !Draggable("stairs1"); }, 5));
    const engine::Vector3 stairs = Obj("stairs1")->transform()->position();
    DragAside("stairs1");
    EXPECT_EQ(Obj("stairs1")->transform()->position(), stairs);
    EXPECT_TRUE(Draggable("stairs2"));
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 6));
    EXPECT_TRUE(LoseScreenWithin(4));
}

// Dracula's speed by the screen's pixel count, at and around each threshold.
TEST_F(Level170Test, Level170sSpeedFollowsTheScreenSize) {
    struct Case {
        int width, height;
        float speed;
    } cases[] = {{2000, 1500, 240}, {2001, 1500, 300}, {1501, 1500, 240}, {1500, 1500, 200},
                 {2000, 1000, 150}, {2001, 1000, 200}, {1080, 1920, 200}, {720, 1280, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::Screen::SetResolution(c.width, c.height);
        auto* level = Start();
        Seconds(2);
        EXPECT_EQ(level->speed, c.speed);
    }
}

}  // namespace
