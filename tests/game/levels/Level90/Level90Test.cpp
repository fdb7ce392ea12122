/*
 * Drags the xray over the two hidden spells with one finger that stays down from the first press
 * to the win. Each move is followed by one frame, after which the beeping and the found flags are
 * read. Coming near a spell only beeps; being over it finds it, and finding both wins.
 */
#include "engine/audio/AudioSource.h"
#include "game/levels/Level90/Level90.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level90Test : public test::OneLevelTest<Level90> {
protected:
    Level90Test() : OneLevelTest("Level90") {}
    bool Beeping() { return Obj("xray")->GetComponent<engine::AudioSource>()->isPlaying(); }
    // The shift is along x only, so its size is also the distance from the spell.
    engine::Vector2 At(const char* spell, float dx) { return test::ScreenPointOf(Obj(spell)) + engine::Vector2{dx, 0}; }
};

TEST_F(Level90Test, Level90IsWonByFindingBothSpellsWithTheXray) {
    auto* level = Start();
    EXPECT_FALSE(Beeping());
    engine::PointerHandle finger = test::Press(Obj("xray"));
    test::MoveTo(finger, At("purpleSpell", 100));  // exactly 100 away: silent
    Frames(1);
    EXPECT_FALSE(Beeping());
    test::MoveTo(finger, At("purpleSpell", 50));  // near, but not over it
    Frames(1);
    EXPECT_TRUE(Beeping());
    EXPECT_FALSE(level->done2());
    test::MoveTo(finger, At("purpleSpell", 0));
    Frames(1);
    EXPECT_TRUE(level->done2());
    EXPECT_FALSE(level->IsEnding());
    test::MoveTo(finger, At("purpleSpell", -300));
    Frames(1);
    EXPECT_FALSE(Beeping());
    // An offset of 20 still counts as over the spell, whereas 50 did not.
    test::MoveTo(finger, At("blueSpell", 20));
    Frames(1);
    EXPECT_TRUE(level->done1());
    EXPECT_TRUE(level->IsEnding());
    test::Release(finger);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
