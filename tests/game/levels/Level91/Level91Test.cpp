/*
 * Moves the wand between the two spells, changing its gem by taps on the wand's own button. A
 * spell goes only when the wand is dropped on it with the matching gem: gem 5 for purple, gem 4
 * for blue.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level91/Level91.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level91Test : public test::OneLevelTest<Level91> {
protected:
    Level91Test() : OneLevelTest("Level91") {}
    void NextGem(int times = 1) {
        for (int i = 0; i < times; ++i) test::Tap(Obj("wand/wandBtn"));
    }
    bool GemShown(int i) { return Shown("wand/Gems/gem" + std::to_string(i)); }
};

TEST_F(Level91Test, Level91IsWonByTheRightGemForEachSpell) {
    auto* level = Start();
    test::DragTo(Obj("wand"), Obj("purpleSpell"));  // gem 0: the spell stays
    EXPECT_FALSE(level->done2());
    EXPECT_TRUE(Shown("purpleSpell"));

    // The wand is parked away from the spells while its gem is changed.
    test::DragTo(Obj("wand"), engine::Vector2{540, 500});
    NextGem(5);
    EXPECT_TRUE(GemShown(5));
    test::DragTo(Obj("wand"), Obj("purpleSpell"));
    EXPECT_TRUE(level->done2());
    EXPECT_FALSE(Shown("purpleSpell"));
    EXPECT_FALSE(level->IsEnding());

    NextGem();  // after the last gem, the first again
    EXPECT_TRUE(GemShown(0));
    NextGem(4);
    test::DragTo(Obj("wand"), Obj("blueSpell"));
    EXPECT_TRUE(level->done1());
    // One blip for each spell removed; the first drop, with the wrong gem, added none.
    EXPECT_EQ(engine::AudioLog::CountPlayed("blip"), 2);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
