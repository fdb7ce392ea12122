/*
 * Plays rock, paper, scissors against the hand Loki shows, in the order scissors, rock, paper. The
 * horn picks the player's shape and a drag onto his hand plays it: a winning shape brings his next
 * hand or, after the third, the win, while a losing one sends his hand at Liora and loses the
 * level. The last test starts the help midway and expects it to finish from that stage.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level155/Level155.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level155Test : public test::OneLevelTest<Level155> {
protected:
    Level155Test() : OneLevelTest("Level155") {}
    void Horn() { test::Tap(Obj("zelvoHorn")); }
    void Play(const char* shape, const char* hand) {
        test::DragTo(Obj(shape), Obj(hand));
        Seconds(1.3);
    }
};

TEST_F(Level155Test, Level155IsWonByBeatingLokisThreeHandsInTurn) {
    auto* level = Start();
    EXPECT_TRUE(Shown("scissorsGreen"));
    // The first press only shows the paper.
    Horn();
    EXPECT_TRUE(Shown("paper"));
    EXPECT_EQ(level->index, 0);
    // The horn steps index through 0 for paper, 1 for rock and 2 for scissors, then round again,
    // so this press moves from the paper to the rock.
    Horn();
    EXPECT_FALSE(Shown("paper"));
    Play("rock", "scissorsGreen");
    EXPECT_FALSE(Shown("scissorsGreen"));
    EXPECT_TRUE(Shown("rockGreen"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("boing"), 1);
    // After the scissors the horn comes round to the paper again.
    Horn();
    Horn();
    EXPECT_EQ(level->index, 0);
    EXPECT_TRUE(Shown("paper"));
    Play("paper", "rockGreen");
    EXPECT_TRUE(Shown("paperGreen"));
    // From the paper at 0, two presses reach the scissors at 2.
    Horn();
    Horn();
    Play("scissors", "paperGreen");
    EXPECT_FALSE(level->HasLost());
    EXPECT_EQ(engine::AudioLog::CountPlayed("disappear_fly"), 0);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

TEST_F(Level155Test, Level155IsLostByALosingShapeThatSendsLokisHandAtLiora) {
    auto* level = Start();
    const float lioraX = level->liora->position().x;
    Horn();
    test::DragTo(Obj("paper"), Obj("scissorsGreen"));
    Seconds(1.2);
    EXPECT_FALSE(Shown("paper"));
    EXPECT_GT(level->liora->position().x, lioraX + 900);
    EXPECT_EQ(engine::AudioLog::CountPlayed("scissors_cut"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("disappear_fly"), 1);
    EXPECT_TRUE(LoseScreenWithin(3));
}

// The help plays from the stage reached, never presses the horn and leaves its count alone.
TEST_F(Level155Test, Level155HelpStartsFromTheHandLokiShows) {
    auto* level = Start();
    Horn();
    Horn();
    Play("rock", "scissorsGreen");
    engine::Task<bool> help = level->GetHelp();
    Seconds(3);
    EXPECT_FALSE(level->zelvoHorn->enabled());
    // Still the rock's 1, although the help has by now played the paper: it moves the shapes
    // without the horn.
    EXPECT_EQ(level->index, 1);
    EXPECT_TRUE(Shown("paperGreen"));  // the paper beat the rock hand
    EXPECT_TRUE(WinScreenWithin(6));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
