#include "engine/input/InputDriver.h"
#include "engine/time/Time.h"
#include "game/levels/Level140/Level140.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level140Test : public test::OneLevelTest<Level140> {
protected:
    Level140Test() : OneLevelTest("Level140") {}
    // The finger holding the horn over the ship, still down.
    engine::PointerHandle HornOnShip() {
        auto finger = test::Press(Obj("zelvoHorn"));
        test::MoveTo(finger, Obj("ship"));
        Frames(12);
        return finger;
    }
};

// Held on the ship the horn shows the lines and, after more than 5 s, changes the ship.
TEST_F(Level140Test, Level140IsWonByHoldingTheHornOnTheShipForFiveSeconds) {
    auto* level = Start();
    auto finger = HornOnShip();
    EXPECT_TRUE(Shown("magicLines"));
    Seconds(4.5);
    EXPECT_FALSE(level->IsEnding());
    Seconds(1);
    EXPECT_TRUE(Shown("ship2"));
    EXPECT_FALSE(Shown("ship") || Shown("magicLines"));
    test::Release(finger);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Taken out at 4 s, the lines go; back in, the count starts from the new entry. Another thing in
// the trigger shows no lines.
TEST_F(Level140Test, AReEntryRestartsTheCount) {
    auto* level = Start();
    DropOn(Obj("bottle"), Obj("ship"));
    EXPECT_FALSE(Shown("magicLines"));
    auto finger = HornOnShip();
    Seconds(4);
    test::MoveTo(finger, test::ScreenPointOf(Obj("ship")) + engine::Vector2{0, 700});
    Frames(12);
    EXPECT_FALSE(Shown("magicLines"));
    test::MoveTo(finger, Obj("ship"));
    Frames(12);
    EXPECT_TRUE(Shown("magicLines"));
    Seconds(4);
    EXPECT_FALSE(level->IsEnding()) << "8 s in all, 4 since the new entry";
    Seconds(1.5);
    EXPECT_TRUE(level->IsEnding());
    test::Release(finger);
}

// Just over 5 s wins at the first step after it, exactly 5 s does not.
TEST_F(Level140Test, TheWinComesOnlyAfterMoreThanFiveSeconds) {
    auto* level = Start();
    auto finger = HornOnShip();
    const float entered = level->startTime;
    ASSERT_TRUE(Until([&] { return engine::Time::time() - entered >= 5; }, 6));
    EXPECT_TRUE(Until([&] { return level->IsEnding(); }, 0.1));
    EXPECT_GT(engine::Time::time() - entered, 5);
    test::Release(finger);
}

}  // namespace
