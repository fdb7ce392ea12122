#include "engine/audio/AudioLog.h"
#include "game/levels/Level133/Level133.h"
#include "game/pc/PcMouseInput.h"
#include "game/pc/PcPlatform.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level133Test : public test::OneLevelTest<Level133> {
protected:
    Level133Test() : OneLevelTest("Level133") {}
    // Two fingers down on the two buttons at once, then both lifted.
    void HoldTogether(const char* a, const char* b) {
        auto first = test::Press(Obj(a));
        auto second = test::Press(Obj(b));
        Frames(2);
        test::Release(first);
        test::Release(second);
    }
    static bool Lit(const std::string& button) { return Shown(button + "/lit"); }
};

// Each pair held with two fingers lights and stays lit; the fourth wins.
TEST_F(Level133Test, Level133IsWonByHoldingEachPairWithTwoFingers) {
    Start();
    for (auto [a, b] : {std::pair{"triangle0", "triangle1"}, {"cross1", "cross0"}, {"square0", "square1"}}) {
        HoldTogether(a, b);
        EXPECT_TRUE(Lit(a) && Lit(b)) << a;
    }
    EXPECT_FALSE(Shown("heart"));
    HoldTogether("circle0", "circle1");
    EXPECT_TRUE(Shown("heart"));
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// One button alone, the two of a pair one after the other, or two of different shapes: nothing.
TEST_F(Level133Test, SequentialHoldsAndMixedShapesLightNothing) {
    auto* level = Start();
    test::Hold(Obj("triangle0"), 0.5f);
    test::Hold(Obj("triangle1"), 0.5f);
    auto first = test::Press(Obj("square0"));
    test::Release(first);
    auto second = test::Press(Obj("square1"));
    Frames(3);
    test::Release(second);
    HoldTogether("cross0", "circle0");
    HoldTogether("triangle1", "square1");
    for (const char* b : {"triangle0", "triangle1", "square0", "square1", "cross0", "circle0"}) EXPECT_FALSE(Lit(b)) << b;
    Seconds(3);
    EXPECT_FALSE(level->IsEnding());
}

// All eight fingers at once light the four pairs in one frame, four sounds, and win there.
TEST_F(Level133Test, EightFingersLightAllPairsInOneFrame) {
    auto* level = Start();
    engine::AudioLog::Clear();
    engine::InputDriver driver;
    std::vector<engine::PointerHandle> fingers;
    for (const char* b : {"triangle0", "square0", "cross0", "circle0", "square1", "triangle1", "circle1", "cross1"})
        fingers.push_back(driver.Press(test::ScreenPointOf(Obj(b))));
    Frames(1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("button_press"), 4);
    EXPECT_TRUE(level->done);
    EXPECT_TRUE(level->IsEnding());
    for (auto& f : fingers) engine::InputDriver::Release(f);
    EXPECT_TRUE(WinScreenWithin(4));
}

// On a desktop the mouse's hold-together mode counts as a held button, alone or beside a finger.
TEST_F(Level133Test, OnADesktopTheMouseHoldTogetherCounts) {
    PcPlatform::SetForTests(true);
    Start();
    PcMouseInput::SetMode(PcMouseInput::Mode::Together);
    PcMouseInput::Touch(Obj("triangle0"));
    Frames(1);
    EXPECT_FALSE(Lit("triangle0"));
    PcMouseInput::Touch(Obj("triangle1"));
    Frames(1);
    EXPECT_TRUE(Lit("triangle0") && Lit("triangle1"));
    PcMouseInput::SetMode(PcMouseInput::Mode::Together);
    PcMouseInput::Touch(Obj("cross0"));
    test::Hold(Obj("cross1"), 0.2f);
    EXPECT_TRUE(Lit("cross0") && Lit("cross1"));
    EXPECT_FALSE(Lit("square0"));
}

}  // namespace
