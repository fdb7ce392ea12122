#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/ui/Image.h"
#include "game/levels/Level187/Level187.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level187Test : public test::OneLevelTest<Level187> {
protected:
    Level187Test() : OneLevelTest("Level187") {}
    static std::vector<double> PlayTimes(const char* clip) {
        std::vector<double> times;
        for (auto& e : engine::AudioLog::Entries())
            if (e.clip == clip && e.kind == engine::AudioLogEntry::Kind::Play) times.push_back(e.time);
        return times;
    }
};

// Either lid fits either place; with both in, the tie comes open: Dorvin turns vampire and
// Vura's scream starts as his sound ends (both timed from the tap). The snoring sounds twice
// back to back at the start.
TEST_F(Level187Test, Level187IsWonByBothLidsBeforeTheTie) {
    auto* level = Start();
    DropOn(Obj("lid1"), Obj("place2"));
    DropOn(Obj("lid2"), Obj("place1"));
    EXPECT_TRUE(level->lid1Done() && level->lid2Done());
    EXPECT_EQ(Obj("place1")->GetComponent<engine::Image>()->color(), engine::Color::white());
    Seconds(1.5);
    const std::vector<double> snores = PlayTimes("horlama");
    ASSERT_EQ(snores.size(), 2u);
    EXPECT_NEAR(snores[1] - snores[0], 1.5, 0.05);
    const double tapped = engine::Time::realtimeSinceStartupAsDouble();
    test::Tap(Obj("tie"));
    EXPECT_TRUE(Shown("tieOpen"));
    EXPECT_TRUE(Shown("dorvin1"));
    EXPECT_TRUE(Shown("vura/vuraFace1"));
    Seconds(1.6);
    ASSERT_EQ(PlayTimes("vuraScream").size(), 1u);
    EXPECT_NEAR(PlayTimes("dorvinVampire")[0] - tapped, 0.2, 0.05);
    EXPECT_NEAR(PlayTimes("vuraScream")[0] - tapped, 1.4, 0.05);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// A second lid on a filled place does nothing; the tie undone with one place empty shakes and
// loses.
TEST_F(Level187Test, Level187IsLostByTheTieBeforeBothLids) {
    auto* level = Start();
    DropOn(Obj("lid1"), Obj("place1"));
    DropOn(Obj("lid2"), Obj("place1"));
    EXPECT_TRUE(Shown("lid2"));
    EXPECT_FALSE(level->lid2Done());
    test::Tap(Obj("tie"));
    EXPECT_TRUE(Shown("dovirs/dovir1"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("belt"), 1);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(LoseScreenWithin(4));
}

}  // namespace
