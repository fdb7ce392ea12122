#include "game/levels/Level229/Level229.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level229Test : public test::OneLevelTest<Level229> {
protected:
    Level229Test() : OneLevelTest("Level229") {}
    void SwipeTheSleeve() {
        test::Swipe(Obj("figure/rightHand/rightHandeJacket"), {0, 200});
        ASSERT_TRUE(level_->jacketSwiped());
    }
    // The arm reaches exactly from its shoulder to its hand.
    void ExpectArmReaches(const char* arm, const char* hand) {
        auto* a = Obj(std::string("figure/") + arm)->rectTransform();
        auto* h = Obj(std::string("figure/") + hand)->rectTransform();
        EXPECT_NEAR(a->sizeDelta().y, (h->anchoredPosition() - a->anchoredPosition()).magnitude(), 0.01f) << arm;
    }
};

// One finger holds the bare right hand at the face while another brings the potion.
TEST_F(Level229Test, Level229IsWonByTwoHandsAtTheFaceAtOnce) {
    auto* level = Start();
    SwipeTheSleeve();
    auto right = test::Press(Obj("figure/rightHand"));
    test::MoveTo(right, Obj("figure/dragPoint"));
    Frames(10);
    ASSERT_TRUE(level->mouthOpen());
    auto left = test::Press(Obj("figure/leftHand"));
    test::MoveTo(left, Obj("figure/dragPoint"));
    Frames(10);
    ASSERT_TRUE(level->potionPoured());
    test::Release(left);
    test::Release(right);
    // The win comes 3.5 s after the hand reaches the mouth (0.5 s on its way there).
    Seconds(3.8);
    EXPECT_FALSE(level->IsEnding());
    Seconds(0.4);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(Shown("figure/head/normalFace"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// In its sleeve the right hand opens nothing; bare it opens the mouth only while it is there,
// and the potion at a closed mouth does nothing.
TEST_F(Level229Test, Level229sMouthFollowsTheBareRightHand) {
    auto* level = Start();
    DropOn(Obj("figure/leftHand"), Obj("figure/dragPoint"));
    EXPECT_FALSE(level->potionPoured());
    SwipeTheSleeve();
    auto right = test::Press(Obj("figure/rightHand"));
    test::MoveTo(right, Obj("figure/dragPoint"));
    Frames(10);
    EXPECT_TRUE(level->mouthOpen());
    test::MoveTo(right, test::ScreenPointOf(Obj("figure/dragPoint")) + engine::Vector2{400, 600});
    Frames(10);
    EXPECT_FALSE(level->mouthOpen());
    EXPECT_TRUE(Shown("figure/head/mouthClosedFace"));
    test::Release(right);
}

// Wherever a hand is dragged, its arm's length is the distance from the shoulder to the hand.
TEST_F(Level229Test, Level229sArmsReachFromShoulderToHand) {
    Start();
    SwipeTheSleeve();
    ExpectArmReaches("rightArm", "rightHand");
    ExpectArmReaches("leftArm", "leftHand");
    const engine::Vector2 moves[] = {{-300, 500}, {250, -300}, {600, 100}, {-50, 900}};
    for (const auto& by : moves) {
        auto right = test::Press(Obj("figure/rightHand"));
        auto left = test::Press(Obj("figure/leftHand"));
        test::MoveTo(right, test::ScreenPointOf(Obj("figure/rightHand")) + by);
        test::MoveTo(left, test::ScreenPointOf(Obj("figure/leftHand")) - by * 0.5f);
        Frames(2);
        ExpectArmReaches("rightArm", "rightHand");
        ExpectArmReaches("leftArm", "leftHand");
        test::Release(left);
        test::Release(right);
        Frames(1);
    }
}

TEST_F(Level229Test, Level229sHelpPullsTheSleeveOpensTheMouthAndPours) {
    auto* level = Start();
    EXPECT_TRUE(HelpAnswers(*level, 6));
    EXPECT_TRUE(level->potionPoured());
    EXPECT_TRUE(WinScreenWithin(9));
}

}  // namespace
