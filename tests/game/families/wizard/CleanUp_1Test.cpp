#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/families/wizard/CleanUp_1.h"
#include "game/families/wizard/WizardPlay.h"

using namespace game;

namespace {

// A frame is 1/60 s, so more than 2 s of rubbing takes 121 frames of a moving finger.
class CleanUp_1Test : public test::WizardPlayTest {
protected:
    CleanUp_1* Start() {
        auto* level = OpenPuzzle<CleanUp_1>("CleanUp_1");
        rub = Get<engine::AudioSource>("Canvas/Level");
        return level;
    }
    engine::GameObject* Glass(int k) { return Obj("glass" + std::to_string(k)); }
    float DirtAlpha(int k, int layer = 0) {
        return Glass(k)->transform()->GetChild(layer)->gameObject()->GetComponent<engine::Image>()->color().a;
    }
    // Presses glass k and moves the finger to and fro by `step` pixels for `frames` frames.
    engine::PointerHandle PressAndRub(int k, int frames, float step = 20) {
        engine::Vector2 at = test::ScreenPointOf(Glass(k));
        engine::PointerHandle finger = test::Press(at);
        for (int f = 0; f < frames; ++f) test::MoveTo(finger, at + engine::Vector2{f % 2 ? 0 : step, 0});
        return finger;
    }
    void Rub(int k, int frames) {
        engine::PointerHandle finger = PressAndRub(k, frames);
        test::Release(finger);
    }
    engine::AudioSource* rub = nullptr;
};

TEST_F(CleanUp_1Test, IsWonByRubbingEachGlassForOverTwoSeconds) {
    auto* level = Start();
    engine::PointerHandle finger = PressAndRub(3, 60);
    EXPECT_TRUE(rub->isPlaying());
    EXPECT_NEAR(DirtAlpha(3), 0.5f, 0.03f);
    for (int f = 0; f < 62 && !level->glass3Done; ++f) test::MoveTo(finger, test::ScreenPointOf(Glass(3)) + engine::Vector2{f % 2 ? 0 : 20.0f, 0});
    ASSERT_TRUE(level->glass3Done);
    EXPECT_GT(level->glass3Timer, 2);
    EXPECT_LT(level->glass3Timer, 2 + 2 / 60.0f);  // clean on the first frame past 2 s
    EXPECT_EQ(DirtAlpha(3), 0);
    EXPECT_FALSE(rub->isPlaying());
    test::Release(finger);

    Rub(1, 125);
    EXPECT_TRUE(level->glass1Done);
    for (int layer = 0; layer < 3; ++layer) EXPECT_EQ(DirtAlpha(1, layer), 0) << layer;
    EXPECT_FALSE(level->IsEnding());
    Rub(2, 125);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Held still, or moved 3 pixels a frame, a glass stays dirty; a clean glass makes no noise.
TEST_F(CleanUp_1Test, OnlyAFingerMovingMoreThanThreePixelsAFrameRubs) {
    auto* level = Start();
    engine::PointerHandle still = test::Press(Glass(1));
    Seconds(3);
    test::Release(still);
    engine::PointerHandle slow = PressAndRub(1, 200, 3);
    test::Release(slow);
    EXPECT_FALSE(level->glass1Done);
    EXPECT_LT(level->glass1Timer, 0.05f);  // the press frames' jumps only
    EXPECT_GT(DirtAlpha(1), 0.95f);

    Rub(2, 125);
    ASSERT_TRUE(level->glass2Done);
    engine::PointerHandle again = test::Press(Glass(2));
    EXPECT_FALSE(rub->isPlaying());
    test::Release(again);
}

TEST_F(CleanUp_1Test, IsWonByTheSkip) {
    Start();
    Rub(2, 50);
    Skip();
    EXPECT_TRUE(WinScreenWithin(2));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
