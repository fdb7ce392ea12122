#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/families/wizard/Find_Pairs_1.h"
#include "game/families/wizard/WizardPlay.h"

using namespace game;

namespace {

// The scene deals crimson on cards 0 and 5, sky blue on 1 and 3, gold on 2 and 4.
class Find_Pairs_1Test : public test::WizardPlayTest {
protected:
    Find_Pairs_1* Start() {
        auto* level = OpenPuzzle<Find_Pairs_1>("Find_Pairs_1");
        FindCards();
        return level;
    }
    // A matched card is inactive, and inactive objects are not found by name.
    void FindCards() {
        for (int i = 0; i < 6; ++i) cards[i] = Obj("card" + std::to_string(i));
    }
    engine::GameObject* Card(int i) { return cards[i]; }
    std::string Face(int i) { return Card(i)->GetComponent<engine::Image>()->sprite.name; }
    void TurnPair(int a, int b) {
        test::Tap(Card(a));
        test::Tap(Card(b));
    }
    engine::GameObject* cards[6] = {};
};

TEST_F(Find_Pairs_1Test, IsWonByTurningTheThreePairsAfterThePreview) {
    auto* level = Start();
    EXPECT_EQ(Face(0), "crimson");
    test::Tap(Card(0));  // during the preview: nothing
    Seconds(3.1);
    EXPECT_EQ(Face(0), "slategray");
    EXPECT_EQ(level->firstSelection, -1);

    TurnPair(0, 5);
    Seconds(1.1);
    EXPECT_FALSE(Card(0)->activeSelf());
    EXPECT_FALSE(Card(5)->activeSelf());
    EXPECT_EQ(level->pairsLeft, 2);
    TurnPair(1, 3);
    Seconds(1.1);
    TurnPair(2, 4);
    Seconds(0.9);
    EXPECT_FALSE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// A face-up card cannot be turned again, and the other cards are locked while a pair is compared.
TEST_F(Find_Pairs_1Test, IgnoresTheTurnedCardAndEveryCardDuringTheComparison) {
    auto* level = Start();
    Seconds(3.1);
    test::Tap(Card(0));
    test::Tap(Card(0));
    EXPECT_EQ(level->firstSelection, 0);
    test::Tap(Card(5));
    test::Tap(Card(1));
    EXPECT_EQ(Face(1), "slategray");
    Seconds(1.1);
    EXPECT_EQ(level->pairsLeft, 2);
    EXPECT_FALSE(level->IsEnding());
    EXPECT_TRUE(Card(1)->GetComponent<engine::Button>()->interactable);
}

TEST_F(Find_Pairs_1Test, AWrongPairLosesAndTheLevelStartsAgain) {
    auto* level = Start();
    Seconds(3.1);
    TurnPair(0, 1);
    Seconds(1.1);
    EXPECT_TRUE(level->HasLost());
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Card(i)->GetComponent<engine::Button>()->interactable) << i;
    EXPECT_TRUE(RestartsWithoutTheLoseScreen("Find_Pairs_1", 5));
    FindCards();
    EXPECT_EQ(Face(1), "skyblue");  // the fresh level's preview
}

TEST_F(Find_Pairs_1Test, IsWonByTheSkip) {
    Start();
    Skip();
    EXPECT_TRUE(WinScreenWithin(2));
    EXPECT_FALSE(SkipForcedTheWin());
}

// Help opens the win screen at once, even while the cards are shown, and only once.
TEST_F(Find_Pairs_1Test, HelpOpensTheWinScreenAtOnceThenAnswersFalse) {
    auto* level = Start();
    engine::Task<bool> first = level->GetHelp();
    engine::Task<bool> second = level->GetHelp();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(second.Result());
    EXPECT_TRUE(WinScreenWithin(0.1));
}

}  // namespace
