#include "game/levels/Level193/Level193.h"
#include "support/LevelPlay.h"

using namespace game;
using engine::DeviceOrientation;

namespace {

class Level193Test : public test::OneLevelTest<Level193> {
protected:
    Level193Test() : OneLevelTest("Level193") {}
    void TearDown() override {
        test::Turn(DeviceOrientation::Portrait);
        OneLevelTest::TearDown();
    }
};

// Purple and blue change only her head and come back; turning the device before the green one
// starts no flight; then upside down takes the book and portrait brings her down with it. Turned
// back at once, the flight down still waits for the book.
TEST_F(Level193Test, Level193IsWonByTheGreenPotionThenUpsideDownAndBack) {
    auto* level = Start();
    test::Turn(DeviceOrientation::PortraitUpsideDown);
    Frames(3);
    EXPECT_FALSE(level->movingUp);
    test::Turn(DeviceOrientation::Portrait);

    test::DragTo(Obj("potionPurple"), Obj("missDracula"));
    EXPECT_TRUE(Shown("missDracula/head1"));
    test::DragTo(Obj("potionBlue"), Obj("missDracula"));
    EXPECT_TRUE(Shown("missDracula/head2"));
    EXPECT_FALSE(Shown("missDracula/head1"));
    Seconds(1.2);
    test::DragTo(Obj("potionPurple"), Obj("missDracula"));  // used again: back home each time
    EXPECT_TRUE(Shown("missDracula/head1"));

    test::DragTo(Obj("potionGreen"), Obj("missDracula"));
    ASSERT_TRUE(Shown("bat"));
    EXPECT_FALSE(Shown("missDracula"));
    for (auto o : {DeviceOrientation::LandscapeLeft, DeviceOrientation::FaceUp}) {
        test::Turn(o);
        Frames(3);
        EXPECT_FALSE(level->movingUp);
    }
    test::Turn(DeviceOrientation::PortraitUpsideDown);
    Frames(2);
    EXPECT_TRUE(level->movingUp);
    test::Turn(DeviceOrientation::Portrait);
    Frames(2);
    EXPECT_FALSE(level->movingDown) << "the book is not taken yet";
    ASSERT_TRUE(Until([&] { return Shown("batBook"); }, 1.5));
    ASSERT_TRUE(Until([&] { return level->movingDown; }, 0.2));
    ASSERT_TRUE(Until([&] { return Shown("missDraculaWithBook"); }, 1.5));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

}  // namespace
