/*
 * Plays Level12 through its scene, by taps and drags or by the level's own help, up to the win
 * screen. A player's run has a fixed order: open the level, wait out the opening, tap across to
 * the second screen, then drag leaves. The level's count starts at 0, falls by one for a leaf
 * dragged off the spot and rises by one when it returns. The win needs -3 held for two seconds.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level12/Level12.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level12Test : public test::LevelPlayTest {
protected:
    // With the audio manager of the start-up scene, so that sounds reach the audio log.
    Level12* Start(bool withAudio = false) {
        if (withAudio) {
            EXPECT_TRUE(LoadText("Audio", R"({ "scene": "Audio", "objects": [
                { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        }
        auto* level = Open<Level12>("Level12");
        // Emptied after the scene has opened, so CountPlayed sees only what the test itself
        // causes.
        engine::AudioLog::Clear();
        return level;
    }
    // The right arrow's appearance marks the end of the opening; false means it did not show
    // within 6 s.
    bool OpeningOver() { return Until([&] { return Shown("arrowRight"); }, 6); }
    void ToSecondScreen() {
        test::Tap(Obj("arrowRight"));
        Seconds(1.1);
    }
    engine::Vector2 Anchored(const std::string& path) { return Obj(path)->rectTransform()->anchoredPosition(); }
    // Off the spot, to the help's place for that leaf.
    void Off(int leaf) { test::DragTo(Obj("bg/leaf" + std::to_string(leaf)), Obj("bg/leafTarget" + std::to_string(leaf))); }
    void BackOn(int leaf) { test::DragTo(Obj("bg/leaf" + std::to_string(leaf)), Obj("bg/trig")); }
    // False means either that the help declined or that time ran out; only the second also fails
    // the test here.
    bool Help(Level12* level, double seconds = 8) {
        engine::Task<bool> task = level->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
};

TEST_F(Level12Test, Level12IsWonByDraggingThreeLeavesOffTheSpot) {
    auto* level = Start();
    ASSERT_TRUE(OpeningOver());
    ToSecondScreen();
    EXPECT_EQ(Anchored("bg"), Anchored("bgPos2"));
    EXPECT_TRUE(Shown("arrowLeft"));
    EXPECT_FALSE(Shown("arrowRight"));
    for (int leaf : {3, 2, 1}) Off(leaf);
    EXPECT_EQ(level->count, -3);
    test::DragTo(Obj("bg/decoy3"), Obj("bg/trig"));  // decoys never count
    EXPECT_EQ(level->count, -3);
    // 1.5 s falls short of the two-second hold, and 0.6 s more makes 2.1 s, just past it.
    Seconds(1.5);
    EXPECT_FALSE(level->IsOver());
    Seconds(0.6);
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

TEST_F(Level12Test, Level12NeedsTheLeavesOffForTwoSecondsInARow) {
    auto* level = Start(true);
    ASSERT_TRUE(OpeningOver());
    ToSecondScreen();
    Off(3);
    EXPECT_EQ(level->count, -1);
    BackOn(3);
    EXPECT_EQ(level->count, 0);
    EXPECT_EQ(engine::AudioLog::CountPlayed("leaf_rustle"), 1);
    Seconds(2.5);
    EXPECT_FALSE(level->IsOver());

    for (int leaf : {3, 2, 1}) Off(leaf);
    Seconds(1.6);
    BackOn(1);  // before the two seconds are up
    EXPECT_EQ(level->count, -2);
    // Had the return not stopped the wait, 1.6 + 1 s would already have won. The leaves are then
    // off for 1.6 + 1.5 = 3.1 s in total, yet only an unbroken two seconds counts.
    Seconds(1);
    Off(1);
    Seconds(1.5);
    EXPECT_FALSE(level->IsOver());
    EXPECT_TRUE(Until([&] { return level->IsOver(); }, 1));
    EXPECT_TRUE(WinScreenWithin(3));
}

TEST_F(Level12Test, Level12sHelpFromTheFirstScreenPansAndMovesTheLeaves) {
    auto* level = Start();
    engine::Task<bool> early = level->GetHelp();  // asked during the opening: plays after it
    EXPECT_FALSE(early.IsCompleted());
    ASSERT_TRUE(Until([&] { return early.IsCompleted(); }, 8));
    EXPECT_TRUE(early.Result());
    EXPECT_EQ(Anchored("bg"), Anchored("bgPos2"));
    EXPECT_FALSE(Shown("arrowLeft"));
    EXPECT_FALSE(Shown("arrowRight"));
    // A second request is refused while the first one's leaves are still moving.
    EXPECT_FALSE(Help(level));
    Seconds(1.1);
    for (int leaf : {1, 2, 3})
        EXPECT_EQ(Anchored("bg/leaf" + std::to_string(leaf)), Anchored("bg/leafTarget" + std::to_string(leaf)));
    EXPECT_TRUE(WinScreenWithin(3));
}

TEST_F(Level12Test, Level12sHelpOnTheSecondScreenMovesTheLeavesAtOnce) {
    auto* level = Start();
    ASSERT_TRUE(OpeningOver());
    ToSecondScreen();
    Off(3);  // half done by the player
    engine::Task<bool> help = level->GetHelp();
    // With no opening or pan to wait for, the answer is there on return, though the leaves still
    // need about a second to arrive.
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_TRUE(help.Result());
    EXPECT_TRUE(Shown("arrowLeft"));
    Seconds(1.1);
    EXPECT_EQ(Anchored("bg/leaf1"), Anchored("bg/leafTarget1"));
    EXPECT_TRUE(WinScreenWithin(3));
}

}  // namespace
