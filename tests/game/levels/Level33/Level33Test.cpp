#include "engine/physics/BoxCollider2D.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level33/Level33.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level33Test : public test::LevelPlayTest {
protected:
    Level33* Start() {
        level_ = Open<Level33>("Level33");
        Frames(2);
        return level_;
    }
    void Drop(const std::string& flower) {
        test::DragTo(Obj(flower), Obj("trig"));
        Frames(2);
    }
    // The six right drops before the last yellow.
    void DropSixRight() {
        for (const char* f : {"flower_yellow_1", "flower_red_1", "flower_red_2", "flower_green_1", "flower_yellow_2",
                              "flower_red_3"})
            Drop(f);
    }
    Level33* level_ = nullptr;
};

TEST_F(Level33Test, Level33IsWonBySevenFlowersInColourOrder) {
    auto* level = Start();
    Drop("flower_yellow_1");
    EXPECT_EQ(level->count, 1);
    EXPECT_FALSE(Shown("text1"));
    EXPECT_TRUE(Shown("text2"));
    Drop("flower_red_1");
    EXPECT_TRUE(Shown("text2"));  // the second right drop changes no bubble
    Drop("flower_red_2");
    EXPECT_TRUE(Shown("text3"));
    Drop("flower_green_1");
    Drop("flower_yellow_2");
    EXPECT_TRUE(Shown("text3"));
    Drop("flower_red_3");
    EXPECT_TRUE(Shown("text4"));
    Seconds(1.1);
    // The flower flew into the basket, shrinking to nothing.
    EXPECT_NEAR(Obj("flower_red_3")->transform()->localScale().x, 0, 1e-4);
    EXPECT_FALSE(Obj("flower_red_3")->GetComponent<DraggableItem>()->enabled());
    Drop("flower_yellow_3");
    EXPECT_EQ(level->count, 7);
    EXPECT_TRUE(level->over);
    EXPECT_FALSE(Shown("text4"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// A wrong colour first, or after six right ones: the explosion, and the level is lost. The
// wrong flower still flies in.
TEST_F(Level33Test, Level33IsLostByAWrongColour) {
    for (bool afterSix : {false, true}) {
        SCOPED_TRACE(afterSix);
        auto* level = Start();
        if (afterSix) DropSixRight();
        Drop("flower_green_2");
        EXPECT_TRUE(level->over);
        EXPECT_TRUE(Shown("exp"));
        for (const char* t : {"text1", "text2", "text3", "text4"}) EXPECT_FALSE(Shown(t)) << t;
        Seconds(1.1);
        EXPECT_NEAR(Obj("flower_green_2")->transform()->localScale().x, 0, 1e-4);
        // A flower after the end is not touched; the help has nothing left to do.
        Drop(afterSix ? "flower_yellow_3" : "flower_yellow_1");
        EXPECT_TRUE(Obj(afterSix ? "flower_yellow_3" : "flower_yellow_1")->GetComponent<DraggableItem>()->enabled());
        engine::Task<bool> help = level->GetHelp();
        ASSERT_TRUE(help.IsCompleted());
        EXPECT_FALSE(help.Result());
        EXPECT_TRUE(LoseScreenWithin(4));
    }
}

// Whatever enters the place without a drag component is not a flower: no loss, no count, and
// the collider is left alone.
TEST_F(Level33Test, Level33IgnoresACollidersWithoutADragComponent) {
    auto* level = Start();
    for (const char* name : {"flower_white_2", "flower_yellow_9"}) {
        auto* other = engine::GameObject::Create(name)->AddComponent<engine::BoxCollider2D>();
        level->trig->OnTriggerEnter2d.Invoke(other);
        EXPECT_TRUE(other->enabled()) << name;
    }
    EXPECT_EQ(level->count, 0);
    EXPECT_FALSE(level->over);
    EXPECT_FALSE(Shown("exp"));
    Drop("flower_yellow_1");
    EXPECT_EQ(level->count, 1);
}

}  // namespace
