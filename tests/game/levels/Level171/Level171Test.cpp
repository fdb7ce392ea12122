#include "engine/audio/AudioLog.h"
#include "game/levels/Level171/Level171.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level171Test : public test::OneLevelTest<Level171> {
protected:
    Level171Test() : OneLevelTest("Level171") {}
    engine::Vector2 LioraPoint() { return test::ScreenPointOf(Obj("liora")); }
};

// Dorvin dropped on Dracula's side of Liora is bitten in her place.
TEST_F(Level171Test, Level171IsWonByPuttingDorvinBetweenLioraAndDracula) {
    auto* level = Start();
    test::DragTo(Obj("dorvin"), LioraPoint() + engine::Vector2{180, 0});
    EXPECT_TRUE(level->IsOver());
    EXPECT_FALSE(Obj("dorvin")->GetComponent<DraggableItem>()->enabled());
    Seconds(1.1);
    EXPECT_TRUE(Shown("dorvinDracula"));
    EXPECT_TRUE(Shown("liora/liora1"));
    EXPECT_TRUE(Shown("dorvin/dorvinFace1"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("kan_icme"), 1);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Only where the drag ends counts, and Liora's own x is still her side: he stays draggable.
TEST_F(Level171Test, Level171IgnoresDropsUpToLiorasX) {
    auto* level = Start();
    engine::PointerHandle finger = test::Press(Obj("dorvin"));
    test::MoveTo(finger, LioraPoint() + engine::Vector2{250, 0});
    test::MoveTo(finger, LioraPoint() + engine::Vector2{-250, 0});
    test::Release(finger);
    Seconds(0.5);
    EXPECT_FALSE(level->IsOver());

    // Dropped on Liora's very x.
    const float lioraX = Obj("liora")->transform()->position().x;
    test::DragBy(Obj("dorvin"), {lioraX - Obj("dorvin")->transform()->position().x, 0});
    ASSERT_EQ(Obj("dorvin")->transform()->position().x, lioraX);
    Seconds(2);
    EXPECT_FALSE(level->IsEnding());
    EXPECT_TRUE(Obj("dorvin")->GetComponent<DraggableItem>()->enabled());
}

}  // namespace
