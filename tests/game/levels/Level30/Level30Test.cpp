#include "engine/physics/Collider2D.h"
#include "game/levels/Level30/Level30.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level30Test : public test::LevelPlayTest {
protected:
    Level30* Start() { return level_ = Open<Level30>("Level30"); }
    engine::GameObject* WoodItem() { return level_->woodD->gameObject(); }
    float LioraX() { return Obj("liora")->rectTransform()->anchoredPosition().x; }
    bool Help(double seconds = 3) {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    Level30* level_ = nullptr;
};

TEST_F(Level30Test, Level30IsWonByCuttingTheWoodAndFeedingItToThePlant) {
    auto* level = Start();
    Frames(2);
    test::Tap(Obj("wood"));  // still hanging: not a button yet
    EXPECT_FALSE(level->isWoodTaken());
    test::DragTo(Obj("knife"), Obj("trig"));  // the knife cuts only the wood
    EXPECT_FALSE(level->isWoodCutten());

    test::DragTo(Obj("knife"), Obj("wood"));
    EXPECT_TRUE(level->isWoodCutten());
    EXPECT_FALSE(Obj("wood")->GetComponent<engine::Collider2D>()->enabled());
    Seconds(1.1);
    EXPECT_EQ(Obj("wood")->rectTransform()->anchoredPosition(), Obj("woodTarget")->rectTransform()->anchoredPosition());
    test::Tap(Obj("wood"));
    EXPECT_TRUE(level->isWoodTaken());
    EXPECT_FALSE(Shown("wood"));
    ASSERT_TRUE(WoodItem()->activeInHierarchy());

    test::DragTo(WoodItem(), Obj("Ground"));  // anywhere but the plant: nothing
    EXPECT_FALSE(level->isWoodUsed());
    Seconds(1.1);
    const float startX = LioraX();
    test::DragTo(WoodItem(), Obj("trig"));
    EXPECT_TRUE(level->isWoodUsed());
    EXPECT_FALSE(WoodItem()->activeSelf());
    EXPECT_TRUE(Shown("plant2"));
    EXPECT_FALSE(Shown("plant"));
    Seconds(0.9);
    EXPECT_FLOAT_EQ(LioraX(), startX);  // the walk-off waits 1 s
    Seconds(1.1);
    EXPECT_NEAR(LioraX(), startX + 200, 20);  // walking for about 1 s
    EXPECT_FALSE(level->IsEnded());
    EXPECT_TRUE(WinScreenWithin(8));
    ExpectCleanLog();
}

// Three calls cut, take and place; a fourth answers false. A drop of the wood onto the plant
// after the help's placing does nothing more.
TEST_F(Level30Test, Level30sHelpPlaysThreeStepsThenAnswersFalse) {
    auto* level = Start();
    Frames(2);
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isWoodCutten());
    EXPECT_TRUE(level->wood->interactable);
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isWoodTaken());
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isWoodUsed());
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Help());
    level->woodD->OnTriggerEnter2d.Invoke(Obj("trig")->GetComponent<engine::Collider2D>());
    const float x = LioraX();
    Seconds(3);
    EXPECT_NEAR(LioraX(), x + 400, 10);  // one walk-off, not two
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
