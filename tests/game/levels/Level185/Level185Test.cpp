#include "engine/audio/AudioLog.h"
#include "game/levels/Level185/Level185.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level185Test : public test::OneLevelTest<Level185> {
protected:
    Level185Test() : OneLevelTest("Level185") {}
};

// The magnifier snaps onto the screen at the first touch, still in the finger, which lets go
// of it: it stays there and can no longer be dragged.
TEST_F(Level185Test, Level185IsWonByHoldingTheMagnifierOverTheScreen) {
    auto* level = Start();
    const engine::Vector3 screen = Obj("screen")->transform()->position();
    auto finger = test::Press(Obj("magnifier"));
    test::MoveTo(finger, engine::Vector2{screen.x + 250, screen.y - 200});
    Seconds(0.1);
    EXPECT_EQ(Obj("magnifier")->transform()->position(), screen);
    EXPECT_FALSE(level->magnifier->dragging);
    test::MoveTo(finger, engine::Vector2{100, 100});
    test::Release(finger);
    EXPECT_EQ(Obj("magnifier")->transform()->position(), screen);
    EXPECT_EQ(engine::AudioLog::CountPlayed("disappearBlip"), 1);
    test::DragBy(Obj("magnifier"), {0, -600});
    EXPECT_EQ(Obj("magnifier")->transform()->position(), screen);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Dropped elsewhere it springs back and nothing happens.
TEST_F(Level185Test, Level185AMissChangesNothing) {
    auto* level = Start();
    const engine::Vector3 home = Obj("magnifier")->transform()->position();
    test::DragBy(Obj("magnifier"), {-450, 0});
    Seconds(1.2);
    EXPECT_LT((Obj("magnifier")->transform()->position() - home).magnitude(), 1.0f);
    EXPECT_FALSE(level->IsEnding());
}

}  // namespace
