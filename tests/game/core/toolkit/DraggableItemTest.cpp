// DraggableItem driven by scripted touches on a small canvas scene: following per axis, the
// constraint area, body mode, the slide back (also after the canvas rescaled), Disable, and
// the trigger contacts its TriggerEmitter reports, none of them on the way back, and a snap on a
// contact that begins as the item is let go.
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

using namespace engine;
using game::DraggableItem;
using game::TriggerEmitter;

namespace {

// On the 1080 x 1920 overlay canvas a rect [x, y, w, h] is centred on screen (540 + x, 960 + y):
// the item starts at (240, 960), its area spans x 40..440 and y 760..1160.
std::string DragScene(const std::string& dragFields, const std::string& body = "Kinematic") {
    return R"({ "scene": "Drag", "objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "area", "rect": [-300, 0, 400, 400] },
        { "name": "target", "rect": [300, 0, 160, 160], "components": [ { "type": "BoxCollider2D", "isTrigger": true } ] },
        { "name": "item", "rect": [-300, 0, 120, 120], "components": [
            { "type": "Image", "color": "gray" }, { "type": "BoxCollider2D" },
            { "type": "Rigidbody2D", "bodyType": ")" + body + R"(" },
            { "type": "TriggerEmitter" },
            { "type": "DraggableItem")" + (dragFields.empty() ? "" : ", " + dragFields) + R"( } ] } ] } ] })";
}

class DraggableItemTest : public test::GameTest {
protected:
    void LoadDrag(const std::string& fields, const std::string& body = "Kinematic") {
        ASSERT_TRUE(LoadText("Drag", DragScene(fields, body)));
        item = Find("Canvas/item");
        drag = item->GetComponent<DraggableItem>();
        drag->DragStartedEvent.AddListener([this] { events.push_back("started"); });
        drag->DragEndedEvent.AddListener([this] { events.push_back("ended"); });
        drag->DisabledEvent.AddListener([this] { events.push_back("disabled"); });
        // The item of a scene loaded before reports its disabling as that scene goes.
        events.clear();
    }
    Vector2 At() const {
        Vector3 p = item->transform()->position();
        return {p.x, p.y};
    }

    GameObject* item = nullptr;
    DraggableItem* drag = nullptr;
    std::vector<std::string> events;
};

TEST_F(DraggableItemTest, FollowsThePointerOnlyOnItsAxes) {
    struct Case {
        const char* type;
        bool x, y;
    };
    const Vector2 start{240, 960};
    const std::vector<Vector2> path{{340, 1040}, {440, 910}, {490, 1110}};
    for (Case c : {Case{"Horizontal", true, false}, Case{"Vertical", false, true}, Case{"Both", true, true}}) {
        SCOPED_TRACE(c.type);
        LoadDrag(std::string(R"("dragType": ")") + c.type + "\"");
        PointerHandle finger = test::Press(start);
        EXPECT_TRUE(drag->dragging);
        for (Vector2 p : path) {
            test::MoveTo(finger, p);
            EXPECT_EQ(At(), (Vector2{c.x ? p.x : start.x, c.y ? p.y : start.y}));
        }
        test::Release(finger);
        EXPECT_FALSE(drag->dragging);
        EXPECT_EQ(events, (std::vector<std::string>{"started", "ended"}));
        events.clear();
    }
    ExpectCleanLog();
}

TEST_F(DraggableItemTest, WithMultiTouchItFollowsTheFingerThatPressedAfterAnEarlierOneLifts) {
    LoadDrag(R"("supportMultiTouch": true)");
    int first = InputDriver::TouchBegin({800, 300});
    Frames(1);
    int second = InputDriver::TouchBegin({240, 960});
    Frames(1);
    ASSERT_TRUE(drag->dragging);
    InputDriver::TouchEnd(first);
    Frames(2);
    for (Vector2 p : {Vector2{300, 1000}, Vector2{400, 1100}}) {
        InputDriver::TouchMove(second, p);
        Frames(1);
        EXPECT_EQ(At(), p) << "the first finger's place is not the second's";
    }
    InputDriver::TouchEnd(second);
    Frames(1);
    EXPECT_FALSE(drag->dragging);
}

TEST_F(DraggableItemTest, AConstrainedItemStaysOnTheEdgeAndFollowsAgainInside) {
    LoadDrag(R"("constrainPosition": true, "constaintsRect": "Canvas/area")");
    PointerHandle finger = test::Press(Vector2{240, 960});
    test::MoveTo(finger, Vector2{900, 960});
    EXPECT_EQ(At(), (Vector2{440, 960}));
    test::MoveTo(finger, Vector2{-200, 1500});
    EXPECT_EQ(At(), (Vector2{40, 1160}));
    test::MoveTo(finger, Vector2{300, 1000});
    EXPECT_EQ(At(), (Vector2{300, 1000}));
    test::Release(finger);
    ExpectCleanLog();
}

TEST_F(DraggableItemTest, InBodyModeAPressStopsTheBodyDeadAndTheAreaAndFingerOffsetDoNotApply) {
    LoadDrag(R"("useRb2d": true, "constrainPosition": true, "constaintsRect": "Canvas/area",
                "draggingOffsetDistanceInViewPoint": [0, 0.1])",
             "Dynamic");
    auto* body = item->GetComponent<Rigidbody2D>();
    Frames(10);
    ASSERT_LT(body->velocity().y, -50) << "the body falls before the press";
    Vector2 pressAt = At();
    PointerHandle finger = test::Press(pressAt);
    EXPECT_EQ(body->velocity(), Vector2{});
    Vector2 held = At();
    Frames(20);
    EXPECT_NEAR(At().x, held.x, 1);
    EXPECT_NEAR(At().y, held.y, 1) << "held where it was pressed, not falling";

    test::MoveTo(finger, pressAt + Vector2{300, 0});
    Frames(5);
    EXPECT_NEAR(At().x, held.x + 300, 1) << "past the area's edge at x 440";
    EXPECT_NEAR(At().y, held.y, 1) << "no finger offset";
    test::Release(finger);
    ExpectCleanLog();
}

TEST_F(DraggableItemTest, InScreenSpaceTheItemAndItsBodyFollowThePointerThroughTheCamera) {
    // The camera looks 1000 units to the right of the default view: the screen point (540, 960)
    // shows the world point (1540, 960).
    for (bool body : {false, true}) {
        SCOPED_TRACE(body ? "body" : "transform");
        std::string scene = R"({ "scene": "World", "objects": [
          { "name": "Main Camera", "tag": "MainCamera", "position": [1540, 960, -10], "components": [ { "type": "Camera" } ] },
          { "name": "crate", "position": [1540, 960], "components": [ { "type": "BoxCollider2D", "size": [100, 100] },
              { "type": "Rigidbody2D", "bodyType": "Kinematic" },
              { "type": "DraggableItem", "canvasScreenSpace": true, "useRb2d": )" +
                            std::string(body ? "true" : "false") + R"( } ] } ] })";
        ASSERT_TRUE(LoadText("World", scene));
        GameObject* crate = Find("crate");
        test::DragTo(Vector2{540, 960}, Vector2{640, 900}, 5);
        Frames(2);
        Vector3 at = crate->transform()->position();
        EXPECT_NEAR(at.x, 1640, 0.5f);
        EXPECT_NEAR(at.y, 900, 0.5f);
    }
    ExpectCleanLog();
}

TEST_F(DraggableItemTest, SlidesBackInWorldSpaceFollowingTheCanvasWhenItRescales) {
    LoadDrag(R"("autoResetPosOnRelease": true, "autoResetDur": 1)");
    test::DragTo(item, Vector2{700, 500});
    Seconds(1.05);
    EXPECT_EQ(At(), (Vector2{240, 960}));

    test::DragTo(item, Vector2{700, 500});
    Seconds(0.5);
    Vector2 mid = At();
    EXPECT_GT(mid.x, 240);
    EXPECT_LT(mid.x, 700);
    // Twice the scale about the screen centre: the start, 300 left of the centre in the canvas,
    // now lies 600 left of it.
    Find("Canvas")->GetComponent<Canvas>()->setScaleFactor(2);
    Seconds(0.6);
    EXPECT_EQ(At(), (Vector2{-60, 960}));
    EXPECT_EQ(drag->StartInWorld(), (Vector3{-60, 960, 0}));
    ExpectCleanLog();
}

TEST_F(DraggableItemTest, PressingDuringTheSlideStopsItThereAndTheDragGoesOnFromThere) {
    LoadDrag(R"("autoResetPosOnRelease": true, "autoResetDur": 1)");
    test::DragTo(item, Vector2{700, 500});
    Seconds(0.3);
    Vector2 caught = At();
    PointerHandle finger = test::Press(caught + Vector2{10, 10});
    Frames(30);
    EXPECT_EQ(At(), caught);
    test::MoveTo(finger, caught + Vector2{60, 10});
    EXPECT_EQ(At(), (caught + Vector2{50, 0}));
    test::Release(finger);
    ExpectCleanLog();
}

TEST_F(DraggableItemTest, ANewStartPosIsWhereTheWorldSlideEnds) {
    LoadDrag(R"("autoResetPosOnRelease": true, "autoResetDur": 0.5)");
    drag->startPos = {600, 1200};
    test::DragTo(item, Vector2{700, 500});
    Seconds(0.6);
    EXPECT_EQ(At(), (Vector2{600, 1200}));
}

TEST_F(DraggableItemTest, DisableRaisesDisabledThenEndedAndStartsNoSlide) {
    LoadDrag(R"("autoResetPosOnRelease": true, "autoResetDur": 0.5)");
    drag->Disable();
    EXPECT_EQ(events, (std::vector<std::string>{"disabled", "ended"}));
    EXPECT_FALSE(drag->enabled());

    drag->Enable();
    events.clear();
    PointerHandle finger = test::Press(Vector2{240, 960});
    test::MoveTo(finger, Vector2{500, 700});
    drag->Disable();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "disabled", "ended"}));
    EXPECT_FALSE(drag->dragging);
    test::MoveTo(finger, Vector2{800, 300});
    test::Release(finger);
    Seconds(1);
    EXPECT_EQ(At(), (Vector2{500, 700})) << "neither following nor sliding back";
    EXPECT_EQ(events.size(), 3u) << "a disabled item hears no release";
    ExpectCleanLog();
}

TEST_F(DraggableItemTest, TheFingerOffsetEasesInAgainAfterEachPress) {
    LoadDrag(R"("draggingOffsetDistanceInViewPoint": [0, 0.1])");
    // 10% of the 1920-pixel height, approached by a sixth of the way each 1/60 s frame.
    PointerHandle finger = test::Press(Vector2{240, 960});
    EXPECT_NEAR(At().y, 960 + 192.0f / 6, 0.5f);
    Frames(60);
    EXPECT_NEAR(At().y, 960 + 192, 0.5f);
    test::Release(finger);
    float left = At().y;
    finger = test::Press(Vector2{240, left});
    EXPECT_NEAR(At().y, left + 192.0f / 6, 0.5f);
    test::Release(finger);
}

TEST_F(DraggableItemTest, ItsTriggerEmitterReportsTheTargetOnlyWhileEnabled) {
    LoadDrag("");
    auto* emitter = item->GetComponent<TriggerEmitter>();
    std::vector<std::string> entered;
    emitter->OnTriggerEnter2d.AddListener([&](Collider2D* other) { entered.push_back(other->gameObject()->name()); });
    GameObject* target = Find("Canvas/target");

    test::DragTo(item, target);
    Frames(3);
    EXPECT_EQ(entered, std::vector<std::string>{"target"});

    test::DragTo(item, Vector2{240, 960});
    Frames(3);
    emitter->setEnabled(false);
    test::DragTo(item, target);
    Frames(3);
    EXPECT_EQ(entered.size(), 1u);
    EXPECT_TRUE(item->GetComponent<Collider2D>()->IsTouching(target->GetComponent<Collider2D>()))
        << "the contact itself goes on";
    ExpectCleanLog();
}

TEST_F(DraggableItemTest, SlidingBackItTouchesNoTriggerOnItsWay) {
    LoadDrag(R"("autoResetPosOnRelease": true, "autoResetDur": 0.5)");
    GameObject* target = Find("Canvas/target");
    std::vector<std::string> entered;
    item->GetComponent<TriggerEmitter>()->OnTriggerEnter2d.AddListener(
        [&](Collider2D* other) { entered.push_back(other->gameObject()->name()); });
    // Around the target (x 760..920, y 880..1040) to just past it: the way back runs through it.
    PointerHandle finger = test::Press(Vector2{240, 960});
    for (Vector2 p : {Vector2{240, 1300}, Vector2{1000, 1300}, Vector2{1000, 960}}) test::MoveTo(finger, p);
    Frames(3);
    test::Release(finger);
    bool crossed = false;
    for (int i = 0; i < 45; ++i) {
        Frames(1);
        crossed = crossed || item->GetComponent<Collider2D>()->IsTouching(target->GetComponent<Collider2D>());
    }
    EXPECT_TRUE(crossed) << "the way back runs through the target";
    EXPECT_EQ(At(), (Vector2{240, 960}));
    EXPECT_TRUE(entered.empty()) << entered.front();

    test::DragTo(item, target);
    Frames(3);
    EXPECT_EQ(entered, std::vector<std::string>{"target"}) << "a drop on it still counts";
    ExpectCleanLog();
}

// The physics may see the item on its target first in the frame of the release, before the
// release (that frame runs a physics step) or after it began the slide back (it runs none,
// and the next frame's step sees it): the level's snap there must hold either way.
TEST_F(DraggableItemTest, ASnapOnAContactBeginningAsItIsLetGoHolds) {
    for (bool releaseFrameSteps : {true, false}) {
        SCOPED_TRACE(releaseFrameSteps ? "a physics step before the release" : "no physics step before the release");
        LoadDrag(R"("autoResetPosOnRelease": true, "autoResetDur": 0.5)");
        GameObject* target = Find("Canvas/target");
        item->GetComponent<TriggerEmitter>()->OnTriggerEnter2d.AddListener([this, target](Collider2D*) {
            drag->dragging = false;
            drag->setEnabled(false);
            item->transform()->setPosition(target->transform()->position());
        });
        // Frames of 1/60 s and physics steps of 1/50 s: which frames step repeats every six.
        std::vector<bool> steps;
        for (int i = 0; i < 6; ++i) {
            const float before = engine::Time::fixedTime();
            Frames(1);
            steps.push_back(engine::Time::fixedTime() != before);
        }
        int wait = 0;
        while (steps[(wait + 2) % 6] != releaseFrameSteps) ++wait;
        Frames(wait);
        // The press, the move onto the target, and the release: the third frame from here.
        PointerHandle finger = test::Press(Vector2{240, 960});
        test::MoveTo(finger, target);
        test::Release(finger);
        Seconds(1);
        EXPECT_EQ(At(), (Vector2{840, 960}));
    }
    ExpectCleanLog();
}
}  // namespace
