/*
 * Swipes the clothes down in level 108 and follows the change of both figures to the win screen.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level108/Level108.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level108Test : public test::OneLevelTest<Level108> {
protected:
    Level108Test() : OneLevelTest("Level108") {}
};

TEST_F(Level108Test, Level108IsWonBySwipingTheClothesOff) {
    auto* level = Start();
    test::Swipe(Obj("clothes"), {0, -200});
    EXPECT_TRUE(level->done());
    EXPECT_TRUE(Shown("spiderman1"));
    test::Swipe(Obj("clothes"), {0, -200});  // a second swipe does nothing
    // Still one after two swipes, so the second did not even replay the sound.
    EXPECT_EQ(engine::AudioLog::CountPlayed("clothes"), 1);
    Seconds(0.6);
    EXPECT_TRUE(Shown("powerman1"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
