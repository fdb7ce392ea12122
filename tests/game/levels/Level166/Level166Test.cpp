/*
 * Checks that Level166 needs both pillows: each of the first two wardrobe taps lets one fall, and
 * each pillow dropped on the zone changes how Dorvin is shown. Between the two drops the level
 * must neither show a win nor start to end.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level166/Level166.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level166Test : public test::OneLevelTest<Level166> {
protected:
    Level166Test() : OneLevelTest("Level166") {}
    void TapWardrobe() {
        test::Tap(Obj("wardrobe"));
        Seconds(0.6);
    }
};

TEST_F(Level166Test, Level166IsWonByTwoPillowsFromTheWardrobeOntoDorvin) {
    auto* level = Start();
    // Long enough for all three snores and Liora's one sound, which play without any input.
    Seconds(4);
    EXPECT_EQ(engine::AudioLog::CountPlayed("snore"), 3);
    EXPECT_EQ(engine::AudioLog::CountPlayed("liora_no_no"), 1);
    TapWardrobe();
    EXPECT_TRUE(Shown("fallsFirst/pillow"));
    EXPECT_FALSE(Shown("fallsSecond/pillow"));
    DropOn(Obj("fallsFirst/pillow"), Obj("pillowZone"));
    EXPECT_FALSE(Shown("fallsFirst/pillow"));
    EXPECT_TRUE(Shown("dorvinOnePillow"));
    // One pillow is not enough, however long the player waits.
    EXPECT_FALSE(WinScreenWithin(3));
    EXPECT_FALSE(level->IsEnding());
    TapWardrobe();
    // A third tap neither shakes the wardrobe nor plays its sound.
    TapWardrobe();
    // Counts the two taps that worked; a sound from the third would make it 3.
    EXPECT_EQ(engine::AudioLog::CountPlayed("door_forced"), 2);
    DropOn(Obj("fallsSecond/pillow"), Obj("pillowZone"));
    EXPECT_TRUE(Shown("dorvinTwoPillows"));
    EXPECT_TRUE(Shown("liora/faceHappy"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
