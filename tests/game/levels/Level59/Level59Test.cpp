/*
 * Plays one level by dragging five planks onto five places, first one wrongly and then all of them
 * rightly, and follows the count, the end flag, her walk and the win screen. One number k picks
 * both the plank, through the level's own fields, and the place, by its object name. The wrong
 * drop comes first and must leave the count at 0, so that the 5 at the end stands for the five
 * right drops alone.
 */
#include "engine/ui/Image.h"
#include "game/levels/Level59/Level59.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level59Test : public test::OneLevelTest<Level59> {
protected:
    Level59Test() : OneLevelTest("Level59") {}
    engine::GameObject* Plank(int k) {
        // Pointers to members, counted from 0 while k counts from 1: Plank(1) reads planks[0]. A k
        // outside 1 to 5 would read beyond the array.
        static constexpr engine::Ref<TriggerEmitter> Level59::*planks[] = {
            &Level59::bridge1D, &Level59::bridge2D, &Level59::bridge3D, &Level59::bridge4D, &Level59::bridge5D};
        return (level_->*planks[k - 1])->gameObject();
    }
    bool Laid(int k) { return Obj("bridge" + std::to_string(k))->GetComponent<engine::Image>()->enabled(); }
};

// A plank on another plank's place goes back; on its own place it is laid. Any order; the fifth
// walks her across.
TEST_F(Level59Test, Level59IsWonByLayingEveryPlankInItsPlace) {
    auto* level = Start();
    test::DragTo(Plank(1), Obj("bridge2"));
    Seconds(1);
    EXPECT_TRUE(Plank(1)->activeSelf());
    EXPECT_FALSE(Laid(2));
    EXPECT_EQ(level->count, 0);

    for (int k : {4, 2, 5, 1, 3}) {
        test::DragTo(Plank(k), Obj("bridge" + std::to_string(k)));
        EXPECT_FALSE(Plank(k)->activeSelf()) << "plank " << k;
        EXPECT_TRUE(Laid(k)) << "plank " << k;
        Seconds(0.5);
    }
    EXPECT_EQ(level->count, 5);
    EXPECT_TRUE(level->over);
    // The level is already over, so this help has to be completed at once, without a frame
    // passing, and answer false.
    auto help = level->GetHelp();
    EXPECT_TRUE(help.IsCompleted() && !help.Result());
    const float startX = Obj("Level/liora")->transform()->localPosition().x;
    Seconds(3);
    EXPECT_GT(Obj("Level/liora")->transform()->localPosition().x, startX + 300);
    EXPECT_FALSE(level->IsEnded());  // the win waits for the walk
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

}  // namespace
