/*
 * Plays the level from its opening to the third fix, by hand, with help, and with help asked for
 * at an awkward moment. Most tests wait for the opening to end, tap the three things into the bar,
 * then drag each item to its place on the machine. The fan counts as soon as it is dropped, while
 * glue and fuel count only when their action ends, which is why the tests wait on the count. The
 * last test instead taps during the opening to see when the bubble goes away.
 */
#include "engine/audio/AudioSource.h"
#include "game/levels/Level9/Level9.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level9Test : public test::LevelPlayTest {
protected:
    Level9* Start() {
        level_ = Open<Level9>("Level9");
        return level_;
    }
    // Starts the level and waits up to 15 s for the opening to finish. It uses EXPECT because the
    // ASSERT macros return without a value and so cannot stand in a function that returns one;
    // after a failure the caller still gets the level and goes on.
    Level9* Played() {
        Start();
        EXPECT_TRUE(Until([&] { return level_->isPlayed(); }, 15));
        return level_;
    }
    // Items move into the bar's slots, so they are reached through the level's fields.
    engine::GameObject* FuelItem() { return level_->fuelDraggable->gameObject(); }
    engine::GameObject* GlueItem() { return level_->glueDraggable->gameObject(); }
    engine::GameObject* FanItem() { return level_->fanDraggable->gameObject(); }
    void TakeAll() {
        for (const char* thing : {"fuel", "glue", "fan"}) test::Tap(Obj(thing));
    }
    void FitFan() { test::DragTo(FanItem(), Obj("fanSnapped")); }
    void PourFuel() { test::DragTo(FuelItem(), Obj("fuelTrig")); }
    void Glue() { test::DragTo(GlueItem(), Obj("glueTrig")); }
    // Runs the help to its end and gives its answer. The result is read only from a completed
    // task, so a help that overruns the limit fails the expectation and also comes back as false.
    bool Help(double seconds = 10) {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    enum class Fix { Fan, Fuel, Glue };
    void Do(Fix fix) {
        if (fix == Fix::Fan) FitFan();
        if (fix == Fix::Fuel) PourFuel();
        if (fix == Fix::Glue) Glue();
    }
    // Asks for help while the third fix is started but not yet counted. The last fix must be Glue
    // or Fuel: the fan would take the count from 2 to 3 at once and fail the check before the
    // help. The first two may come in any order, since the wait for 2 covers a slow one. The
    // closing check on 3 shows that the last fix was counted once.
    void ExpectNoHelpDuringTheLastFix(Fix first, Fix second, Fix last) {
        auto* level = Played();
        TakeAll();
        Do(first);
        Do(second);
        ASSERT_TRUE(Until([&] { return level->count() == 2; }, 3));
        Do(last);
        ASSERT_EQ(level->count(), 2);
        EXPECT_FALSE(Help());
        ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 3));
        EXPECT_EQ(level->count(), 3);
    }
    Level9* level_ = nullptr;
};

TEST_F(Level9Test, Level9IsWonByTakingTheThreeThingsAndFixingTheMachine) {
    auto* level = Played();
    TakeAll();
    EXPECT_TRUE(level->isFuelTaken() && level->isGlueTaken() && level->isFanTaken());
    EXPECT_FALSE(Shown("fuel") || Shown("glue") || Shown("fan"));
    // The things have left the scene, and the items standing for them are now active in the bar.
    EXPECT_TRUE(FuelItem()->activeInHierarchy() && GlueItem()->activeInHierarchy() && FanItem()->activeInHierarchy());

    // Dropped anywhere else, an item goes back to the bar.
    test::DragTo(GlueItem(), Obj("fanSnapped"));
    // Lets the glue return to the bar before it is dragged again.
    Seconds(1.1);
    EXPECT_FALSE(level->isGlueUsed());
    EXPECT_EQ(level->count(), 0);

    Glue();
    EXPECT_TRUE(level->isGlueUsing());
    EXPECT_TRUE(Shown("glue2"));
    EXPECT_TRUE(Get<engine::AudioSource>("Canvas/glueAudio")->isPlaying());
    ASSERT_TRUE(Until([&] { return level->count() == 1; }, 3));
    EXPECT_FALSE(level->isGlueUsing());
    EXPECT_TRUE(Shown("fix1") && Shown("fix2") && Shown("fix3"));
    EXPECT_FALSE(GlueItem()->activeInHierarchy());

    FitFan();
    // No wait is needed here, unlike after the glue and the fuel.
    EXPECT_EQ(level->count(), 2);
    EXPECT_TRUE(Get<engine::Image>("Canvas/fanSnapped")->enabled());
    EXPECT_FALSE(level->IsEnding());

    PourFuel();
    // The fuel is marked used as soon as it is dropped, yet the count reaches 3 only when the pour
    // is over.
    EXPECT_TRUE(level->isFuelUsed());
    EXPECT_TRUE(Shown("fuel2"));
    EXPECT_TRUE(Get<engine::AudioSource>("Canvas/fuelAudio")->isPlaying());
    ASSERT_TRUE(Until([&] { return level->count() == 3; }, 3));
    EXPECT_FALSE(Shown("fuel2"));
    EXPECT_TRUE(Shown("fuelHole2"));
    EXPECT_TRUE(Shown("guy/face2"));
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

// The help takes and fixes only what is left; whichever fix is counted third wins.
TEST_F(Level9Test, Level9sHelpPlaysTheFixesLeftAfterTheOnesDoneByHand) {
    auto* level = Played();
    TakeAll();
    FitFan();
    PourFuel();
    ASSERT_TRUE(Until([&] { return level->count() == 2; }, 3));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isGlueUsed());
    EXPECT_EQ(level->count(), 3);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Help());
}

// A fix under way is the last one: the help has nothing to add, and no fix is counted twice.
TEST_F(Level9Test, Level9sHelpAnswersFalseDuringTheLastGluing) {
    ExpectNoHelpDuringTheLastFix(Fix::Fan, Fix::Fuel, Fix::Glue);
}

TEST_F(Level9Test, Level9sHelpAnswersFalseDuringTheLastPour) {
    ExpectNoHelpDuringTheLastFix(Fix::Glue, Fix::Fan, Fix::Fuel);
}

TEST_F(Level9Test, Level9HidesLiorasBubbleAtTheFirstPressAfterTheOpening) {
    auto* level = Start();
    const engine::Vector2 empty(540, 1500);
    test::Tap(empty);  // during the first bubble
    ASSERT_TRUE(Until([&] { return Shown("text1"); }, 10));
    test::Tap(empty);  // while Liora's bubble types
    EXPECT_TRUE(Shown("text1"));
    // The tap made while the bubble was typing is not remembered: the bubble is still there when
    // the opening ends, and only a new tap hides it.
    ASSERT_TRUE(Until([&] { return level->isPlayed(); }, 10));
    EXPECT_TRUE(Shown("text1"));
    test::Tap(empty);
    EXPECT_FALSE(Shown("text1"));
}

}  // namespace
