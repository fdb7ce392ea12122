// The smaller drag forms: DraggableItemV2, the scroll handle of DraggableScroller and the bare
// collider drag of DraggableTrigger.
#include <string>
#include <vector>

#include "game/core/toolkit/DraggableItemV2.h"
#include "game/core/toolkit/DraggableScroller.h"
#include "game/core/toolkit/DraggableTrigger.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

using namespace engine;
using namespace game;

namespace {

// The track spans screen x 240..840 at y 960; the handle starts at its centre.
const char* kDragFormsScene = R"({ "scene": "Forms", "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "track", "rect": [0, 0, 600, 40], "children": [
      { "name": "handle", "rect": [0, 0, 40, 40], "components": [ { "type": "Image" },
          { "type": "DraggableItem", "dragType": "Horizontal" } ] } ] },
    { "name": "area", "rect": [0, 500, 200, 200] },
    { "name": "card", "rect": [0, 500, 100, 100], "components": [ { "type": "Image" },
        { "type": "DraggableItemV2", "constrainPosition": true, "constaintsRect": "Canvas/area",
          "autoResetPosOnRelease": true, "autoResetDur": 0.5 } ] },
    { "name": "lid", "rect": [-400, -600, 100, 100], "components": [ { "type": "Image" },
        { "type": "DraggableItemV2", "triggers": [
            { "eventID": "Drag", "callback": [ { "target": "Canvas/card", "method": "ConstraintUpdate" } ] } ] } ] } ] },
  { "name": "Scroller", "components": [ { "type": "DraggableScroller", "scrollDirection": "Horizontal",
      "dragger": "Canvas/track/handle", "rectTransform": "Canvas/track", "draggerRectTransform": "Canvas/track/handle" } ] },
  { "name": "ball", "position": [540, 300], "components": [ { "type": "BoxCollider2D", "size": [100, 100] },
                                                           { "type": "DraggableTrigger" } ] } ] })";

class DragFormsTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(LoadText("Forms", kDragFormsScene));
    }
    // Drops z, so places compare as plain screen points on the overlay canvas.
    Vector2 At(const char* path) {
        Vector3 p = Find(path)->transform()->position();
        return {p.x, p.y};
    }
};

TEST_F(DragFormsTest, TheScrollHandleStaysInItsTrackAndReportsItsPlace) {
    auto* scroller = Get<DraggableScroller>("Scroller");
    EXPECT_NEAR(scroller->ScrollPosition(), 0.5f, 1e-4);
    struct Case {
        float toX, position;
    };
    // The handle's centre runs the whole track, so x 390 gives (390 - 240) / 600 = 0.25. The other
    // two targets lie beyond the ends and are clamped to 240 and 840.
    for (Case c : {Case{0, 0}, Case{390, 0.25f}, Case{1080, 1}}) {
        test::DragTo(Find("Canvas/track/handle"), Vector2{c.toX, 1200});
        EXPECT_NEAR(scroller->ScrollPosition(), c.position, 1e-4) << c.toX;
        // The pointer went up to y 1200, which a horizontal handle ignores.
        EXPECT_EQ(At("Canvas/track/handle").y, 960);
    }
    // The last case left the handle at the right end; 20 is half its width of 40.
    EXPECT_NEAR(scroller->DifferenceFromBottom(), 20, 1e-3);
    ExpectCleanLog();
}

TEST_F(DragFormsTest, TheSecondFormClampsOnDemandSlidesBackAndHasNoDisableEvent) {
    auto* card = Get<DraggableItemV2>("Canvas/card");
    std::vector<std::string> events;
    card->DragEndedEvent.AddListener([&] { events.push_back("ended"); });
    Find("Canvas/card")->transform()->setPosition({900, 1700, 0});
    card->ConstraintUpdate();
    // The area is 200 square about (540, 1460), so it spans x 440..640 and y 1360..1560. The
    // card's centre is what gets clamped, to the upper right corner here, and its own size does
    // not count.
    EXPECT_EQ(At("Canvas/card"), (Vector2{640, 1560}));

    test::DragTo(Find("Canvas/card"), Vector2{100, 100});
    EXPECT_EQ(events, std::vector<std::string>{"ended"});
    // Outlasts the 0.5 s slide set by autoResetDur. The card returns to the place it was loaded
    // at, not to the corner from which this drag took it.
    Seconds(0.6);
    EXPECT_EQ(At("Canvas/card"), (Vector2{540, 1460})) << "back where it started";

    card->Disable();
    // Disable raises the ended event even with no drag under way, hence the second entry.
    EXPECT_EQ(events, (std::vector<std::string>{"ended", "ended"}));
    ExpectCleanLog();
}

TEST_F(DragFormsTest, ACollidersDragFollowsThePointerFromWhereItWasTaken) {
    auto* ball = Get<DraggableTrigger>("ball");
    std::vector<std::string> events;
    ball->DragStartedEvent.AddListener([&] { events.push_back("started"); });
    ball->DragEndedEvent.AddListener([&] { events.push_back("ended"); });
    // The press lands 20 right of and 20 above the ball's centre, and the drag keeps that offset:
    // (760 - 20, 520 - 20) = (740, 500).
    test::DragTo(Vector2{560, 320}, Vector2{760, 520});
    EXPECT_EQ(At("ball"), (Vector2{740, 500}));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "ended"}));

    // A release while it is switched off never reaches it; switched on again it must not
    // stick to the pointer.
    PointerHandle finger = test::Press(Vector2{740, 500});
    ball->setEnabled(false);
    test::Release(finger);
    ball->setEnabled(true);
    // This press is far from the ball, which covers x 690..790 and y 450..550, so the ball could
    // only move if the earlier drag were still standing.
    test::MoveTo(test::Press(Vector2{100, 1800}), Vector2{150, 1700});
    EXPECT_EQ(At("ball"), (Vector2{740, 500}));
    ExpectCleanLog();
}

// A call bound to the drag runs at each movement, after the item has followed the finger: the
// card, pushed out of its area by hand, is clamped back by the lid's drag.
TEST_F(DragFormsTest, CallsBoundToTheDragRunAtEachMovementWithTheItemWhereTheFingerIs) {
    int moves = 0;
    Vector2 seen;
    // Joins the same Drag entry that the scene binds to the card's ConstraintUpdate, so both calls
    // run on one movement.
    Get<DraggableItemV2>("Canvas/lid")->triggers[0].callback.AddListener([&] {
        ++moves;
        seen = At("Canvas/lid");
    });
    // Nothing drags the card itself in this test, so only the lid's callback can bring it back.
    Find("Canvas/card")->transform()->setPosition({900, 1700, 0});
    PointerHandle finger = test::Press(Find("Canvas/lid"));
    // A press alone is not yet a movement and raises no Drag event.
    EXPECT_EQ(moves, 0);
    // The lid starts at (140, 360) and the moves keep that height, so only x changes. Reading its
    // place inside the listener proves that it moved before the callback ran.
    for (float x : {600.0f, 700.0f, 800.0f}) {
        test::MoveTo(finger, Vector2{x, 360});
        EXPECT_EQ(seen, (Vector2{x, 360}));
    }
    EXPECT_EQ(At("Canvas/card"), (Vector2{640, 1560}));
    test::Release(finger);
    // One call for each of the three moves; the release adds none.
    EXPECT_EQ(moves, 3);
    ExpectCleanLog();
}

}  // namespace
