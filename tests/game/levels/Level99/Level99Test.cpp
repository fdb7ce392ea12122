#include "game/levels/Level99/Level99.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level99Test : public test::OneLevelTest<Level99> {
protected:
    Level99Test() : OneLevelTest("Level99") {}
    // The item shown in one of the bar's slots, or null.
    engine::GameObject* slot(const char* name) {
        for (int i = 0; i < 4; ++i)
            if (auto* go = engine::GameObject::Find("Canvas/InventoryBar/Slot" + std::to_string(i) + "/" + name))
                return go;
        return nullptr;
    }
    bool InSlot(const char* name) { return slot(name) != nullptr; }
    int ItemsInBar() {
        int n = 0;
        for (int i = 0; i < 4; ++i)
            for (engine::Transform* item : Obj("InventoryBar/Slot" + std::to_string(i))->transform()->children())
                n += item->gameObject()->activeSelf();
        return n;
    }
    void TakeEverything() {
        test::Tap(Obj("wardrobe"));
        test::Swipe(Obj("wardrobeOpen/skirt"), {0, -200});
        for (const char* thing : {"wardrobeOpen/skirtLong", "wardrobeOpen/collar", "wardrobeOpen/tshirt"})
            test::Tap(Obj(thing));
    }
};

TEST_F(Level99Test, Level99IsWonBySewingTheDress) {
    auto* level = Start();
    test::Tap(Obj("wardrobe"));
    ASSERT_TRUE(Shown("wardrobeOpen"));
    test::Tap(Obj("wardrobeOpen/skirt"));  // the short skirt cannot be taken
    EXPECT_TRUE(Shown("wardrobeOpen/skirt"));
    test::Swipe(Obj("wardrobeOpen/skirt"), {0, -200});
    ASSERT_TRUE(Shown("wardrobeOpen/skirtLong"));
    for (const char* thing : {"wardrobeOpen/skirtLong", "wardrobeOpen/collar", "wardrobeOpen/tshirt"})
        test::Tap(Obj(thing));
    ASSERT_TRUE(InSlot("skirtLongDraggable") && InSlot("collarDraggable") && InSlot("tshirtDraggable"));

    // Only the named pairs join: the collar does not go with the long skirt.
    test::DragTo(slot("collarDraggable"), slot("skirtLongDraggable"));
    Seconds(1.1);
    EXPECT_TRUE(InSlot("collarDraggable"));
    test::DragTo(slot("tshirtDraggable"), slot("collarDraggable"));
    ASSERT_TRUE(InSlot("tshirtDraggableWithCollar"));
    EXPECT_FALSE(InSlot("collarDraggable"));
    EXPECT_FALSE(InSlot("tshirtDraggable"));
    EXPECT_EQ(ItemsInBar(), 2);  // both pieces' contacts fired; the join happened once
    test::DragTo(slot("skirtLongDraggable"), slot("tshirtDraggableWithCollar"));
    ASSERT_TRUE(InSlot("dressDraggable"));
    EXPECT_FALSE(InSlot("tshirtDraggableWithCollar"));

    test::DragTo(slot("dressDraggable"), Obj("wardrobeOpen"));  // not Liora: back to the bar
    Seconds(1.1);
    EXPECT_TRUE(InSlot("dressDraggable"));
    test::DragTo(slot("dressDraggable"), Obj("liora"));
    EXPECT_TRUE(Shown("liora1"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// After the player made the dress, the help brings it to Liora without making a collared
// T-shirt again.
TEST_F(Level99Test, Level99sHelpAfterTheDressLeavesTheUsedPiecesAway) {
    auto* level = Start();
    TakeEverything();
    test::DragTo(slot("collarDraggable"), slot("tshirtDraggable"));
    test::DragTo(slot("tshirtDraggableWithCollar"), slot("skirtLongDraggable"));
    ASSERT_TRUE(level->dressMade());
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(Until([&] { return help.IsCompleted(); }, 6));
    EXPECT_FALSE(level->tshirtDraggableWithCollar->gameObject()->activeSelf());
    EXPECT_TRUE(Shown("liora1"));
    EXPECT_TRUE(WinScreenWithin(3));
}

}  // namespace
