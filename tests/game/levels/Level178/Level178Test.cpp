/*
 * Plays one win and looks at the scene twice, right after the drop and again 0.35 s later, to tell
 * what the drop does at once from what follows with the night.
 */
#include "engine/audio/AudioLog.h"
#include "engine/ui/Image.h"
#include "game/levels/Level178/Level178.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level178Test : public test::OneLevelTest<Level178> {
protected:
    Level178Test() : OneLevelTest("Level178") {}
};

// The sun dragged onto the window sinks and can no longer be taken; night falls 300 ms later.
TEST_F(Level178Test, Level178IsWonByDraggingTheSunOntoTheWindow) {
    auto* level = Start();
    const engine::Color day = Obj("sky")->GetComponent<engine::Image>()->color();
    // If both colours were equal, the later check for the night colour would pass without any
    // change.
    ASSERT_NE(day, level->nightColor);
    test::DragTo(Obj("sun"), Obj("window"));
    EXPECT_FALSE(Obj("sun")->GetComponent<DraggableItem>()->enabled());
    EXPECT_FALSE(Shown("nightOverlay"));
    EXPECT_EQ(Obj("sky")->GetComponent<engine::Image>()->color(), day);
    const engine::Vector3 sinking = Obj("sun")->transform()->position();
    test::DragBy(Obj("sun"), {-300, 300});
    // A sun that followed the finger would end about 300 higher; one still sinking only gets
    // lower, so 1 unit of slack is enough.
    EXPECT_LT(Obj("sun")->transform()->position().y, sinking.y + 1) << "it is not picked up again";
    Seconds(0.35);
    EXPECT_TRUE(Shown("nightOverlay"));
    EXPECT_EQ(Obj("sky")->GetComponent<engine::Image>()->color(), level->nightColor);
    EXPECT_TRUE(Shown("dorvin1"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

}  // namespace
