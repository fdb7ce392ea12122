#include "game/levels/Level198/Level198.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level198Test : public test::OneLevelTest<Level198> {
protected:
    Level198Test() : OneLevelTest("Level198") {}
    float X(const std::string& name) { return Obj(name)->transform()->position().x; }
    float ShipX() { return X("ship"); }
    // Waits for the beam to fall and go again: one flash of that light.
    bool FlashOf(const std::string& beam, double seconds = 7) {
        return Until([&] { return Shown(beam); }, seconds) && Until([&] { return !Shown(beam); }, 0.5);
    }
};

// Sailing at once, the ship passes beams 2 and 1 unharmed; stopped short of the last stretch
// until its flash, then started again, it is past the finish at the next flash. The light cycle
// stops with the win.
TEST_F(Level198Test, Level198IsWonByWaitingOutTheLastBeam) {
    auto* level = Start();
    test::Tap(Obj("ship"));
    ASSERT_TRUE(Until([&] { return ShipX() > X("light3Left") - 100; }, 6));
    test::Tap(Obj("ship"));
    const float stopped = ShipX();
    Seconds(0.3);
    EXPECT_EQ(ShipX(), stopped);
    ASSERT_TRUE(FlashOf("light3"));
    EXPECT_FALSE(level->over);
    test::Tap(Obj("ship"));
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 3));
    Frames(2);
    EXPECT_FALSE(level->cycleRunning());
    EXPECT_FALSE(level->over) << "a win leaves the flag alone";
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Sailing on without a stop, the last beam finds the ship; a ship stopped inside the first
// stretch burns at that light's flash.
TEST_F(Level198Test, Level198ShipInsideALitStretchBurns) {
    struct Case { const char* name; bool stopUnderCloud1; const char* burn; };
    for (const Case& c : {Case{"sailing on", false, "light3Burn"}, Case{"stopped under cloud 1", true, "light1Burn"}}) {
        auto* level = Start();
        test::Tap(Obj("ship"));
        if (c.stopUnderCloud1) {
            const float inside = (X("light1Left") + X("light1Right")) / 2;
            ASSERT_TRUE(Until([&] { return ShipX() > inside; }, 3)) << c.name;
            test::Tap(Obj("ship"));
        }
        ASSERT_TRUE(Until([&] { return level->over; }, 8)) << c.name;
        EXPECT_TRUE(Shown(c.burn)) << c.name;
        EXPECT_TRUE(Shown("ship/shipBurn")) << c.name;
        EXPECT_TRUE(LoseScreenWithin(3)) << c.name;
    }
}

// Both ends of a stretch are safe; only the light that flashes tests the ship.
TEST_F(Level198Test, Level198StretchEndsAreSafe) {
    auto* level = Start();
    for (const char* end : {"light2Left", "light2Right"}) {
        engine::Vector3 p = Obj("ship")->transform()->position();
        p.x = Obj(end)->transform()->position().x;
        Obj("ship")->transform()->setPosition(p);
        ASSERT_TRUE(FlashOf("light2")) << end;
        EXPECT_FALSE(level->over) << end;
        ASSERT_TRUE(FlashOf("light3")) << end;
    }
    EXPECT_FALSE(level->IsEnding());
}

}  // namespace
