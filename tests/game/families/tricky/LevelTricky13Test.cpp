/*
 * Plays the level through by dragging health items onto the bar, and follows the level's absorbed
 * count, the slider value and the pictures up to the win screen. The fixture's helpers look things
 * up in the open scene, so Start has to run first.
 */
#include "engine/ui/Slider.h"
#include "game/families/tricky/LevelTricky13.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class LevelTricky13Test : public test::LevelPlayTest {
protected:
    LevelTricky13* Start() { return Open<LevelTricky13>("LevelTricky13"); }
    engine::GameObject* Health(int i) { return Obj("health" + std::to_string(i)); }
    float Bar() { return Get<engine::Slider>("Canvas/healthBar")->value(); }
};

TEST_F(LevelTricky13Test, IsWonByDraggingAllFourHealthItemsOntoTheBar) {
    auto* level = Start();
    engine::Vector2 bar = test::ScreenPointOf(Obj("healthBar"));
    test::DragTo(Health(0), bar + engine::Vector2(0, -85));  // not close enough
    EXPECT_EQ(level->absorbed(), 0);
    for (int i = 0; i < 3; ++i) test::DragTo(Health(i), bar);
    EXPECT_EQ(level->absorbed(), 3);
    // Each item adds a quarter, so three give 3 / 4 = 0.75 and the fourth fills the bar to 1.
    EXPECT_FLOAT_EQ(Bar(), 0.75f);
    EXPECT_FALSE(Shown("health0"));
    Seconds(2);
    EXPECT_TRUE(Shown("dracula1"));  // three quarters start nothing
    test::DragTo(Health(3), bar);
    EXPECT_FLOAT_EQ(Bar(), 1);
    EXPECT_TRUE(Shown("dracula2"));
    Seconds(2.1);
    EXPECT_TRUE(Shown("trollFallen"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

}  // namespace
