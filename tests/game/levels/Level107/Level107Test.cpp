/*
 * Plays level 107 to its win, and shows on the way that the spider on the projector counts only if
 * it is brought there while the light is on.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level107/Level107.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level107Test : public test::OneLevelTest<Level107> {
protected:
    Level107Test() : OneLevelTest("Level107") {}
};

TEST_F(Level107Test, Level107IsWonByProjectingTheSpiderWithTheLightOn) {
    auto* level = Start();
    // Read before the first drag, since that drag moves the spider and the later one needs a spot
    // away from the projector.
    const engine::Vector2 home = test::ScreenPointOf(Obj("spider"));
    test::DragTo(Obj("spider"), Obj("projector"));  // the light is off: nothing
    Seconds(0.5);
    EXPECT_FALSE(Shown("spiderSign"));

    test::Tap(Obj("box"));
    ASSERT_TRUE(Shown("boxOpen"));
    test::Tap(Obj("boxOpen"));
    EXPECT_TRUE(Shown("lightt"));
    EXPECT_FALSE(Shown("spiderSign"));  // the spider has to come in again
    test::DragTo(Obj("spider"), home);
    // This second arrival, now with the light on, makes the sign appear.
    test::DragTo(Obj("spider"), Obj("projector"));
    EXPECT_TRUE(Shown("spiderSign"));
    EXPECT_EQ(Obj("spider")->transform()->position(), Obj("projector")->transform()->position());
    Seconds(1.6);
    EXPECT_TRUE(Shown("spiderman"));
    Seconds(1.5);
    EXPECT_TRUE(Shown("powerman/powermanFace1"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
