#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/families/wizard/Find_Pairs_2.h"
#include "WizardPlay.h"

using namespace game;

namespace {

// The scene deals gold on cards 0 and 5, crimson on 1 and 3, sky blue on 2 and 4.
class Find_Pairs_2Test : public test::WizardPlayTest {
protected:
    Find_Pairs_2* Start() {
        auto* level = OpenPuzzle<Find_Pairs_2>("Find_Pairs_2");
        for (int i = 0; i < 6; ++i) cards[i] = Obj("card" + std::to_string(i));
        return level;
    }
    std::string Face(int i) { return cards[i]->GetComponent<engine::Image>()->sprite.name; }
    bool Interactable(int i) { return cards[i]->GetComponent<engine::Button>()->interactable; }
    void TurnPair(int a, int b) {
        test::Tap(cards[a]);
        test::Tap(cards[b]);
    }
    engine::GameObject* cards[6] = {};
};

// No preview: the cards can be turned from the first frame.
TEST_F(Find_Pairs_2Test, IsWonByTurningTheThreePairsFromTheBacks) {
    auto* level = Start();
    EXPECT_EQ(Face(0), "slategray");
    TurnPair(0, 5);
    EXPECT_EQ(Face(5), "gold");
    Seconds(1.1);
    EXPECT_FALSE(cards[0]->activeSelf());
    EXPECT_FALSE(cards[5]->activeSelf());
    TurnPair(1, 3);
    Seconds(1.1);
    TurnPair(2, 4);
    Seconds(0.9);
    EXPECT_FALSE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// A wrong pair turns back after the comparison and costs nothing; the cards are locked meanwhile.
TEST_F(Find_Pairs_2Test, AWrongPairTurnsBackAndThePuzzleGoesOn) {
    auto* level = Start();
    TurnPair(0, 1);
    EXPECT_EQ(Face(1), "crimson");
    test::Tap(cards[2]);  // during the comparison: nothing
    EXPECT_EQ(Face(2), "slategray");
    Seconds(1.1);
    EXPECT_FALSE(level->IsEnding());
    EXPECT_EQ(Face(0), "slategray");
    EXPECT_EQ(Face(1), "slategray");
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Interactable(i)) << i;
    EXPECT_EQ(level->pairsLeft, 3);
    EXPECT_EQ(level->firstSelection, -1);
    for (auto [a, b] : {std::pair{0, 5}, std::pair{1, 3}, std::pair{2, 4}}) {
        TurnPair(a, b);
        Seconds(1.1);
    }
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(5));
}

TEST_F(Find_Pairs_2Test, IsWonByTheSkipAtOnce) {
    Start();
    test::Tap(cards[0]);
    Skip();
    EXPECT_TRUE(WinScreenWithin(0.5));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
