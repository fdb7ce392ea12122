#include "engine/audio/AudioLog.h"
#include "game/levels/Level93/Level93.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level93Test : public test::OneLevelTest<Level93> {
protected:
    Level93Test() : OneLevelTest("Level93") {}
};

// Each entry of the balcony into its mark plays the catch; the level is won once.
TEST_F(Level93Test, Level93IsWonByPushingTheBalconyOut) {
    auto* level = Start();
    test::DragBy(Obj("balcony"), {40, 0});  // not far enough
    Seconds(1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("man_scream"), 0);
    test::DragBy(Obj("balcony"), {200, 0});
    EXPECT_EQ(engine::AudioLog::CountPlayed("man_scream"), 1);
    EXPECT_TRUE(Shown("balcony/man/Falling"));
    test::DragBy(Obj("balcony"), {-250, 0});
    test::DragBy(Obj("balcony"), {250, 0});
    EXPECT_EQ(engine::AudioLog::CountPlayed("man_scream"), 2);
    Seconds(1.1);
    EXPECT_TRUE(Shown("powermanWithMan"));
    EXPECT_FALSE(Shown("powerman"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
