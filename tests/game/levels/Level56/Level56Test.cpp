#include "engine/tween/Tweens.h"
#include "game/levels/Level56/Level56.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level56Test : public test::OneLevelTest<Level56> {
protected:
    Level56Test() : OneLevelTest("Level56") {}
    // Skips the cut-scene and waits until she runs.
    void SkipToTheRun() {
        test::Tap(Obj("cutscene/SkipButton"));
        ASSERT_TRUE(Until([&] { return level_->goneToGame && Shown("Mask/text6"); }, 5));
        test::Tap(Obj("Mask/btn"));  // during the opening text of the run: nothing
        EXPECT_FALSE(level_->isJumping);
        ASSERT_TRUE(Until([&] { return level_->gameStarted; }, 10));
    }
    // Where a floor piece's end (in the course's own coordinates) now stands beside her.
    float Ahead(float courseX) {
        return courseX + level_->content->anchoredPosition().x - level_->liora2->anchoredPosition().x;
    }
};

// A jump each time a gap comes up. Between the two touching pieces she stands in both for a
// moment, and leaving the first does not drop her.
TEST_F(Level56Test, Level56IsWonByJumpingEveryGap) {
    auto* level = Start();
    EXPECT_FALSE(level->helpButton->activeSelf());
    SkipToTheRun();
    EXPECT_TRUE(level->helpButton->activeSelf());
    bool inBoth = false;
    for (float gapAt : {700.f, 2100.f, 3000.f, 3800.f}) {
        ASSERT_TRUE(Until(
            [&] {
                inBoth = inBoth || level->FloorContacts() == 2;
                return level->over || Ahead(gapAt) < 60;
            },
            40));
        ASSERT_FALSE(level->over) << "fell before the gap at " << gapAt;
        test::Tap(Obj("Mask/btn"));
        EXPECT_TRUE(level->isJumping);
    }
    EXPECT_TRUE(inBoth);
    ASSERT_TRUE(Until([&] { return level->over; }, 30));
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

// Running on without a jump she drops into the first gap.
TEST_F(Level56Test, Level56IsLostByMissingAJump) {
    auto* level = Start();
    SkipToTheRun();
    ASSERT_TRUE(Until([&] { return level->over; }, 15));
    EXPECT_NEAR(Ahead(700), -20, 10);  // the piece's end had just passed her feet
    auto help = level->GetHelp();      // over: it opens nothing
    EXPECT_TRUE(help.IsCompleted() && !help.Result());
    EXPECT_TRUE(LoseScreenWithin(5));
}

// The skip button twice, and the cut-scene's own end later, switch to the run once.
TEST_F(Level56Test, Level56SwitchesToTheRunOnce) {
    auto* level = Start();
    test::Tap(Obj("cutscene/SkipButton"));
    test::Tap(Obj("cutscene/SkipButton"));
    ASSERT_TRUE(Until([&] { return level->gameStarted; }, 15));
    const float x = level->content->anchoredPosition().x;
    Seconds(1);
    EXPECT_NEAR(level->content->anchoredPosition().x, x - 100, 3);  // one scroll at 100 a second
}

TEST_F(Level56Test, Level56IsWonByTheSkip) {
    Start();
    SkipToTheRun();
    Skip();
    EXPECT_TRUE(WinScreenWithin(5));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
