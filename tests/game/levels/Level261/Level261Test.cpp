/*
 * Plays the dinner level to its win through five tasks and checks how freely they can be ordered.
 * Do turns a task into a player's gesture and then waits, so flags and objects can be checked as
 * soon as it returns. The parameterized cases feed Do different sequences, while the last two
 * tests make the gestures themselves to probe early taps and drops at the wrong area. Call has to
 * come before Door in each sequence, because the doorway ignores taps until the call has ended.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "game/levels/Level261/Level261.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

enum class Task { Meat, Call, Sleep, Door, Swap };

class Level261Test : public test::OneLevelTest<Level261> {
protected:
    Level261Test() : OneLevelTest("Level261") {}
    // Does one of the five as a player would and waits until its effects have played out.
    void Do(Task task) {
        // The waits for Call and Door outlast effects that take two seconds, with 0.2 s to spare.
        // A shorter one after Call would let a following Door tap land while the door is still
        // shut.
        switch (task) {
            case Task::Meat: DropOn(Obj("turkey"), Obj("fatherTrig")); Seconds(1.2); break;
            case Task::Call: DropOn(Obj("phone"), Obj("lioraTrig")); Seconds(2.2); break;
            case Task::Sleep: test::Swipe(Obj("dorvin"), {0, -250}); Seconds(0.7); break;
            case Task::Door: test::Tap(Obj("doorway")); Seconds(2.2); break;
            case Task::Swap: DropOn(Obj("vura"), Obj("vuraTrig")); Seconds(0.2); break;
        }
    }
};

TEST_F(Level261Test, Level261IsWonByTheFiveTasks) {
    auto* level = Start();
    Do(Task::Meat);
    EXPECT_TRUE(level->_meatDone);
    EXPECT_FALSE(Shown("turkey"));
    EXPECT_TRUE(Shown("plate"));
    EXPECT_TRUE(Shown("meatPiece2"));
    EXPECT_TRUE(Shown("fatherHappy"));
    EXPECT_TRUE(Shown("father"));
    Do(Task::Call);
    EXPECT_TRUE(Shown("knockSign"));
    EXPECT_TRUE(Shown("phoneDown"));
    EXPECT_TRUE(Shown("liora"));
    Do(Task::Swap);
    EXPECT_TRUE(Shown("vuraSwapped"));
    EXPECT_TRUE(Shown("grandpaSwapped"));
    // Swapped but without the guest, Vura is still sad; seating the guest below changes the mood.
    EXPECT_TRUE(Shown("vuraSwapped/vuraSad"));
    Do(Task::Door);
    EXPECT_TRUE(Shown("guestSeated"));
    EXPECT_TRUE(Shown("vuraSwapped/vuraHappy"));
    EXPECT_FALSE(level->IsEnding());
    Do(Task::Sleep);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

struct Order {
    std::vector<Task> tasks;
    // Becomes the suffix of the generated test's name, so it has to be unique within the suite.
    const char* name;
};

class Level261OrderTest : public Level261Test, public testing::WithParamInterface<Order> {};

// Four tasks leave the dinner waiting; the fifth, whichever it is, wins at once.
TEST_P(Level261OrderTest, Level261WinsOnTheFifthTaskInAnyOrder) {
    auto* level = Start();
    const auto& tasks = GetParam().tasks;
    // With five tasks i runs from 0 to 3 and back() is the one held out, so the list must not be
    // empty.
    for (size_t i = 0; i + 1 < tasks.size(); ++i) Do(tasks[i]);
    Seconds(1);
    EXPECT_FALSE(level->IsEnding());
    Do(tasks.back());
    EXPECT_TRUE(Shown("vuraSwapped/vuraHappy"));
    EXPECT_TRUE(WinScreenWithin(2));
}

INSTANTIATE_TEST_SUITE_P(Orders, Level261OrderTest,
                         testing::Values(Order{{Task::Swap, Task::Sleep, Task::Call, Task::Door, Task::Meat}, "MeatLast"},
                                         Order{{Task::Meat, Task::Sleep, Task::Swap, Task::Call, Task::Door}, "GuestLast"},
                                         Order{{Task::Call, Task::Door, Task::Meat, Task::Sleep, Task::Swap}, "SwapLast"},
                                         Order{{Task::Call, Task::Meat, Task::Door, Task::Swap, Task::Sleep}, "SleepLast"},
                                         Order{{Task::Sleep, Task::Call, Task::Door, Task::Swap, Task::Meat}, "TurkeyAfterAll"}),
                         [](const testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

// The door stays shut until the call has ended two seconds after the phone reached Liora; the
// guest then sits two seconds after the tap.
TEST_F(Level261Test, Level261sDoorOpensOnlyAfterTheKnock) {
    auto* level = Start();
    test::Tap(Obj("doorway"));
    Seconds(2.5);
    EXPECT_FALSE(Shown("openDoor"));
    EXPECT_FALSE(Shown("guestWalking"));
    DropOn(Obj("phone"), Obj("lioraTrig"));
    // 1.7 s falls short of the call's two seconds and the further 0.5 s makes 2.2, so the checks
    // bracket the moment the door becomes usable.
    Seconds(1.7);
    EXPECT_FALSE(level->_canOpen);
    test::Tap(Obj("doorway"));
    EXPECT_FALSE(Shown("openDoor"));
    Seconds(0.5);
    EXPECT_TRUE(level->_canOpen);
    EXPECT_EQ(engine::AudioLog::CountPlayed("door_knock"), 1);
    test::Tap(Obj("doorway"));
    EXPECT_TRUE(Shown("openDoor"));
    EXPECT_TRUE(Shown("guestWalking"));
    Seconds(1.8);
    EXPECT_FALSE(level->_sat);
    Seconds(0.4);
    EXPECT_TRUE(level->_sat);
    EXPECT_TRUE(Shown("guestSeated"));
    EXPECT_FALSE(Shown("guestWalking"));
}

// Objects of the wrong tag do nothing at an area: the phone at the father, the turkey at Liora
// and at Vura's place.
TEST_F(Level261Test, Level261sAreasTakeOnlyTheirThing) {
    auto* level = Start();
    DropOn(Obj("phone"), Obj("fatherTrig"));
    DropOn(Obj("turkey"), Obj("lioraTrig"));
    Seconds(1);
    DropOn(Obj("turkey"), Obj("vuraTrig"));
    // Longer than the call's two seconds, so a delayed effect of a wrongly accepted drop would
    // show by now.
    Seconds(2.5);
    EXPECT_TRUE(Shown("phone"));
    EXPECT_TRUE(Shown("turkey"));
    EXPECT_FALSE(level->_meatDone);
    EXPECT_FALSE(level->_called);
    EXPECT_FALSE(level->_swapped);
}

}  // namespace
