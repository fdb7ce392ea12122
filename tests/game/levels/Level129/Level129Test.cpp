#include "game/levels/Level129/Level129.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level129Test : public test::OneLevelTest<Level129> {
protected:
    Level129Test() : OneLevelTest("Level129") {}
    void PushCloudsTogether() { test::DragTo(Obj("cloudA/cloud"), Obj("cloudB/cloud")); }
};

// Both clouds darkened, then pushed together: lightning, Thor, won. A patch on a cloud already
// black stays, and clouds pushed together with one black do nothing.
TEST_F(Level129Test, Level129IsWonByDarkeningBothCloudsAndCrashingThem) {
    auto* level = Start();
    test::DragTo(Obj("black"), Obj("cloudA/cloud"));
    EXPECT_TRUE(level->done1());
    EXPECT_FALSE(Shown("black"));
    test::DragTo(Obj("black1"), Obj("cloudA/cloud"));
    EXPECT_FALSE(level->done2());
    Seconds(1.2);
    EXPECT_TRUE(Shown("black1"));
    PushCloudsTogether();
    EXPECT_FALSE(level->IsEnding());
    test::DragTo(Obj("cloudA/cloud"), engine::Vector2{250, 1500});
    test::DragTo(Obj("black1"), Obj("cloudB/cloud"));
    EXPECT_TRUE(level->done2());
    PushCloudsTogether();
    EXPECT_TRUE(Shown("thor"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
