/*
 * Plays the level through once on the game's clock: the sound log gives the count of complaints,
 * and object visibility and the level's state show the result of the drop.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level177/Level177.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level177Test : public test::OneLevelTest<Level177> {
protected:
    Level177Test() : OneLevelTest("Level177") {}
};

// Vura complains twice back to back; the bag tapped open, its phone onto the cable wins.
TEST_F(Level177Test, Level177IsWonByThePhoneOnTheCable) {
    auto* level = Start();
    EXPECT_EQ(engine::AudioLog::CountPlayed("vura_complaining"), 1);
    Seconds(1.25);
    EXPECT_EQ(engine::AudioLog::CountPlayed("vura_complaining"), 2);
    test::Tap(Obj("bag"));
    EXPECT_TRUE(Shown("bagOpen"));
    test::DragTo(Obj("phone"), Obj("cable"));
    // Nothing is waited for after the drop, so the win must already stand when the drag returns.
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(Shown("phone2"));
    EXPECT_FALSE(Shown("phone"));
    EXPECT_TRUE(Shown("vura1"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("pickup"), 1);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

}  // namespace
