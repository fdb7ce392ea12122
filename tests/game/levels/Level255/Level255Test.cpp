#include "engine/audio/AudioLog.h"
#include "game/levels/Level255/Level255.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

bool OceanStopped() {
    bool stopped = false;
    for (const auto& e : engine::AudioLog::Entries())
        if (e.clip == "ocean") stopped = e.kind == engine::AudioLogEntry::Kind::Stop;
    return stopped;
}

class Level255Test : public test::OneLevelTest<Level255> {
protected:
    Level255Test() : OneLevelTest("Level255") {}
};

// The fish to Liora, Liora to the rock: the people and pirates turn a second later, the trick
// plays out, and the icon comes 6.25 s after she reached the rock.
TEST_F(Level255Test, Level255IsWonByTheFishAndTheRock) {
    auto* level = Start();
    DropOn(Obj("fish"), Obj("lioraTrig"));
    EXPECT_FALSE(Shown("fish"));
    EXPECT_TRUE(Shown("lioraWithFish"));
    EXPECT_FALSE(Shown("liora"));
    // Hold her over the rock and count from the frame she arrives.
    auto pointer = test::Press(Obj("lioraWithFish"));
    test::MoveTo(pointer, Obj("rock"));
    EXPECT_TRUE(Until([&] { return Shown("lioraOnRock"); }, 1));
    test::Release(pointer);
    EXPECT_TRUE(Shown("whistleNote"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("whistle"), 1);
    Seconds(0.9);
    EXPECT_FALSE(Shown("piratesLaughing"));
    Seconds(0.2);
    EXPECT_TRUE(Shown("piratesLaughing"));
    EXPECT_TRUE(Shown("peopleTurned"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("pirate_laugh"), 1);
    Seconds(3.2);  // 4.3 s after the arrival
    EXPECT_TRUE(Shown("lioraOnRock/fishInHand"));
    Seconds(0.4);
    EXPECT_TRUE(Shown("lioraOnRock/fishThrown"));
    EXPECT_FALSE(Shown("piratesLaughing/pirate/dizzyMark"));
    Seconds(0.75);  // 5.45 s
    EXPECT_TRUE(Shown("piratesLaughing/pirate/dizzyMark"));
    EXPECT_TRUE(Shown("piratesLaughing/pirateMate/dizzyMark"));
    EXPECT_TRUE(OceanStopped());
    Seconds(0.6);
    EXPECT_FALSE(level->IsEnded());
    EXPECT_TRUE(Until([&] { return level->IsEnded(); }, 0.4));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// The fish counts only on Liora, and the rock takes only Liora holding it.
TEST_F(Level255Test, Level255sFishAndRockTakeOnlyTheirThing) {
    auto* level = Start();
    DropOn(Obj("fish"), Obj("rock"));
    Seconds(1.5);
    EXPECT_TRUE(Shown("fish"));
    EXPECT_FALSE(Shown("lioraOnRock"));
    EXPECT_FALSE(Shown("lioraWithFish"));
    Seconds(6);
    EXPECT_FALSE(level->IsEnding());
    EXPECT_FALSE(OceanStopped());
}

}  // namespace
