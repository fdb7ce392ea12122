#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/levels/Level52/Level52.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// Liora has made it past anchored x 516.
constexpr float kGoalX = 516;

class Level52Test : public test::OneLevelTest<Level52> {
protected:
    Level52Test() : OneLevelTest("Level52") {}
    float LioraX() { return level_->liora->anchoredPosition().x; }
    // The figure walking down, when it is the one shown, and its height.
    bool WalkingDownBelow(const engine::Ref<engine::RectTransform>& down, float y) {
        return down->gameObject()->activeSelf() && down->anchoredPosition().y < y;
    }
    void Walk() { test::Tap(Obj("btn")); }
};

// She walks up to each vampire's path, waits there until he has passed her row going down
// (his cone then points away), and walks on through.
TEST_F(Level52Test, Level52IsWonByWalkingOnEachTimeAVampireHasPassed) {
    auto* level = Start();
    struct Column {
        float stopX;
        engine::Ref<engine::RectTransform> down;
        float passedY;
    } columns[] = {{-195, level->vamp1, -320}, {205, level->vamp2, -210}};
    for (const auto& column : columns) {
        Walk();
        ASSERT_TRUE(Until([&] { return LioraX() >= column.stopX; }, 10));
        Walk();
        ASSERT_FALSE(level->over);
        ASSERT_TRUE(Until([&] { return WalkingDownBelow(column.down, column.passedY); }, 10));
    }
    Walk();
    ASSERT_TRUE(Until([&] { return level->over; }, 10));
    EXPECT_GT(LioraX(), kGoalX);
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Walking on without waiting, the first vampire's cone finds her: she freezes, the vampires
// stop and the button is dead.
TEST_F(Level52Test, Level52IsLostWhenARadarTouchesHer) {
    auto* level = Start();
    Walk();
    ASSERT_TRUE(Until([&] { return level->over; }, 10));
    EXPECT_FALSE(level->isMoving);
    EXPECT_FALSE(level->btn->interactable);
    EXPECT_EQ(LioraAnim::instance()->anim->speed(), 0);
    EXPECT_FALSE(engine::Tweens::IsTweening(level));
    const float x = LioraX();
    Seconds(0.3);
    EXPECT_EQ(LioraX(), x);
    auto help = level->GetHelp();  // over: the help opens nothing
    EXPECT_TRUE(help.IsCompleted() && !help.Result());
    EXPECT_TRUE(LoseScreenWithin(5));
}

// Anchored x 516 is not yet through; any value above it is.
TEST_F(Level52Test, Level52WinsOnlyPastAnchoredX516) {
    auto* level = Start();
    for (const auto& vampire : {level->vamp1, level->vamp1Back, level->vamp2, level->vamp2Back})
        vampire->gameObject()->SetActive(false);
    level->liora->setAnchoredPosition({516, level->liora->anchoredPosition().y});
    Frames(3);
    EXPECT_FALSE(level->over);
    level->liora->setAnchoredPosition({516.01f, level->liora->anchoredPosition().y});
    Frames(1);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(level->IsEnding());
}

}  // namespace
