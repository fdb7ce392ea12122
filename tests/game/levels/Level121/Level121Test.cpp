#include "engine/time/Time.h"
#include "game/levels/Level121/Level121.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level121Test : public test::OneLevelTest<Level121> {
protected:
    Level121Test() : OneLevelTest("Level121") {}
    float ScaleOf(const char* button) { return Obj(button)->transform()->localScale().x; }
};

// Two fingers hold two buttons at once, then the other two: each vanishes on its own count,
// and with all four gone Liora is flung into the water.
TEST_F(Level121Test, Level121IsWonByHoldingEveryButtonTwoAtATime) {
    auto* level = Start();
    for (auto pair : {std::pair{"blue", "yellow"}, std::pair{"red", "green"}}) {
        engine::PointerHandle a = test::Press(Obj(pair.first));
        Seconds(0.3);
        engine::PointerHandle b = test::Press(Obj(pair.second));
        ASSERT_TRUE(Until([&] { return !Shown(pair.first); }, 1.5));
        EXPECT_TRUE(Shown(pair.second)) << "the second finger came 0.3 s later";
        ASSERT_TRUE(Until([&] { return !Shown(pair.second); }, 0.5));
        test::Release(a);
        test::Release(b);
    }
    EXPECT_TRUE(level->done());
    EXPECT_TRUE(Shown("powerman1"));
    Seconds(2.2);
    EXPECT_FALSE(Shown("liora"));
    EXPECT_TRUE(Shown("splash"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Let go at 1.4 s the button stays, shrinks back, and the next hold counts from zero; paused,
// the count stands still.
TEST_F(Level121Test, Level121CountsEachHoldAfreshAndOnGameTime) {
    Start();
    engine::PointerHandle h = test::Press(Obj("blue"));
    Seconds(1.4);
    EXPECT_NEAR(ScaleOf("blue"), 1 + 1.4f / 1.5f, 0.05f);
    test::Release(h);
    Seconds(1);
    EXPECT_TRUE(Shown("blue"));
    EXPECT_NEAR(ScaleOf("blue"), 1, 0.01f);
    h = test::Press(Obj("blue"));
    Seconds(1.2);
    EXPECT_TRUE(Shown("blue"));
    engine::Time::setTimeScale(0);
    Seconds(1);
    EXPECT_TRUE(Shown("blue"));
    engine::Time::setTimeScale(1);
    EXPECT_TRUE(Until([&] { return !Shown("blue"); }, 0.5));
    test::Release(h);
}

}  // namespace
