#include "game/levels/Level227/Level227.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// A yank wins at an average of 400 units a second or more.
constexpr float kYankSpeed = 400;

class Level227Test : public test::OneLevelTest<Level227> {
protected:
    Level227Test() : OneLevelTest("Level227") {}
    float CarpetX() { return Obj("carpet")->transform()->position().x; }
    // Drags the carpet far to the left: the drag ends by itself at the resting place.
    void BringToRest() {
        test::DragTo(Obj("carpet"), test::ScreenPointOf(Obj("snapPoint")) + engine::Vector2{-200, 0}, 30);
        ASSERT_TRUE(level_->isCarpetInInitPos);
        ASSERT_LE(CarpetX(), Obj("snapPoint")->transform()->position().x);
        ASSERT_GT(CarpetX(), Obj("snapPoint")->transform()->position().x - 40);
    }
    bool Animating() { return Obj("carpet/vura")->GetComponent<engine::Animator>()->enabled(); }
};

TEST_F(Level227Test, Level227IsWonByAFastYankFromTheRestingPlace) {
    auto* level = Start();
    BringToRest();
    test::DragBy(Obj("carpet"), {400, 0}, 4);
    ASSERT_TRUE(level->IsOver());
    EXPECT_TRUE(Animating());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// A slow drag from rest, or one let go before the mark, is no yank; nor is a fast one that did
// not start at rest. The figures stand still.
TEST_F(Level227Test, Level227sSlowOrShortDragsAreNoYank) {
    auto* level = Start();
    test::DragBy(Obj("carpet"), {300, 0}, 3);  // from where it lies, away from rest
    EXPECT_FALSE(level->IsOver());
    BringToRest();
    test::DragBy(Obj("carpet"), {400, 0}, 90);  // about 270 a second
    EXPECT_FALSE(level->IsOver());
    BringToRest();
    test::DragBy(Obj("carpet"), {100, 0}, 2);  // fast, but short of the mark
    EXPECT_FALSE(level->swipingCarpet);
    EXPECT_FALSE(level->IsOver());
    EXPECT_FALSE(Animating());
}

// The yank's average speed decides: 400 a second wins, 399 does not, and a yank measured at
// its own start divides by nothing.
TEST_F(Level227Test, Level227sYankOf400WinsAnd399DoesNot) {
    struct Case {
        float distance;
        double seconds;
        bool wins;
    } cases[] = {{400, 1, true}, {399, 1, false}, {200, 0.5, true}, {199.5f, 0.5, false}, {300, 0, false}};
    for (const auto& c : cases) {
        const float speed = Level227::YankSpeed(10, 10 + c.distance, 3.0, 3.0 + c.seconds);
        EXPECT_EQ(speed >= kYankSpeed, c.wins) << c.distance << " in " << c.seconds;
    }
}

// Long after the carpet came to rest by the player's drag, the help's own yank still wins.
TEST_F(Level227Test, Level227sHelpYanksFromItsOwnStart) {
    auto* level = Start();
    BringToRest();
    Seconds(5);
    EXPECT_TRUE(HelpAnswers(*level, 2));
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
