#include "engine/audio/AudioLog.h"
#include "game/levels/Level92/Level92.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level92Test : public test::OneLevelTest<Level92> {
protected:
    Level92Test() : OneLevelTest("Level92") {}
    // The father and his head are hidden at the start; their places are where the pieces go.
    engine::Vector2 FatherSpot() { return test::ScreenPointOf(level_->father->gameObject()); }
    engine::Vector2 HeadSpot() { return test::ScreenPointOf(level_->powermanHead.get()); }
};

TEST_F(Level92Test, Level92IsWonByDressingTheFather) {
    auto* level = Start();
    test::DragTo(Obj("tshirt"), FatherSpot());  // no gem on it yet: it does not fit
    EXPECT_FALSE(level->tshirtDone());
    test::DragTo(Obj("tshirt"), engine::Vector2{200, 300});
    EXPECT_EQ(engine::AudioLog::CountPlayed("pickup_cloth"), 1);  // the first drag only

    test::DragTo(Obj("gemPaper"), Obj("tshirt"));
    EXPECT_TRUE(level->tshirtGem->activeSelf());
    EXPECT_FALSE(Shown("gemPaper"));

    test::Tap(Obj("drawer"));
    ASSERT_TRUE(Shown("drawerOpen"));
    const engine::Vector2 scissorsStart = test::ScreenPointOf(Obj("drawerOpen/scissors"));
    test::DragTo(scissorsStart, HeadSpot());  // no mask yet: nothing to cut
    EXPECT_FALSE(level->eyesDone());

    test::DragTo(Obj("hat"), HeadSpot());
    EXPECT_TRUE(level->hatDone());
    EXPECT_TRUE(Shown("father/powermanHead"));
    EXPECT_FALSE(Shown("powerMan"));  // the father stands in his place now

    test::DragTo(Obj("curtain"), FatherSpot());
    EXPECT_TRUE(level->capeDone());
    EXPECT_TRUE(Shown("father/powermanCape"));
    test::DragTo(Obj("tshirt"), FatherSpot());
    EXPECT_TRUE(level->tshirtDone());
    EXPECT_FALSE(level->IsEnding());  // the eye holes are still missing

    test::DragTo(Obj("drawerOpen/scissors"), HeadSpot());
    EXPECT_TRUE(level->eyesDone());
    EXPECT_TRUE(Shown("father/powermanEyes"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("oldman_laugh"), 1);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// The curtain's sound comes at its first drag whether or not it fits; the help plays what is
// left and wins.
TEST_F(Level92Test, Level92sHelpPlaysOnlyTheMissingSteps) {
    auto* level = Start();
    test::DragTo(Obj("curtain"), engine::Vector2{300, 1200});
    EXPECT_EQ(engine::AudioLog::CountPlayed("curtain"), 1);
    test::DragTo(Obj("curtain"), FatherSpot());
    EXPECT_TRUE(level->capeDone());
    EXPECT_EQ(engine::AudioLog::CountPlayed("curtain"), 1);
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(Until([&] { return help.IsCompleted(); }, 10));
    EXPECT_TRUE(help.Result());
    EXPECT_EQ(engine::AudioLog::CountPlayed("curtain"), 1);
    EXPECT_TRUE(Shown("father/powermanBody"));
    EXPECT_TRUE(Shown("father/powermanEyes"));
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
