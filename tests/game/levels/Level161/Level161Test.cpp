#include "engine/audio/AudioLog.h"
#include "game/levels/Level161/Level161.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level161Test : public test::OneLevelTest<Level161> {
protected:
    Level161Test() : OneLevelTest("Level161") {}
    void Toss() {
        test::Swipe(Obj("bg/liora"), {200, 0});
        Seconds(1.7);
    }
    // Slides the background by an empty spot of it, so that Dovir comes into sight.
    void SlideRight(float by) {
        const engine::Vector2 from = test::ScreenPointOf(Obj("bg/grip"));
        test::DragTo(from, from + engine::Vector2{by, 0}, 20);
        Frames(12);
    }
};

TEST_F(Level161Test, Level161IsWonByTossingTheFlowerThenBringingDovirToVura) {
    auto* level = Start();
    const float bgX = level->bg->position().x;
    SlideRight(350);
    ASSERT_GT(level->bg->position().x, bgX + 300);
    // Before she holds the flower Dovir is no one to her; held there, he stays ignored.
    DropOn(Obj("bg/dovir"), Obj("bg/vura"));
    EXPECT_FALSE(Shown("bg/vuraGreeting"));
    Toss();
    EXPECT_TRUE(Shown("bg/vura/armsFlower"));
    EXPECT_FALSE(Shown("bg/liora/flower"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("disappear_fly"), 1);
    Frames(5);
    EXPECT_FALSE(Shown("bg/vuraGreeting"));
    // He must enter her again.
    test::DragBy(Obj("bg/dovir"), {-250, 0});
    DropOn(Obj("bg/dovir"), Obj("bg/vura"));
    EXPECT_TRUE(Shown("bg/vuraGreeting"));
    EXPECT_TRUE(Shown("bg/dovirGreeting"));
    Seconds(1.6);
    // The meeting slides the background back where it began.
    EXPECT_NEAR(level->bg->position().x, bgX, 1);
    Seconds(0.6);
    EXPECT_TRUE(Shown("bg/car/inCar"));
    EXPECT_FALSE(Shown("bg/liora"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("car_honk"), 1);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

}  // namespace
