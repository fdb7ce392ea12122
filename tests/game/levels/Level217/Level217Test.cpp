#include <cmath>

#include "engine/audio/AudioLog.h"
#include "game/levels/Level217/Level217.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level217Test : public test::OneLevelTest<Level217> {
protected:
    Level217Test() : OneLevelTest("Level217") {}
    engine::GameObject* Corner(int i) { return Obj("bord/hoeken/hoek" + std::to_string(i)); }
    engine::GameObject* Target(int i) { return Obj("bord/hoeken/doel" + std::to_string(i)); }
    int YellowDots() {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += Shown("bord/hoeken/punt" + std::to_string(i) + "/geel");
        return n;
    }
    void TakeTheExtraCorner() {
        DropOn(Obj("extraPunt"), Obj("bord/puzzelCirkel"));
        ASSERT_TRUE(level_->extraCornerTaken());
    }
    // Puts a corner on the rim at `degrees` from the circle's centre, as a drag would leave it.
    void PlaceCorner(int i, float degrees) {
        const float r = level_->radius(), a = degrees * 3.14159265f / 180;
        Corner(i)->transform()->setLocalPosition({r * std::cos(a), r * std::sin(a), 0});
    }
};

TEST_F(Level217Test, Level217IsWonByAFourthCornerThatClosesTheSquare) {
    auto* level = Start();
    EXPECT_FALSE(Shown("bord/hoeken/hoek3"));
    EXPECT_FALSE(Shown("bord/hoeken/lijn3"));
    TakeTheExtraCorner();
    EXPECT_FALSE(Shown("extraPunt"));
    EXPECT_TRUE(Shown("bord/hoeken/hoek3"));
    EXPECT_TRUE(Shown("bord/hoeken/lijn3"));
    for (int i = 0; i < 4 && !level->IsOver(); ++i) DropOn(Corner(i), Target(i));
    ASSERT_TRUE(level->IsOver());
    EXPECT_EQ(YellowDots(), 4);
    // Every corner stays on the rim wherever the finger left it.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(Corner(i)->transform()->localPosition().magnitude(), level->radius(), 0.5f) << i;
    // From the door's opening on no corner takes a drag.
    const engine::Vector3 before = Corner(0)->transform()->position();
    test::DragBy(Corner(0), {-200, -200});
    EXPECT_NEAR((Corner(0)->transform()->position() - before).magnitude(), 0, 0.5f);
    EXPECT_TRUE(WinScreenWithin(5));
    EXPECT_EQ(engine::AudioLog::CountPlayed("sliding_door"), 1);
    ExpectCleanLog();
}

// No triangle on the rim crosses every dot; the sides light what they cross, frame by frame.
TEST_F(Level217Test, Level217sThreeCornersNeverCrossAllDots) {
    auto* level = Start();
    int most = 0;
    for (int a = 0; a < 360; a += 15)
        for (int b = a + 15; b < 360; b += 15)
            for (int c = b + 15; c < 360; c += 15) {
                PlaceCorner(0, a);
                PlaceCorner(1, b);
                PlaceCorner(2, c);
                Frames(1);
                ASSERT_FALSE(level->IsOver()) << a << " " << b << " " << c;
                most = std::max(most, YellowDots());
            }
    EXPECT_EQ(most, 3);
    // Three of the square's corners light two of its sides' dots; moved away they go dark.
    for (int i = 0; i < 3; ++i) DropOn(Corner(i), Target(i));
    EXPECT_EQ(YellowDots(), 2);
    EXPECT_TRUE(Shown("bord/hoeken/punt0/geel"));
    EXPECT_TRUE(Shown("bord/hoeken/punt1/geel"));
    DropOn(Corner(1), Target(3));
    EXPECT_FALSE(Shown("bord/hoeken/punt1/geel"));
    EXPECT_FALSE(level->IsOver());
}

// Two corners in one place make a side of no length, which crosses nothing and breaks nothing.
TEST_F(Level217Test, Level217sCornersInOnePlaceCrossNothing) {
    auto* level = Start();
    PlaceCorner(0, 90);
    PlaceCorner(1, 90);
    PlaceCorner(2, 90);
    Frames(2);
    EXPECT_EQ(YellowDots(), 0);
    EXPECT_FALSE(level->IsOver());
    ExpectCleanLog();
}

// The help after the extra corner was taken moves only the corners, and the door opens.
TEST_F(Level217Test, Level217sHelpAfterTheExtraCornerOnlyMovesTheCorners) {
    auto* level = Start();
    TakeTheExtraCorner();
    const int pickups = engine::AudioLog::CountPlayed("pick_up");
    EXPECT_TRUE(HelpAnswers(*level, 6));
    EXPECT_EQ(engine::AudioLog::CountPlayed("pick_up") - pickups, 4);
    EXPECT_TRUE(WinScreenWithin(5));
}

// The handle flips up and down any number of times and changes nothing else.
TEST_F(Level217Test, Level217sHandleFlipsBackAndForth) {
    auto* level = Start();
    auto* handle = Obj("handvatHouder/handvat")->transform();
    const int yellow = YellowDots();
    test::Tap(Obj("handvatHouder/handvat"));
    Seconds(1.1);
    EXPECT_TRUE(level->handleUp());
    EXPECT_NEAR(handle->localEulerAngles().z, 90, 0.5f);
    EXPECT_NEAR(handle->localPosition().y, -20, 0.5f);
    test::Tap(Obj("handvatHouder/handvat"));
    Seconds(1.1);
    EXPECT_FALSE(level->handleUp());
    EXPECT_NEAR(handle->localPosition().y, 15, 0.5f);
    EXPECT_EQ(engine::AudioLog::CountPlayed("shift"), 2);
    EXPECT_FALSE(level->IsOver());
    EXPECT_EQ(YellowDots(), yellow);
}

}  // namespace
