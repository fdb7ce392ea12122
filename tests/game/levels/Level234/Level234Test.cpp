#include "engine/ui/Image.h"
#include "game/levels/Level234/Level234.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level234Test : public test::OneLevelTest<Level234> {
protected:
    Level234Test() : OneLevelTest("Level234") {}
    void Take(const char* piece) { test::Tap(Obj(std::string("board/") + piece)); }
};

// Two pieces left win: the players stand up and the drops stop.
TEST_F(Level234Test, Level234IsWonByLeavingTwoPieces) {
    auto* level = Start();
    Take("queen");
    Take("rook");
    Take("bishop");
    EXPECT_EQ(level->piecesLeft(), 3u);
    EXPECT_FALSE(Shown("board/queen"));
    EXPECT_FALSE(level->IsOver());
    Take("pawn");
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(Shown("lioraStanding"));
    EXPECT_FALSE(Shown("zizurStting"));
    EXPECT_TRUE(Shown("dorvin/dorvinRelaex"));
    EXPECT_FALSE(Shown("drops/drop0"));
    // Taps after the win change nothing.
    Take("king_white");
    EXPECT_TRUE(Shown("board/king_white"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

TEST_F(Level234Test, Level234IsLostByTakingAKing) {
    auto* level = Start();
    Take("queen");
    Take("king_black");
    EXPECT_FALSE(Shown("board/king_black"));
    EXPECT_EQ(level->piecesLeft(), 4u);
    EXPECT_TRUE(LoseScreenWithin(3));
}

// The solution takes the other pieces one a second and never a king; no piece takes a tap
// meanwhile.
TEST_F(Level234Test, Level234sSolutionSparesTheKings) {
    auto* level = Start();
    engine::Task<bool> help = level->GetHelp();
    Frames(1);
    EXPECT_EQ(level->piecesLeft(), 5u);
    Take("king_white");
    EXPECT_TRUE(Shown("board/king_white"));
    Seconds(1.05);
    EXPECT_EQ(level->piecesLeft(), 4u);
    // A second call while it plays answers at once.
    EXPECT_TRUE(HelpAnswers(*level, 0.1));
    EXPECT_TRUE(Until([&] { return help.IsCompleted(); }, 5));
    EXPECT_TRUE(Shown("board/king_white"));
    EXPECT_TRUE(Shown("board/king_black"));
    EXPECT_TRUE(WinScreenWithin(3));
}

// Each drop falls with its own two random times, the same on every round: it shows again each
// time it is back at its rest place.
TEST_F(Level234Test, Level234sDropsKeepTheirRhythm) {
    Start();
    auto* drop = Obj("drops/drop0");
    std::vector<int> returns;
    bool hidden = false;
    for (int frame = 0; frame < 60 * 30 && returns.size() < 3; ++frame) {
        Frames(1);
        if (hidden && drop->activeSelf()) returns.push_back(frame);
        hidden = !drop->activeSelf();
    }
    ASSERT_EQ(returns.size(), 3u);
    EXPECT_NEAR(returns[2] - returns[1], returns[1] - returns[0], 2);
}

}  // namespace
