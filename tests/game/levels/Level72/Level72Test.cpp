/*
 * Checks that the outcome depends on what Loki has in mind when he gets the wand. A tap on his
 * head shows the thought, the axe laid over its frog changes it, and handing over the wand makes
 * him cast. The wand is refused until the thought shows, but the axe may come before it.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level72/Level72.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level72Test : public test::LevelPlayTest {
protected:
    Level72* Start() {
        StartAudio();
        // Cleared before the scene opens, so that the snore count covers the level from its first
        // frame.
        engine::AudioLog::Clear();
        level_ = Open<Level72>("Level72");
        Frames(2);
        return level_;
    }
    void CoverTheFrog() {
        test::DragTo(Obj("axe"), test::ScreenPointOf(level_->thoughtFrog->gameObject()));
        // The bubble around the frog may still be hidden, which would make Shown false anyway.
        // activeSelf reads the frog's own flag, so it proves that the axe hid it.
        EXPECT_FALSE(level_->thoughtFrog->gameObject()->activeSelf());
    }
    void HandOverTheWand() { test::DragTo(Obj("wand"), Obj("loki/hand")); }
    Level72* level_ = nullptr;
};

TEST_F(Level72Test, Level72IsWonByChangingLokisThoughtBeforeHeCasts) {
    auto* level = Start();
    HandOverTheWand();  // before his thought shows: he does not take it
    EXPECT_TRUE(Shown("wand"));
    EXPECT_TRUE(level->wand->enabled());
    Seconds(1.1);
    test::Tap(Obj("loki/head"));
    EXPECT_TRUE(Shown("thought"));
    CoverTheFrog();
    HandOverTheWand();
    EXPECT_TRUE(Shown("lokiWand"));
    EXPECT_FALSE(Shown("wand"));
    Seconds(1.1);
    EXPECT_TRUE(Shown("thor"));
    EXPECT_FALSE(Shown("horse"));
    EXPECT_TRUE(WinScreenWithin(4));
    EXPECT_EQ(engine::AudioLog::CountPlayed("snore"), 3);
    ExpectCleanLog();
}

// The axe laid over the frog before the bubble shows still counts once it shows.
TEST_F(Level72Test, Level72CountsTheAxeLaidBeforeTheThoughtShows) {
    auto* level = Start();
    CoverTheFrog();
    test::Tap(Obj("loki/head"));
    HandOverTheWand();
    Seconds(1.1);
    EXPECT_TRUE(Shown("thor"));
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(4));
}

TEST_F(Level72Test, Level72IsLostWhenLokiCastsWithTheFrogInMind) {
    auto* level = Start();
    test::Tap(Obj("loki/head"));
    HandOverTheWand();
    Seconds(1.1);
    EXPECT_TRUE(Shown("frog"));
    EXPECT_FALSE(Shown("horse"));
    // The frog appears first; the loss is checked 2.2 s after the handover.
    Seconds(1.1);
    EXPECT_TRUE(level->HasLost());
    EXPECT_TRUE(LoseScreenWithin(4));
}

}  // namespace
