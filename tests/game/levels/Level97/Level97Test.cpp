/*
 * Taps items by number: 0, 4, 7 and 10 together win, and a wrong one, such as 5, loses even after
 * a right one.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level97/Level97.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level97Test : public test::OneLevelTest<Level97> {
protected:
    Level97Test() : OneLevelTest("Level97") {}
    void TapItem(int i) { test::Tap(Obj("Items/item" + std::to_string(i))); }
};

TEST_F(Level97Test, Level97IsWonByTappingTheRightItems) {
    auto* level = Start();
    // Four taps but only three different right items, so the repeated 0 does not stand in for the
    // missing 10.
    for (int i : {0, 4, 7, 0}) TapItem(i);  // a right item twice sounds twice
    EXPECT_FALSE(level->IsEnding());
    EXPECT_EQ(engine::AudioLog::CountPlayed("button_press"), 4);
    TapItem(10);
    EXPECT_TRUE(level->done());
    EXPECT_TRUE(level->IsEnding());
    TapItem(1);  // after the win: ignored, silent
    // The four taps above and the winning one make 5.
    EXPECT_EQ(engine::AudioLog::CountPlayed("button_press"), 5);
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

TEST_F(Level97Test, Level97IsLostByAWrongItem) {
    auto* level = Start();
    TapItem(4);
    TapItem(5);
    EXPECT_TRUE(level->HasLost());
    EXPECT_TRUE(LoseScreenWithin(3));
}

}  // namespace
