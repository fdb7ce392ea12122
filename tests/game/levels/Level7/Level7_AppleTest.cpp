/*
 * Builds a scene with one apple from inline JSON and checks how it flies, waits and disappears.
 * Init draws a signed speed and starts the flight, and OnClicked adds a callback. A tap plays the
 * sound, runs the callback and destroys the object, so apple_ must not be used after a tap.
 */
#include "game/levels/Level7/Level7_Apple.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLog.h"
#include "engine/math/Random.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

using namespace game;

namespace {

class Level7_AppleTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A failed load ends SetUp here, and googletest then skips the test body, so no test runs
        // with apple_ unset.
        ASSERT_TRUE(LoadText("AppleField", R"({ "scene": "AppleField", "objects": [
            { "name": "Audio", "components": [ {"type": "AudioManager"} ] },
            { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "CanvasScaler"} ],
              "children": [
                { "name": "apple", "rect": [0, 0, 140, 140],
                  "components": [ {"type": "Image", "sprite": "red"}, {"type": "ButtonExtended"},
                                  {"type": "Level7_Apple", "deleteSound": {"name": "pop", "length": 0.3}} ] } ] } ] })"));
        apple_ = Get<Level7_Apple>("Canvas/apple");
    }
    float Y() const { return apple_->rt->anchoredPosition().y; }
    Level7_Apple* apple_ = nullptr;
};

TEST_F(Level7_AppleTest, Level7_AppleFliesUpOrDownAtAWholeSpeedFrom1000To1099) {
    for (bool falling : {false, true}) {
        SCOPED_TRACE(falling ? "falling" : "rising");
        float lowest = 2000, highest = 0;
        for (int i = 0; i < 2000; ++i) {
            float s = apple_->Init(falling)->speed;
            EXPECT_EQ(s < 0, falling);
            lowest = std::min(lowest, std::abs(s));
            highest = std::max(highest, std::abs(s));
            // The trip through int drops any fraction, so only whole speeds compare equal.
            EXPECT_EQ(s, static_cast<float>(static_cast<int>(s)));
        }
        EXPECT_GE(lowest, 1000);
        EXPECT_LE(highest, 1099);
        // If 100 speeds are equally likely, 2000 draws miss all ten from 1000 to 1009 with a
        // chance of 0.9 to the power 2000, so bad luck will not fail this.
        EXPECT_LT(lowest, 1010);  // the whole range is drawn
        EXPECT_GT(highest, 1089);

        float from = Y();
        Frames(60);  // one second of game time
        // The last Init of the loop sets this speed: 1050 would lift the apple by 1050 in the
        // second, -1050 would lower it as much.
        EXPECT_NEAR(Y() - from, apple_->speed, 0.5f);
    }
}

TEST_F(Level7_AppleTest, Level7_AppleStaysPutUntilInitialised) {
    engine::Vector3 at = Find("Canvas/apple")->transform()->position();
    Frames(30);
    EXPECT_EQ(Find("Canvas/apple")->transform()->position(), at);
}

TEST_F(Level7_AppleTest, Level7_AppleTappedPlaysItsSoundTellsOnceAndGoes) {
    int clicks = 0;
    bool presentAtClick = false;
    // This reference tests false once the object is destroyed, so it can be checked both inside
    // the callback and a frame later.
    engine::Ref<engine::GameObject> go(apple_->gameObject());
    Level7_Apple* chained = apple_->Init(true)->OnClicked([&] {
        ++clicks;
        presentAtClick = static_cast<bool>(go);
    });
    EXPECT_EQ(chained, apple_);
    engine::AudioLog::Clear();
    test::Tap(apple_->gameObject());
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(presentAtClick);
    EXPECT_EQ(engine::AudioLog::CountPlayed("pop"), 1);
    EXPECT_FALSE(go);
    ExpectCleanLog();
}

TEST_F(Level7_AppleTest, Level7_AppleUnderTwoFingersInOneFrameGoesOnce) {
    int clicks = 0;
    apple_->Init(false)->OnClicked([&] { ++clicks; });
    engine::AudioLog::Clear();
    engine::Vector2 at = test::ScreenPointOf(apple_->gameObject());
    int a = engine::InputDriver::TouchBegin(at);
    // No frame runs between the two touches, so the apple meets both at once.
    int b = engine::InputDriver::TouchBegin(at + engine::Vector2(10, 0));
    Frames(1);
    engine::InputDriver::TouchEnd(a);
    engine::InputDriver::TouchEnd(b);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("pop"), 1);
}

}  // namespace
