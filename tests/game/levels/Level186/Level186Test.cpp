#include <string>

#include "engine/audio/AudioLog.h"
#include "game/levels/Level186/Level186.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level186Test : public test::OneLevelTest<Level186> {
protected:
    Level186Test() : OneLevelTest("Level186") {}
    engine::GameObject* Mountain(int i) { return Obj("mountain" + std::to_string(i)); }
    float PlaneToHouse() {
        return (Obj("plane")->transform()->position() - Obj("house")->transform()->position()).magnitude();
    }
};

// Each push takes a mountain clear of the house.
const engine::Vector2 kClear[] = {{-300, 0}, {300, 0}, {300, 200}, {-300, 200}, {0, 500}};

// Covered from the first frame on. A mountain dropped back onto the house keeps the level
// going; in the first frame without contact, the last mountain still in the finger, the plane
// breaks off its patrol (facing back, on its way home) and dives.
TEST_F(Level186Test, Level186IsWonByUncoveringTheHouse) {
    auto* level = Start();
    EXPECT_FALSE(level->IsOver()) << "covered at the start, also before the first physics step";
    EXPECT_TRUE(level->isCovered());
    for (int i = 0; i < 4; ++i) test::DragBy(Mountain(i), kClear[i]);
    EXPECT_EQ(engine::AudioLog::CountPlayed("appear"), 4);
    test::DragTo(Mountain(0), Obj("house"));
    test::DragBy(Mountain(4), kClear[4]);
    Frames(3);
    EXPECT_FALSE(level->IsOver()) << "mountain 0 is back on the house";
    ASSERT_TRUE(Until([&] { return Obj("plane")->transform()->localScale().x < 0; }, 5));
    auto finger = test::Press(Mountain(0));
    test::MoveTo(finger, test::ScreenPointOf(Mountain(0)) + kClear[0]);
    Frames(2);
    ASSERT_TRUE(level->IsOver());
    EXPECT_EQ(engine::AudioLog::CountPlayed("fall"), 1);
    const float diveFrom = PlaneToHouse();
    Seconds(0.5);
    EXPECT_LT(PlaneToHouse(), diveFrom - 50);
    EXPECT_EQ(Obj("plane")->transform()->localScale().x, -1);
    test::Release(finger);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

}  // namespace
