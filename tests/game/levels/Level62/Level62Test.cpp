#include "engine/audio/AudioLog.h"
#include "game/levels/Level62/Level62.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level62Test : public test::LevelPlayTest {
protected:
    Level62* Start() {
        StartAudio();
        engine::AudioLog::Clear();
        return level_ = Open<Level62>("Level62");
    }
    engine::Vector2 SunPoint() { return test::ScreenPointOf(Obj("sun")); }
    bool Snapped() { return !level_->tea->enabled(); }
    Level62* level_ = nullptr;
};

TEST_F(Level62Test, Level62IsWonByWarmingTheTeaInTheSun) {
    auto* level = Start();
    Frames(2);
    test::DragTo(Obj("cup"), Obj("liora"));  // anywhere else: the cup slides back
    EXPECT_FALSE(Snapped());
    Seconds(1.1);
    test::DragTo(Obj("cup"), Obj("sun"));
    EXPECT_TRUE(Snapped());
    EXPECT_EQ(engine::AudioLog::CountPlayed("tea_cup"), 2);
    EXPECT_EQ(Obj("cup")->transform()->position(), Obj("sun")->transform()->position());
    Seconds(2.1);
    EXPECT_TRUE(Shown("cup/steam"));
    EXPECT_TRUE(Shown("father/faceWarm"));
    Seconds(3);
    EXPECT_TRUE(Shown("lokiWithFather"));
    EXPECT_FALSE(Shown("father"));
    EXPECT_FALSE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// The snap distance is strict; once snapped the cup, back at its start, no longer drags.
TEST_F(Level62Test, Level62sCupSnapsWithinNinetyNineUnitsOnlyAndOnce) {
    Start();
    Frames(2);
    engine::PointerHandle finger = test::Press(Obj("cup"));
    test::MoveTo(finger, SunPoint() + engine::Vector2{0, -100});
    test::MoveTo(finger, SunPoint() + engine::Vector2{-100, 0});
    EXPECT_FALSE(Snapped());
    test::MoveTo(finger, SunPoint() + engine::Vector2{-99, 0});
    EXPECT_TRUE(Snapped());
    test::Release(finger);
    Seconds(3.5);
    const engine::Vector3 home = Obj("cup")->transform()->position();
    test::DragTo(Obj("cup"), Obj("sun"));
    EXPECT_EQ(Obj("cup")->transform()->position(), home);
    EXPECT_TRUE(WinScreenWithin(6));
    EXPECT_EQ(engine::AudioLog::CountPlayed("fall"), 1);
}

// The skip calls the help again while the tea sequence runs; the sequence plays once.
TEST_F(Level62Test, Level62sSkipPlaysTheTeaSequenceOnce) {
    Start();
    Frames(2);
    Skip();
    EXPECT_TRUE(WinScreenWithin(15));
    EXPECT_FALSE(SkipForcedTheWin());
    EXPECT_EQ(engine::AudioLog::CountPlayed("fall"), 1);
}

// Help once the player has snapped the cup leaves the tea sequence to run once.
TEST_F(Level62Test, Level62sHelpAfterTheSnapReplaysNothing) {
    auto* level = Start();
    Frames(2);
    test::DragTo(Obj("cup"), Obj("sun"));
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_TRUE(help.Result());
    EXPECT_TRUE(WinScreenWithin(9));
    EXPECT_EQ(engine::AudioLog::CountPlayed("fall"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("tea_cup"), 1);
}

}  // namespace
