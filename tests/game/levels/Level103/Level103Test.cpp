#include <cmath>

#include "engine/audio/AudioLog.h"
#include "game/levels/Level103/Level103.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level103Test : public test::OneLevelTest<Level103> {
protected:
    Level103Test() : OneLevelTest("Level103") {}
    // Presses the head near its top and turns the finger about its neck by `degrees`
    // (counter-clockwise positive), then lets go.
    void Draw(float degrees) {
        const engine::Vector2 neck = test::ScreenPointOf(Obj("vuraHead")) - engine::Vector2{0, 115};
        const float r = 200;
        engine::PointerHandle finger = test::Press(neck + engine::Vector2{0, r});
        constexpr int kSteps = 10;
        for (int i = 1; i <= kSteps; ++i) {
            const float a = (90 + degrees * i / kSteps) * 3.14159265f / 180;
            test::MoveTo(finger, neck + engine::Vector2{r * std::cos(a), r * std::sin(a)});
        }
        test::Release(finger);
    }
    float HeadTurn() { return level_->vuraHead->transform()->localEulerAngles().z; }
};

TEST_F(Level103Test, Level103IsWonByDrawingTheHeadBackAndLettingGo) {
    auto* level = Start();
    Draw(20);  // not far enough
    EXPECT_NEAR(HeadTurn(), 20, 1);
    EXPECT_FALSE(level->done());
    Draw(25);
    EXPECT_TRUE(level->done());
    EXPECT_EQ(engine::AudioLog::CountPlayed("bow_draw"), 2);
    Seconds(0.3);
    EXPECT_TRUE(Shown("kesmo1"));
    EXPECT_TRUE(Shown("vura1"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Signed angles: a head tipped forward (a slight clockwise turn, read 355 in 0..360) does not
// fire, nor does exactly 30; just past 30 does.
TEST_F(Level103Test, Level103FiresOnlyPastThirtyDegreesBack) {
    struct Case {
        float turn;
        bool fires;
    };
    for (Case c : {Case{-5, false}, Case{30, false}, Case{30.5f, true}}) {
        SCOPED_TRACE(c.turn);
        auto* level = Start();
        level->vuraHead->transform()->setLocalEulerAngles({0, 0, c.turn});
        engine::PointerHandle finger = test::Press(Obj("vuraHead"));
        test::Release(finger);
        EXPECT_EQ(level->done(), c.fires);
    }
}

}  // namespace
