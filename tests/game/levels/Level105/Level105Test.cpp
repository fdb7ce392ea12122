/*
 * Walks level 105 through its one winning order: the sun is dragged down, the cloud that then
 * appears is dragged up, and a tap on it brings rain, a rainbow and the changed characters.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level105/Level105.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level105Test : public test::OneLevelTest<Level105> {
protected:
    Level105Test() : OneLevelTest("Level105") {}
};

TEST_F(Level105Test, Level105IsWonBySettingTheSunAndRaisingTheCloud) {
    auto* level = Start();
    test::DragTo(Obj("sun"), test::ScreenPointOf(Obj("sun")) + engine::Vector2{0, -900});
    ASSERT_TRUE(level->sunDown());
    EXPECT_TRUE(Shown("heat"));
    // 1.9 s and then 2.1 s after the sun is down, on either side of the moment the cloud replaces
    // the heat.
    Seconds(1.9);
    EXPECT_FALSE(Shown("cloud"));
    Seconds(0.2);
    ASSERT_TRUE(Shown("cloud"));
    EXPECT_FALSE(Shown("heat"));

    test::Tap(Obj("cloud"));  // not raised yet: nothing
    Seconds(1);
    EXPECT_FALSE(Shown("rain"));
    test::DragBy(Obj("cloud"), {0, 500});
    ASSERT_TRUE(level->done());
    // An exact match: the cloud rests on cloudLastPos, not merely 500 higher.
    EXPECT_EQ(Obj("cloud")->transform()->position(), Obj("cloudLastPos")->transform()->position());
    test::Tap(Obj("cloud"));
    Seconds(0.7);
    EXPECT_TRUE(Shown("rain"));
    Seconds(1);
    EXPECT_TRUE(Shown("rainbow"));
    Seconds(1);
    EXPECT_TRUE(Shown("lioraFace1"));
    EXPECT_TRUE(Shown("vura1"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
