#include "engine/audio/AudioLog.h"
#include "engine/ui/Image.h"
#include "game/levels/Level154/Level154.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// A burning minion's object name.
constexpr const char* kBurned = "burned";

class Level154Test : public test::OneLevelTest<Level154> {
protected:
    Level154Test() : OneLevelTest("Level154") {}
    // Minions 2..6 are the draggable ones; minion1 is where the lightning lands.
    void Gather(std::initializer_list<int> minions) {
        for (int i : minions) DropOn(Obj("minion" + std::to_string(i)), Obj("minion1"));
    }
    void BringTheCloud() {
        DropOn(Obj("cloud"), Obj("cloudPlace"));
        Frames(2);
    }
};

TEST_F(Level154Test, Level154IsWonWhenTheFireSpreadsThroughAllFiveGatheredMinions) {
    auto* level = Start();
    Gather({2, 3, 4, 5, 6});
    EXPECT_EQ(engine::AudioLog::CountPlayed("pickup"), 5);
    BringTheCloud();
    EXPECT_TRUE(level->over);
    EXPECT_EQ(engine::AudioLog::CountPlayed("lightning_strike"), 1);
    // The bolt grows for 0.75 s before anything burns.
    EXPECT_EQ(level->minion1->gameObject()->name(), "minion1");
    Seconds(1.2);
    EXPECT_EQ(level->minion1->gameObject()->name(), kBurned);
    // Each minion catches fire once, however long it keeps touching a burning one.
    EXPECT_EQ(engine::AudioLog::CountPlayed("disappear_blip"), 5);
    // The cloud strikes once: it no longer drags, and its place takes no second drop.
    BringTheCloud();
    EXPECT_EQ(engine::AudioLog::CountPlayed("lightning_strike"), 1);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

TEST_F(Level154Test, Level154IsLostWhenAMinionStandsApartAtTheStrike) {
    auto* level = Start();
    Gather({2, 3, 4, 5});
    BringTheCloud();
    Seconds(1.5);
    EXPECT_NE(Obj("minion6"), nullptr);  // never renamed: it touched no burning minion
    EXPECT_EQ(engine::AudioLog::CountPlayed("disappear_blip"), 4);
    EXPECT_FLOAT_EQ(level->minions[4]->gameObject()->GetComponent<engine::Image>()->color().a, 1);
    EXPECT_TRUE(LoseScreenWithin(3));
}

}  // namespace
