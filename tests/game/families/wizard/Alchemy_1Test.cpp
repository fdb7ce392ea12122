#include <string>
#include <vector>

#include "game/core/toolkit/DraggableItem.h"
#include "game/families/wizard/Alchemy_1.h"
#include "game/families/wizard/WizardPlay.h"

using namespace game;

namespace {

// The scene accepts ingredients 0 and 1 on the top places (0, 1) and 2 and 3 on the bottom
// ones (2, 3). The two top places lie so close that an ingredient crossing from one to the
// other touches both for a while.
class Alchemy_1Test : public test::WizardPlayTest {
protected:
    Alchemy_1* Start() {
        auto* level = OpenPuzzle<Alchemy_1>("Alchemy_1");
        for (int i = 0; i < 4; ++i) {
            ingredient[i] = Obj("ingredient" + std::to_string(i));
            place[i] = Obj("place" + std::to_string(i));
        }
        return level;
    }
    void Set(int i, int p) { test::DragTo(ingredient[i], place[p]); }
    engine::Vector3 Position(engine::GameObject* go) { return go->transform()->position(); }
    engine::GameObject* ingredient[4] = {};
    engine::GameObject* place[4] = {};
};

TEST_F(Alchemy_1Test, IsWonBySettingTheAcceptedPairsInEitherOrder) {
    auto* level = Start();
    Set(1, 0);
    Set(0, 1);
    Set(2, 0);  // taken: stays beside it, on no place
    EXPECT_EQ(level->placeContents, (std::vector<int>{1, 0, -1, -1}));
    EXPECT_EQ(level->positions.count(2), 0u);
    Set(2, 3);
    EXPECT_EQ(Position(ingredient[2]), Position(place[3]));  // settled on its place
    EXPECT_FALSE(level->IsEnding());

    // Held partly over the last place, its picture already sits on it.
    engine::Vector2 nearPlace = test::ScreenPointOf(place[2]) + engine::Vector2{60, 40};
    engine::Vector2 from = test::ScreenPointOf(ingredient[3]);
    engine::PointerHandle finger = test::Press(from);
    for (int step = 1; step <= 10; ++step) test::MoveTo(finger, from + (nearPlace - from) * (step / 10.0f));
    Frames(2);
    EXPECT_EQ(level->placeContents[2], 3);
    EXPECT_EQ(ingredient[3]->transform()->GetChild(0)->position(), Position(place[2]));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(ingredient[3]->GetComponent<DraggableItem>()->enabled());
    EXPECT_EQ(Position(ingredient[3]), Position(place[2]));
    test::Release(finger);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Straight from one place onto the next, and then off every place: each place it left takes
// another ingredient again.
TEST_F(Alchemy_1Test, APlaceAnIngredientLeftTakesAnotherAgain) {
    auto* level = Start();
    Set(0, 0);
    test::DragTo(ingredient[0], place[1]);
    EXPECT_EQ(level->placeContents, (std::vector<int>{-1, 0, -1, -1}));
    ASSERT_EQ(level->positions.count(0), 1u);
    EXPECT_EQ(level->positions[0].tryGet(), place[1]->transform());
    Set(1, 0);
    EXPECT_EQ(level->placeContents, (std::vector<int>{1, 0, -1, -1}));

    test::DragBy(ingredient[0], {0, 450});  // off the board
    EXPECT_EQ(level->placeContents, (std::vector<int>{1, -1, -1, -1}));
    EXPECT_EQ(level->positions.count(0), 0u);
    EXPECT_EQ(ingredient[0]->transform()->GetChild(0)->localPosition(), engine::Vector3{});
    Set(0, 1);
    Set(3, 2);
    Set(2, 3);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Over a free place, nudged onto the free one beside it (which takes it while it still touches
// the first) and back: it counts where it lies, and the puzzle can be finished.
TEST_F(Alchemy_1Test, AnIngredientNudgedOntoTheNextPlaceAndBackCountsWhereItLies) {
    auto* level = Start();
    Set(1, 0);
    Set(0, 1);
    const engine::Vector2 own = test::ScreenPointOf(place[2]);
    const engine::Vector2 between = own + (test::ScreenPointOf(place[3]) - own) * 0.5f;
    engine::PointerHandle finger = test::Press(ingredient[2]);
    for (engine::Vector2 to : {own, between, own}) {
        test::MoveTo(finger, to);
        Frames(3);
    }
    EXPECT_EQ(level->placeContents, (std::vector<int>{1, 0, 2, -1}));
    test::Release(finger);
    Frames(2);
    EXPECT_EQ(Position(ingredient[2]), Position(place[2]));
    Set(3, 3);
    EXPECT_TRUE(WinScreenWithin(5));
}

TEST_F(Alchemy_1Test, IsWonByTheSkip) {
    Start();
    Set(2, 2);
    Skip();
    EXPECT_TRUE(WinScreenWithin(2));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
