#include "engine/audio/AudioLog.h"
#include "game/levels/Level180/Level180.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level180Test : public test::OneLevelTest<Level180> {
protected:
    Level180Test() : OneLevelTest("Level180") {}
};

// The two right bulbs, revealed and fed in either order, win; a button pressed again does nothing.
TEST_F(Level180Test, Level180IsWonByFeedingTheTwoRightBulbs) {
    auto* level = Start();
    test::Tap(Obj("button1"));
    test::Tap(Obj("button1"));
    test::Tap(Obj("button0"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("hint"), 2);
    test::DragTo(Obj("bulbLiora"), Obj("brain"));
    test::DragTo(Obj("bulbDovir"), Obj("brain"));
    EXPECT_EQ(level->bulbCnt(), 2);
    EXPECT_FALSE(level->IsOver());
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 1.5));
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// The wrong bulb loses; a right one after it still counts, but no win follows.
TEST_F(Level180Test, Level180IsLostByTheWrongBulb) {
    auto* level = Start();
    test::Tap(Obj("button2"));
    test::DragTo(Obj("bulbRotten"), Obj("brain"));
    EXPECT_TRUE(level->IsOver());
    test::Tap(Obj("button0"));
    test::DragTo(Obj("bulbDovir"), Obj("brain"));
    EXPECT_EQ(level->bulbCnt(), 1);
    EXPECT_TRUE(LoseScreenWithin(4));
}

}  // namespace
