/*
 * Plays the coconut level with simulated touches: two taps on the tree bring down the broken
 * coconut, each half dropped at the catching place becomes a cup, and a cup for each of the two
 * people stops the rain and wins. The fixture supplies the shaking and a drag probe; the tests
 * act, let game time pass and then check objects, level counters and the audio log. The waits
 * matter, since a freshly filled cup can't be dragged for a second.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level246/Level246.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// True as soon as one Stop entry for the clip is found, without counting further ones; false while
// the log holds only other entries for it, or none.
bool StoppedOnce(const char* clip) {
    for (const auto& e : engine::AudioLog::Entries())
        if (e.kind == engine::AudioLogEntry::Kind::Stop && e.clip == clip) return true;
    return false;
}

class Level246Test : public test::OneLevelTest<Level246> {
protected:
    Level246Test() : OneLevelTest("Level246") {}
    // Both taps are needed, since the first leaves the coconut whole; the pause keeps them apart.
    void ShakeDownTheCoconut() {
        test::Tap(Obj("palmTree"));
        Seconds(0.8);
        test::Tap(Obj("palmTree"));
        Seconds(1.2);
    }
    // Compares positions while the finger is still down, so a return after the release can't hide
    // a move; more than 20 units counts as moved. The closing second also lets a fresh cup become
    // draggable, which the win test needs for its next drop.
    bool Moves(engine::GameObject* item) {
        const engine::Vector3 at = item->transform()->position();
        auto pointer = test::Press(item);
        test::MoveTo(pointer, test::ScreenPointOf(item) + engine::Vector2{150, 150});
        Frames(8);
        const bool moved = (item->transform()->position() - at).magnitude() > 20;
        test::Release(pointer);
        Seconds(1);
        return moved;
    }
};

TEST_F(Level246Test, Level246IsWonByACupForEachOfTheTwo) {
    auto* level = Start();
    test::Tap(Obj("palmTree"));
    Seconds(1.2);
    EXPECT_FALSE(Shown("brokenCoconut"));
    EXPECT_TRUE(level->_t1->interactable);
    test::Tap(Obj("palmTree"));
    Seconds(1.2);
    EXPECT_FALSE(level->_t1->interactable);
    EXPECT_TRUE(Shown("brokenCoconut"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("tree_shake"), 2);
    EXPECT_EQ(engine::AudioLog::CountPlayed("coco_break"), 1);
    // Both halves inside one second: each still becomes a cup of its own.
    DropOn(Obj("brokenCoconut/halfA"), Obj("catchSpot"));
    DropOn(Obj("brokenCoconut/halfB"), Obj("catchSpot"));
    EXPECT_TRUE(Shown("cup0"));
    EXPECT_TRUE(Shown("cup1"));
    EXPECT_EQ(level->_place, 2);
    EXPECT_FALSE(Moves(Obj("cup0")));
    DropOn(Obj("cup0"), Obj("manDrinkZone"));
    EXPECT_TRUE(Shown("man/manCup"));
    EXPECT_TRUE(Shown("man/arm2"));
    EXPECT_FALSE(StoppedOnce("rain"));
    DropOn(Obj("cup1"), Obj("lioraDrinkZone"));
    EXPECT_TRUE(Shown("liora/lioraCup"));
    EXPECT_TRUE(StoppedOnce("rain"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// The halves count only at the catching place and the cups only at a person, each person
// drinking once.
TEST_F(Level246Test, Level246sAreasTakeOnlyTheirTagAndEachPersonDrinksOnce) {
    auto* level = Start();
    ShakeDownTheCoconut();
    DropOn(Obj("brokenCoconut/halfA"), Obj("manDrinkZone"));
    EXPECT_FALSE(level->_manDrinking);
    Seconds(0.6);
    DropOn(Obj("brokenCoconut/halfA"), Obj("catchSpot"));
    Seconds(1.1);
    DropOn(Obj("cup0"), Obj("catchSpot"));
    EXPECT_EQ(level->_place, 1);
    DropOn(Obj("cup0"), Obj("lioraDrinkZone"));
    EXPECT_TRUE(level->_girlDrinking);
    DropOn(Obj("brokenCoconut/halfB"), Obj("catchSpot"));
    Seconds(1.1);
    DropOn(Obj("cup1"), Obj("lioraDrinkZone"));
    // The second cup finds her served already, so it adds no step and stays in view.
    EXPECT_EQ(level->_steps, 1);
    EXPECT_TRUE(Shown("cup1"));
}

// A finger half a fingertip off a half's or a cup's middle, toward its twin, still takes that
// one: each half becomes a cup, each cup a drink.
TEST_F(Level246Test, Level246AFingerOnTheEdgeOfAHalfOrACupTakesThatOne) {
    Start();
    ShakeDownTheCoconut();
    struct Step {
        const char *item, *to, *then;
        float towardItsTwin;
    };
    // The halves come first because their cups are what the last two steps drag. The offset runs
    // along x, +60 for the first of a pair and -60 for the second, so each press lands on the side
    // facing the other.
    const Step steps[] = {{"brokenCoconut/halfA", "catchSpot", "cup0", 60},
                          {"brokenCoconut/halfB", "catchSpot", "cup1", -60},
                          {"cup0", "manDrinkZone", "man/manCup", 60},
                          {"cup1", "lioraDrinkZone", "liora/lioraCup", -60}};
    for (const Step& s : steps) {
        Seconds(1.1);  // a cup is dragged a second after it fills
        auto pointer = test::Press(test::ScreenPointOf(Obj(s.item)) + engine::Vector2{s.towardItsTwin, 0});
        test::MoveTo(pointer, Obj(s.to));
        Frames(12);
        test::Release(pointer);
        Frames(2);
        EXPECT_FALSE(Shown(s.item)) << s.item << " was not the one the finger took";
        EXPECT_TRUE(Shown(s.then)) << s.item;
    }
}

TEST_F(Level246Test, Level246sSolutionDrinksWithoutTappingTheTree) {
    auto* level = Start();
    EXPECT_TRUE(HelpAnswers(*level, 1));
    // The taps on the tree would have raised this counter.
    EXPECT_EQ(level->_count, 0);
    EXPECT_TRUE(WinScreenWithin(8));
}

}  // namespace
