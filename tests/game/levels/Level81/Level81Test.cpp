#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level81/Level81.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level81Test : public test::OneLevelTest<Level81> {
protected:
    Level81Test() : OneLevelTest("Level81") {}
};

// The empty bottle does nothing at the father, nor does the full one before the rose; after the
// rose the full bottle pours, can no longer be dragged, and the win follows.
TEST_F(Level81Test, Level81IsWonByTheRoseThenTheFullBottle) {
    Start();
    test::DragTo(Obj("potion"), Obj("father"));
    test::DragTo(Obj("potion"), Obj("pot"));
    EXPECT_FALSE(Shown("potion/potionEmpty"));
    Seconds(1.1);  // the bob holds the bottle's height while it runs
    test::DragTo(Obj("potion"), Obj("father"));
    Seconds(1);
    EXPECT_FALSE(Shown("potionSplash"));
    test::DragTo(Obj("potion"), Obj("pot"));  // dipped again: only bobs
    Seconds(1.1);
    test::DragTo(Obj("rose"), Obj("father"));
    EXPECT_TRUE(Shown("father/mouth"));
    test::DragTo(Obj("potion"), Obj("father"));
    EXPECT_FALSE(Obj("potion")->GetComponent<DraggableItem>()->enabled());
    Seconds(1.1);
    EXPECT_TRUE(Shown("potionSplash"));
    Seconds(1.05);
    EXPECT_TRUE(Shown("father/father1"));
    EXPECT_FALSE(Shown("potion"));
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
