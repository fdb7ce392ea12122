/*
 * Plays a four-row tile crossing to a win, to a loss on each row, with taps that must be ignored,
 * and through the help. Row 0 is on the right screen and rows 1 to 3 on the left, so a pan comes
 * between the first two steps. The safe column is 0, except in the last row, where it is 1. The
 * level's count holds the rows crossed and reads -1 during a walk or after a wrong tile. Tests
 * that need their first tile tap to count call WaitForOpening after Start.
 */
#include <string>

#include "engine/audio/AudioLog.h"
#include "game/levels/Level28/Level28.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// The scene strip's anchored x: 0 shows the left screen, -1000 the right one.
constexpr float kLeftScreenX = 0, kRightScreenX = -1000;

class Level28Test : public test::LevelPlayTest {
protected:
    Level28* Start() {
        // The log is cleared after the audio manager's scene loads and before the level opens, so
        // a test that calls Start repeatedly can't read clips from an earlier attempt.
        EXPECT_TRUE(LoadText("Boot", R"({ "scene": "Boot", "objects": [
            { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        engine::AudioLog::Clear();
        level_ = Open<Level28>("Level28");
        return level_;
    }
    void WaitForOpening() {
        ASSERT_TRUE(Until([&] { return !level_->text1->isPlaying(); }, 8));
        Frames(2);
    }
    engine::GameObject* Tile(int row, int column) {
        return Obj("scene/button" + std::to_string(row) + std::to_string(column));
    }
    // Taps the tile and waits for the walk onto it.
    void Step(int row, int column) {
        test::Tap(Tile(row, column));
        Seconds(1.1);
    }
    void PanLeft() {
        test::Tap(Obj("arrowLeft"));
        Seconds(1.1);
    }
    float SceneX() { return Obj("scene")->rectTransform()->anchoredPosition().x; }
    engine::Vector3 LioraAt() { return level_->liora->position(); }
    // Gives the time of the clip's first entry, or -1 if there is none, so a clip that was played
    // twice reports its earlier time.
    static double PlayedAt(const std::string& clip) {
        for (const auto& e : engine::AudioLog::Entries())
            if (e.clip == clip) return e.time;
        return -1;
    }
    Level28* level_ = nullptr;
};

TEST_F(Level28Test, Level28IsWonByCrossingOnTheSafeTiles) {
    auto* level = Start();
    WaitForOpening();
    EXPECT_FLOAT_EQ(SceneX(), kRightScreenX);
    EXPECT_TRUE(Shown("arrowLeft"));
    Step(0, 0);
    EXPECT_EQ(level->count, 1);
    EXPECT_EQ(LioraAt(), Tile(0, 0)->transform()->position());
    PanLeft();
    EXPECT_FLOAT_EQ(SceneX(), kLeftScreenX);
    EXPECT_FALSE(level->isOnRight);
    EXPECT_TRUE(Shown("arrowRight"));
    Step(1, 0);
    EXPECT_EQ(level->count, 2);
    Step(2, 0);
    EXPECT_EQ(level->count, 3);
    test::Tap(Tile(3, 1));
    EXPECT_EQ(level->count, -1);
    test::Tap(Tile(3, 0));  // while she walks: nothing
    Seconds(1.1);
    EXPECT_EQ(level->count, 4);
    ASSERT_TRUE(Until([&] { return !Shown("scene/liora"); }, 2.5));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_EQ(LioraAt(), Obj("scene/lioraTarget")->transform()->position());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// The wrong tile of each row drops her: the crash 0.9 s after the fall, the loss 1.5 s after.
TEST_F(Level28Test, Level28IsLostOnAWrongTileOfAnyRow) {
    for (int wrongRow = 0; wrongRow < 4; ++wrongRow) {
        SCOPED_TRACE(wrongRow);
        auto* level = Start();
        WaitForOpening();
        // Walks the safe tiles before the row under test. For wrongRow 2 that is (0,0), the pan
        // and (1,0), and the tap below lands on (2,1); for wrongRow 0 nothing is walked and the
        // view stays right.
        for (int row = 0; row < wrongRow; ++row) {
            Step(row, 0);
            if (row == 0) PanLeft();
        }
        test::Tap(Tile(wrongRow, wrongRow == 3 ? 0 : 1));
        ASSERT_TRUE(Until([&] { return Shown("scene/liora/rock"); }, 1.5));
        EXPECT_EQ(level->count, -1);
        // Counted from the rock's appearance, 1.4 s is just before the loss and 1.55 s just after
        // it.
        Seconds(1.4);
        EXPECT_FALSE(level->IsEnded());
        Seconds(0.15);
        EXPECT_TRUE(level->IsEnded());
        EXPECT_TRUE(level->HasLost());
        EXPECT_NEAR(PlayedAt("crash") - PlayedAt("fall"), 0.9, 0.02);
        engine::Task<bool> help = level->GetHelp();
        ASSERT_TRUE(help.IsCompleted());
        EXPECT_FALSE(help.Result());
        EXPECT_TRUE(LoseScreenWithin(4));
    }
}

// A tap while the text types hides it and presses nothing; a tile of a later row does nothing.
TEST_F(Level28Test, Level28IgnoresTilesDuringTheTextAndOutOfTurn) {
    auto* level = Start();
    Frames(10);
    ASSERT_TRUE(level->text1->isPlaying());
    test::Tap(Tile(0, 0));
    EXPECT_FALSE(Shown("text1"));
    Seconds(4);
    EXPECT_EQ(level->count, 0);
    test::Tap(Obj("arrowLeft"));
    Seconds(1.1);
    // Row 1 is in view after the pan, but count is still 0, so it is not this row's turn.
    test::Tap(Tile(1, 0));
    Seconds(1.1);
    EXPECT_EQ(level->count, 0);
    EXPECT_FALSE(level->IsEnding());
}

// From the left screen the help pans back for row 0; four steps win and a fifth answers false.
TEST_F(Level28Test, Level28sHelpPlaysFourStepsThenAnswersFalse) {
    auto* level = Start();
    WaitForOpening();
    PanLeft();
    for (int step = 0; step < 4; ++step) {
        engine::Task<bool> help = level->GetHelp();
        ASSERT_TRUE(Until([&] { return help.IsCompleted(); }, 5));
        EXPECT_TRUE(help.Result());
        // Only the first call has to end on the right screen, since the later rows lie on the
        // left.
        if (step == 0) {
            EXPECT_FLOAT_EQ(SceneX(), kRightScreenX);
        }
        if (step < 3) {
            EXPECT_EQ(level->count, step + 1);
        }
    }
    EXPECT_EQ(level->count, 4);
    EXPECT_TRUE(level->IsEnding());
    engine::Task<bool> fifth = level->GetHelp();
    ASSERT_TRUE(fifth.IsCompleted());
    EXPECT_FALSE(fifth.Result());
}

}  // namespace
