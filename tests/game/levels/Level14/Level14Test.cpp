#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/tween/Tweens.h"
#include "game/levels/Level14/Level14.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// Past the left trigger the man walks 80 units further, then stands.
constexpr float kStepsAfterTrigger = 80;

class Level14Test : public test::LevelPlayTest {
protected:
    // With the audio manager of the start-up scenes, so the level's sounds are recorded.
    Level14* Start() {
        EXPECT_TRUE(LoadText("Boot", R"({ "scene": "Boot", "objects": [
            { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        engine::AudioLog::Clear();
        level_ = Open<Level14>("Level14");
        return level_;
    }
    engine::GameObject* StoneItem() { return level_->stoneDraggable->gameObject(); }
    float GuyX() { return level_->guy->anchoredPosition().x; }
    bool Help(double seconds = 20) {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    // Liora on the left screen with the stone in the bar, the man walking.
    void MoveLeftAndTakeTheStone() {
        ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 10));
        EXPECT_TRUE(level_->isWalking());
        test::Tap(Obj("arrowLeft"));
        EXPECT_TRUE(level_->movedLeft());
        Seconds(1.1);
        EXPECT_EQ(Obj("liora")->rectTransform()->anchoredPosition(),
                  Obj("lioraPos2")->rectTransform()->anchoredPosition());
        test::Tap(Obj("bg/stone"));
        EXPECT_TRUE(level_->stoneTaken());
        EXPECT_FALSE(Shown("bg/stone"));
        EXPECT_TRUE(StoneItem()->activeInHierarchy());
    }
    static double FirstPlayed(const std::string& clip) {
        for (const auto& e : engine::AudioLog::Entries())
            if (e.clip == clip) return e.time;
        return -1;
    }
    Level14* level_ = nullptr;
};

TEST_F(Level14Test, Level14IsWonByThrowingTheStoneOnceTheManHasPassedTheTrigger) {
    Start();
    MoveLeftAndTakeTheStone();
    ASSERT_TRUE(Until([&] { return level_->isGuyOnLeft(); }, 20));
    // He takes a few more steps, then stands.
    float atTrigger = GuyX();
    Seconds(1.5);
    EXPECT_NEAR(GuyX(), atTrigger - kStepsAfterTrigger, 3);
    Seconds(1);
    EXPECT_NEAR(GuyX(), atTrigger - kStepsAfterTrigger, 3);
    EXPECT_FALSE(level_->IsOver());

    test::DragTo(StoneItem(), Obj("bg/snake1"));
    EXPECT_TRUE(level_->snakeBroken());
    EXPECT_TRUE(level_->IsOver());
    EXPECT_TRUE(Shown("bg/snake2"));
    EXPECT_FALSE(StoneItem()->activeInHierarchy());
    EXPECT_EQ(engine::AudioLog::CountPlayed("glass_break"), 1);
    ASSERT_TRUE(Until([&] { return Shown("bg/guy/snakeOnGuy"); }, 2));
    EXPECT_TRUE(Shown("bg/guy/guyFace2"));
    EXPECT_FALSE(Shown("liora/snakeOnLiora"));
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

TEST_F(Level14Test, Level14IsLostWhenTheManReachesLioraWithTheFallAndCrashAfterIt) {
    Start();
    ASSERT_TRUE(Until([&] { return level_->IsOver(); }, 20));  // she never moved
    double reached = engine::Time::realtimeSinceStartupAsDouble();
    float stoppedAt = GuyX();
    EXPECT_FALSE(Shown("arrowLeft"));
    Seconds(1.45);
    EXPECT_FALSE(level_->HasLost());
    Seconds(0.1);
    EXPECT_TRUE(level_->HasLost());
    EXPECT_NEAR(FirstPlayed("fall") - reached, 0.4, 0.05);
    EXPECT_NEAR(FirstPlayed("crash") - reached, 1.1, 0.05);
    EXPECT_NEAR(GuyX(), stoppedAt, 0.01f);
    EXPECT_TRUE(LoseScreenWithin(5));
}

TEST_F(Level14Test, Level14IsLostWhenTheGlassBreaksBeforeTheManHasPassedTheTrigger) {
    Start();
    MoveLeftAndTakeTheStone();
    ASSERT_FALSE(level_->isGuyOnLeft());
    test::DragTo(StoneItem(), Obj("bg/snake1"));
    EXPECT_TRUE(level_->snakeBroken());
    EXPECT_FALSE(level_->IsOver());
    float stoppedAt = GuyX();
    ASSERT_TRUE(Until([&] { return Shown("liora/snakeOnLiora"); }, 2));
    EXPECT_TRUE(level_->HasLost());
    EXPECT_NEAR(GuyX(), stoppedAt, 0.01f);
    EXPECT_FALSE(Shown("bg/guy/snakeOnGuy"));
    EXPECT_FALSE(Help(1));  // nothing left to play
    EXPECT_TRUE(LoseScreenWithin(5));
}

// The glass broken early stops the man short of the trigger for good: a skip bought while the
// snake is in the air must not leave its help waiting for him.
TEST_F(Level14Test, Level14sSkipBoughtWhileTheSnakeJumpsAtLioraEndsInsteadOfWaitingForever) {
    Start();
    MoveLeftAndTakeTheStone();
    test::DragTo(StoneItem(), Obj("bg/snake1"));
    ASSERT_TRUE(level_->snakeBroken());
    Skip();  // the jump takes 1 s; the offer slides in within it
    ASSERT_TRUE(SkipLevelPanel::instance()->isSkipped);
    ASSERT_FALSE(Shown("liora/snakeOnLiora"));  // still in the air
    Seconds(1);
    EXPECT_TRUE(Shown("liora/snakeOnLiora"));
    EXPECT_FALSE(level_->HasLost());
    EXPECT_TRUE(WinScreenWithin(15));
}

TEST_F(Level14Test, Level14sManStandsWhileTheSkipOfferIsShownAndWalksOnWhenItCloses) {
    Start();
    ASSERT_TRUE(Until([&] { return level_->isWalking(); }, 10));
    Seconds(0.5);
    DataManager::playerData().SetCoins(50);
    test::Tap(Find("CanvasUI/BottomButtons/HelpButton"));
    Seconds(0.6);
    ASSERT_TRUE(SkipLevelPanel::IsOfferShown());
    float held = GuyX();
    Seconds(2);
    EXPECT_NEAR(GuyX(), held, 0.01f);
    EXPECT_TRUE(level_->heldForSkipOffer());
    test::Tap(Find("CanvasUI/SkipLevelPanel/Card/CloseButton"));
    Seconds(1);
    EXPECT_FALSE(level_->heldForSkipOffer());
    EXPECT_NEAR(GuyX(), held - level_->guySpeed * 1, 5);
}

TEST_F(Level14Test, Level14sHelpWaitsForTheManThenThrowsAndAnswersFalseOnceOver) {
    Start();
    EXPECT_TRUE(Help());  // during the opening: takes her left at once
    EXPECT_TRUE(level_->movedLeft());
    ASSERT_TRUE(Until([&] { return level_->isWalking(); }, 10));
    EXPECT_FALSE(Shown("arrowLeft"));  // the opening does not bring the arrow back
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level_->stoneTaken());

    engine::Task<bool> wait = level_->GetHelp();
    Seconds(2);
    EXPECT_FALSE(wait.IsCompleted());
    ASSERT_TRUE(Until([&] { return wait.IsCompleted(); }, 20));
    EXPECT_TRUE(wait.Result());
    EXPECT_TRUE(level_->isGuyOnLeft());

    EXPECT_TRUE(Help(1));  // the throw
    EXPECT_TRUE(level_->snakeBroken());
    EXPECT_FALSE(Help(1));
    EXPECT_TRUE(Until([&] { return Shown("bg/guy/snakeOnGuy"); }, 2));
    EXPECT_TRUE(WinScreenWithin(6));
}

}  // namespace
