// Swipes, two-finger and mouse pinches and finger rotation, driven by scripted input on small
// canvas scenes. On the 1080 x 1920 overlay canvas one canvas unit is one screen pixel and the
// canvas centre is the screen centre (540, 960).
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "game/core/toolkit/PinchableItem.h"
#include "game/core/toolkit/RotateableItem.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/pc/PcMouseInput.h"
#include "game/pc/PcPlatform.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

using namespace engine;
using game::PinchableItem;
using game::RotateableItem;
using game::SwipeableItem;

namespace {

const Vector2 kCentre{540, 960};

// The windows overlap on purpose, and their order here gives the indices seen in fired. Between 45
// and 90 both of the first two match. The third goes past 180, so a downward swipe measured as -90
// can only match it when it is also read as 270.
const char* kSwipeScene = R"({ "scene": "Swipe", "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "pad", "rect": [0, 0, 600, 600], "components": [ { "type": "Image" }, { "type": "SwipeableItem",
        "swipeOptions": [ { "angleMin": 45, "angleMax": 135, "dragSize": 100 },
                          { "angleMin": 0, "angleMax": 90, "dragSize": 100 },
                          { "angleMin": 180, "angleMax": 300, "dragSize": 100 },
                          { "angleMin": -135, "angleMax": -45, "dragSize": 100 } ] } ] } ] } ] })";

class SwipeTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(LoadText("Swipe", kSwipeScene));
        swipe = Get<SwipeableItem>("Canvas/pad");
        // Every listener records its own index, so fired tells which windows matched and in what
        // order. The index is captured by value because the loop variable is gone by the time a
        // swipe fires.
        for (size_t i = 0; i < swipe->swipeOptions.size(); ++i)
            swipe->swipeOptions[i].onSwiped.AddListener([this, i] { fired.push_back(static_cast<int>(i)); });
        swipe->onSwiped.AddListener([this] { ++itemSwipes; });
    }
    SwipeableItem* swipe = nullptr;
    std::vector<int> fired;
    int itemSwipes = 0;
};

// The drag size is 100, so the first three swipes are long enough and the last, at 60, is not. For
// (250, 80) the angle is atan2(80, 250), about 17.7 degrees, which lies in 0..90 but below the 45
// where the first window starts.
TEST_F(SwipeTest, ASwipeFiresTheWindowsItsAngleLiesStrictlyInside) {
    struct Case {
        Vector2 delta;
        float angle;
        std::vector<int> fired;
    };
    for (const Case& c : {Case{{0, 250}, 90, {0}},             // 90 is on the edge of 0..90
                          Case{{0, -250}, -90, {2, 3}},        // 270 in 180..300, -90 in -135..-45
                          Case{{250, 80}, 17.7f, {1}},
                          Case{{0, 60}, 90, {}}}) {            // shorter than the drag size
        SCOPED_TRACE(c.angle);
        // The cases share one component and its listeners, so the records are emptied before each
        // swipe.
        fired.clear();
        itemSwipes = 0;
        test::Swipe(kCentre, c.delta);
        EXPECT_EQ(fired, c.fired);
        // The item's own event comes once per swipe, not once per window: the downward swipe fires
        // two windows but counts as one.
        EXPECT_EQ(itemSwipes, c.fired.empty() ? 0 : 1);
        // Angle and hold vector are updated even for the swipe that is too short to fire, so they
        // cannot be used to tell whether a swipe counted.
        EXPECT_NEAR(swipe->angle(), c.angle, 0.1f);
        EXPECT_EQ(swipe->holdVec(), c.delta) << "kept after the release";
    }
    ExpectCleanLog();
}

// The finger goes 240 up, back to its start and 240 up again without lifting. Both upward strokes
// pass the drag size of 100, yet the window fires once. The new press afterwards arms it again.
TEST_F(SwipeTest, EachWindowFiresOncePerPress) {
    PointerHandle finger = test::Press(kCentre);
    for (Vector2 p : {Vector2{540, 1200}, Vector2{540, 960}, Vector2{540, 1200}}) test::MoveTo(finger, p);
    test::Release(finger);
    EXPECT_EQ(fired, std::vector<int>{0});
    EXPECT_EQ(itemSwipes, 1);
    test::Swipe(kCentre, {0, 250});
    EXPECT_EQ(fired, (std::vector<int>{0, 0}));
    EXPECT_EQ(itemSwipes, 2);
}

// No limits are given here, so the tests run on the component's default scaleMin and scaleMax,
// which the pinch test shows to be 1 and 5.
const char* kPinchScene = R"({ "scene": "Pinch", "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "photo", "rect": [0, 0, 800, 800], "components": [ { "type": "Image" }, { "type": "PinchableItem" } ] } ] } ] })";

class PinchTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(LoadText("Pinch", kPinchScene));
        photo = Find("Canvas/photo");
    }
    float ScaleX() const { return photo->transform()->localScale().x; }
    GameObject* photo = nullptr;
};

// The scale changes by the end spread over the start spread. 400 / 200 gives 2. 1000 / 100 would
// give 10 and is held at 5. The last pinch starts from that 5, and 60 / 600 would take it to 0.5,
// so it is held at 1.
TEST_F(PinchTest, TwoFingersScaleByTheirSpreadWithinTheLimits) {
    test::Pinch(photo, 200, 400);
    EXPECT_NEAR(ScaleX(), 2, 1e-4);
    EXPECT_NEAR(photo->transform()->localScale().y, 2, 1e-4);
    photo->transform()->setLocalScale({1, 1, 1});
    test::Pinch(photo, 100, 1000);
    EXPECT_NEAR(ScaleX(), 5, 1e-4) << "held at scaleMax";
    test::Pinch(photo, 600, 60);
    EXPECT_NEAR(ScaleX(), 1, 1e-4) << "held at scaleMin";
    ExpectCleanLog();
}

TEST_F(PinchTest, OneOrThreeFingersOrTwoStartingTogetherLeaveTheScale) {
    test::DragTo(kCentre, kCentre + Vector2{300, 0});
    EXPECT_EQ(ScaleX(), 1);
    // Three fingers are down while two of them spread from 200 to 600 apart. Taken as a pinch that
    // would triple the scale, so an unchanged 1 shows that the third finger rules the gesture out.
    int a = InputDriver::TouchBegin(kCentre - Vector2{100, 0});
    int b = InputDriver::TouchBegin(kCentre + Vector2{100, 0});
    int c = InputDriver::TouchBegin(kCentre + Vector2{0, 100});
    Frames(1);
    InputDriver::TouchMove(a, kCentre - Vector2{300, 0});
    InputDriver::TouchMove(b, kCentre + Vector2{300, 0});
    Frames(2);
    for (int f : {a, b, c}) InputDriver::TouchEnd(f);
    // The releases get frames of their own, so the next pair of touches starts from an empty
    // screen.
    Frames(2);
    EXPECT_EQ(ScaleX(), 1);

    // No spread to measure against: no ratio, rather than an endless or undefined scale.
    a = InputDriver::TouchBegin(kCentre);
    b = InputDriver::TouchBegin(kCentre);
    Frames(1);
    InputDriver::TouchMove(b, kCentre + Vector2{200, 0});
    Frames(1);
    EXPECT_EQ(ScaleX(), 1);
    InputDriver::TouchEnd(a);
    InputDriver::TouchEnd(b);
    Frames(2);
}

// Pinch takes the total spread since BeginPinch, not a step on top of the last call: 1.5 and then
// 3 end at scale 3, not 4.5.
TEST_F(PinchTest, OnTheDesktopTheMousePinchScalesAndAPauseStartsFromTheScaleThen) {
    game::PcPlatform::SetForTests(true);
    game::PcMouseInput::BeginPinch(photo);
    game::PcMouseInput::Pinch(1.5f);
    Frames(1);
    EXPECT_NEAR(ScaleX(), 1.5f, 1e-4);
    game::PcMouseInput::Pinch(3);
    Frames(1);
    EXPECT_NEAR(ScaleX(), 3, 1e-4);
    // Switched off and on: the pinch goes on relative to the spread already applied.
    photo->GetComponent<PinchableItem>()->setEnabled(false);
    photo->transform()->setLocalScale({2, 2, 1});
    photo->GetComponent<PinchableItem>()->setEnabled(true);
    // Enabling took scale 2 and spread 3 as the new base. 4.5 / 3 is 1.5, and 1.5 times 2 gives 3.
    // Measured from the start of the pinch it would have jumped to 4.5.
    game::PcMouseInput::Pinch(4.5f);
    Frames(1);
    EXPECT_NEAR(ScaleX(), 3, 1e-4);
    game::PcMouseInput::EndPinch();
    // After EndPinch a further spread has no effect. If it still counted, going from 4.5 down to 1
    // would shrink the photo.
    game::PcMouseInput::Pinch(1);
    Frames(1);
    EXPECT_NEAR(ScaleX(), 3, 1e-4);
}

// The fields are pasted straight behind the type entry, so they must be empty or begin with a
// comma to keep the JSON valid.
std::string RotateScene(const std::string& fields) {
    return R"({ "scene": "Rotate", "objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "dial", "rect": [0, 0, 400, 400], "components": [ { "type": "Image" }, { "type": "ButtonExtended" },
          { "type": "RotateableItem")" + fields + R"( } ] } ] } ] })";
}

// Points on a circle of radius 150 about the dial's centre, from 0 degrees to `toDegrees`.
std::vector<Vector2> Arc(float toDegrees, int points) {
    std::vector<Vector2> out;
    // Both ends are included, which gives points + 1 positions: Arc(120, 24) returns 25 points, 5
    // degrees apart. A negative angle runs clockwise. The radius of 150 keeps the path inside the
    // 400 wide dial.
    for (int i = 0; i <= points; ++i) {
        float a = toDegrees * static_cast<float>(i) / static_cast<float>(points) * Mathf::Deg2Rad;
        out.push_back(kCentre + Vector2{std::cos(a), std::sin(a)} * 150);
    }
    return out;
}

class RotateTest : public test::GameTest {};

TEST_F(RotateTest, TheAngleFollowsTheFingerOrTheMouseAndStopsAtItsLimit) {
    struct Case {
        PointerKind kind;
        const char* fields;
        float turn, angle;
    };
    // Turns of 120 and -120 go well past the limits and must stop at 45 and -45. The free dial
    // must report 360 after a full turn, so its angle adds up instead of wrapping at 180. With 24
    // steps the finger moves 15 degrees at a time, far below the half turn at which the direction
    // would become ambiguous.
    for (const Case& c : {Case{PointerKind::Touch, R"(, "clampAngle": true, "angleMin": -45, "angleMax": 45)", 120, 45},
                          Case{PointerKind::Mouse, R"(, "clampAngle": true, "angleMin": -45, "angleMax": 45)", 120, 45},
                          Case{PointerKind::Mouse, R"(, "clampAngle": true, "angleMin": -45, "angleMax": 45)", -120, -45},
                          Case{PointerKind::Touch, "", 360, 360}}) {
        SCOPED_TRACE(std::string(c.kind == PointerKind::Mouse ? "mouse" : "touch") + c.fields);
        // The scene is loaded anew for each case, so no dial inherits the angle of the one before.
        ASSERT_TRUE(LoadText("Rotate", RotateScene(c.fields)));
        auto* dial = Get<RotateableItem>("Canvas/dial");
        InputDriver(c.kind).DragPath(Arc(c.turn, 24), 24);
        EXPECT_NEAR(dial->angle(), c.angle, 0.5f);
        Quaternion expected = Quaternion::Euler(0, 0, c.angle);
        // A rotation of 360 degrees equals no rotation, so for the full turn this only checks that
        // the dial is back upright; the angle check above is the one that sees the turn.
        EXPECT_NEAR(Quaternion::Angle(dial->transform()->localRotation(), expected), 0, 0.5f);
    }
    ExpectCleanLog();
}

}  // namespace
