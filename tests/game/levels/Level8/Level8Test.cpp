#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "game/levels/Level8/Level8.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level8Test : public test::LevelPlayTest {
protected:
    // With the start-up scene's audio manager, so that the level's sounds reach the audio log.
    Level8* Start() {
        EXPECT_TRUE(LoadText("Audio", R"({ "scene": "Audio", "objects": [
            { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        level_ = Open<Level8>("Level8");
        return level_;
    }
    engine::GameObject* Stone() { return Obj("stoneSpot/stone"); }
    engine::Vector2 GuyAt() { return Obj("guy")->rectTransform()->anchoredPosition(); }
    engine::Vector2 GuyEnd() { return Obj("guyPos2")->rectTransform()->anchoredPosition(); }
    bool Snoring() { return Get<engine::AudioSource>("Canvas/Snoring")->isPlaying(); }
    // Screen points beside the stone's place and well away from it.
    engine::Vector2 Away() { return test::ScreenPointOf(Obj("stoneTrig")) + engine::Vector2(300, -250); }
    engine::Vector2 Home() { return test::ScreenPointOf(Obj("stoneTrig")); }
    bool Help(double seconds = 10) {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    Level8* level_ = nullptr;
};

TEST_F(Level8Test, Level8IsWonByDraggingTheStoneAwayFromTheWheel) {
    auto* level = Start();
    EXPECT_TRUE(Snoring());
    // Let go inside its place: the stone still holds the board.
    test::DragBy(Stone(), engine::Vector2(25, 15));
    Seconds(0.5);
    EXPECT_FALSE(level->isSolved());
    EXPECT_TRUE(Snoring());

    test::DragTo(Stone(), Away());
    EXPECT_TRUE(level->isSolved());
    EXPECT_FALSE(Snoring());
    EXPECT_EQ(engine::AudioLog::CountPlayed("stone_slide"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("wheels_rolling"), 1);
    Seconds(2.6);
    EXPECT_EQ(GuyAt(), GuyEnd());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(Level8Test, Level8IsWonByTheSkip) {
    Start();
    Skip();
    EXPECT_TRUE(WinScreenWithin(15));
    EXPECT_FALSE(SkipForcedTheWin());
    // The help's own slide, not the player's exit, moved the board.
    EXPECT_EQ(engine::AudioLog::CountPlayed("stone_slide"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("wheels_rolling"), 1);
}

// Out of its place, back in and out again within one drag: the board rolls once, and the help
// has nothing left to play.
TEST_F(Level8Test, Level8RollsOnceAndItsHelpAnswersFalseOnceTheBoardRolls) {
    auto* level = Start();
    engine::PointerHandle finger = test::Press(Stone());
    for (engine::Vector2 to : {Away(), Home(), Away()}) {
        test::MoveTo(finger, to);
        Frames(5);
    }
    test::Release(finger);
    EXPECT_TRUE(level->isSolved());
    EXPECT_EQ(engine::AudioLog::CountPlayed("wheels_rolling"), 1);
    EXPECT_FALSE(Help());
    EXPECT_TRUE(WinScreenWithin(4));
}

TEST_F(Level8Test, Level8sHelpSlidesTheStoneOutWithoutTheDragHandler) {
    auto* level = Start();
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isSolved());
    EXPECT_EQ(Stone()->rectTransform()->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(GuyAt(), GuyEnd());
    EXPECT_FALSE(Snoring());
    EXPECT_EQ(engine::AudioLog::CountPlayed("stone_slide"), 1);
    EXPECT_FALSE(Help());
}

}  // namespace
