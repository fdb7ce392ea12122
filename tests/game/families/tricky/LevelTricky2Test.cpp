/*
 * Plays the door level with taps, drags and timed waits, once to the win and once through a failed
 * try that closes the door again. Start loads an audio manager before the level, so that played
 * sounds can be counted in the audio log, and keeps the level in level_, which Help needs.
 */
#include "engine/audio/AudioLog.h"
#include "game/families/tricky/LevelTricky2.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class LevelTricky2Test : public test::LevelPlayTest {
protected:
    LevelTricky2* Start() {
        EXPECT_TRUE(LoadText("Audio", R"({ "scene": "Audio", "objects": [
            { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        level_ = Open<LevelTricky2>("LevelTricky2");
        return level_;
    }
    engine::GameObject* Door() { return Obj("door"); }
    float DoorY() { return Door()->transform()->position().y; }
    // Starts the level's own solution and runs the game until its task completes, for at most 10
    // s. The result is read only after completion; a task that takes longer fails the expectation
    // and gives false.
    bool Help() {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, 10));
        return task.IsCompleted() && task.Result();
    }
    LevelTricky2* level_ = nullptr;
};

TEST_F(LevelTricky2Test, IsWonByKnockingAndLiftingTheDoor) {
    auto* level = Start();
    EXPECT_FALSE(Get<DraggableItem>("Canvas/door")->enabled());  // not draggable before the knock
    test::Tap(Door());
    EXPECT_EQ(engine::AudioLog::CountPlayed("door_knock"), 1);
    Seconds(0.5);
    test::DragBy(Door(), {0, 120});
    Seconds(0.6);
    EXPECT_FALSE(Get<DraggableItem>("Canvas/door")->enabled());
    // The resting height is measured from doorRefPos, not from where the drag ended.
    EXPECT_FLOAT_EQ(DoorY(), Obj("doorRefPos")->transform()->position().y + LevelTricky2::LockRise);
    Seconds(2);
    EXPECT_TRUE(Shown("man"));
    EXPECT_TRUE(level->isDone());
    Seconds(0.6);
    EXPECT_TRUE(Shown("manFalling"));
    EXPECT_FALSE(Help());  // nothing left to play
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// A knock without a lift (or a lift of 50 or less) shows the man, closes the door 2 s later
// and lets the player knock again.
TEST_F(LevelTricky2Test, ADoorNotLiftedClosesAgainAndCanBeKnockedAgain) {
    auto* level = Start();
    float startY = DoorY();
    test::Tap(Door());
    // 40 is under the limit of 50, so this lift does not count and the door stays draggable.
    test::DragBy(Door(), {0, 40});
    EXPECT_TRUE(Get<DraggableItem>("Canvas/door")->enabled());
    Seconds(3);
    EXPECT_TRUE(Shown("man"));
    EXPECT_FALSE(level->isDone());
    Seconds(2.1);
    EXPECT_FALSE(Shown("man"));
    EXPECT_FALSE(Shown("doorOpen"));
    EXPECT_FALSE(Get<DraggableItem>("Canvas/door")->enabled());
    EXPECT_EQ(engine::AudioLog::CountPlayed("door_close"), 1);
    // An upper bound only: the closed door may rest anywhere up to LockRise above its start.
    EXPECT_LE(DoorY(), startY + LevelTricky2::LockRise);
    test::Tap(Door());
    // The log still holds the first knock, so the second one brings the count to 2.
    EXPECT_EQ(engine::AudioLog::CountPlayed("door_knock"), 2);
}

}  // namespace
