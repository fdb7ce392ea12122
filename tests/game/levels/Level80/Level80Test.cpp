#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level80/Level80.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level80Test : public test::OneLevelTest<Level80> {
protected:
    Level80Test() : OneLevelTest("Level80") {}
    void Drop(const std::string& piece) {
        test::DragTo(Obj(piece), Obj("trig"));
        Frames(2);
    }
};

TEST_F(Level80Test, Level80IsWonByTheNinthPieceInColourOrder) {
    Start();
    const char* order[] = {"red2", "red1", "yellow3", "yellow1", "yellow2", "green2", "blue1", "blue3"};
    for (const char* piece : order) Drop(piece);
    EXPECT_EQ(level_->count(), 8);
    EXPECT_FALSE(Obj("red2")->GetComponent<DraggableItem>()->enabled());
    Drop("blue2");
    EXPECT_EQ(level_->count(), 9);
    EXPECT_TRUE(level_->IsEnded());  // at once, not after a delay
    EXPECT_FALSE(Shown("exp"));
    EXPECT_TRUE(WinScreenWithin(4));
}

// A piece of the wrong colour explodes at once and loses a second later; later drops do nothing.
TEST_F(Level80Test, Level80IsLostByAPieceOutOfOrder) {
    struct Case {
        std::vector<const char*> drops;
    };
    for (const Case& c : {Case{{"orange1"}}, Case{{"red1", "yellow1"}}, Case{{"red1", "red2", "blue1"}}}) {
        SCOPED_TRACE(c.drops.back());
        Start();
        for (const char* piece : c.drops) Drop(piece);
        EXPECT_TRUE(level_->over);
        EXPECT_TRUE(Shown("exp"));
        EXPECT_FALSE(level_->IsEnded());
        Drop("green1");  // after the end: neither disabled nor counted
        EXPECT_TRUE(Obj("green1")->GetComponent<DraggableItem>()->enabled());
        EXPECT_TRUE(LoseScreenWithin(4));
    }
}

// Something without a drag component reaching the target is not a drop: no crash, no count.
TEST_F(Level80Test, Level80IgnoresCollidersWithoutADragComponent) {
    Start();
    engine::GameObject* leaf = engine::GameObject::Create("red_leaf");
    leaf->transform()->SetParent(Obj("trig")->transform()->parent(), false);
    leaf->AddComponent<engine::BoxCollider2D>()->setSize({100, 100});
    leaf->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    leaf->transform()->setPosition(Obj("trig")->transform()->position());
    Frames(3);
    EXPECT_EQ(level_->count(), 0);
    EXPECT_FALSE(level_->over);
    Drop("red1");
    EXPECT_EQ(level_->count(), 1);
    ExpectCleanLog();
}

// The help opens the win scene once; called again, or after the level is over, it answers false.
TEST_F(Level80Test, Level80sHelpOpensTheWinSceneOnce) {
    Start();
    engine::Task<bool> first = level_->GetHelp();
    engine::Task<bool> second = level_->GetHelp();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(second.Result());
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
