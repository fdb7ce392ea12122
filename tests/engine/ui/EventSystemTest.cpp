/*
 * Plays taps, drags, hovering and selection through simulated input and compares the callbacks
 * that arrive with an expected list, order included. Handler components add "object:Event" strings
 * to one shared list; the fixture loads the same scene before a test and empties that list. A test
 * then makes a gesture and calls Take, which hands over the log and leaves it empty, so the next
 * expectation starts from nothing. Where the order alone does not tell enough, a test reads the
 * copy of the event data that the recorder kept.
 */
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "support/EngineTest.h"
#include "support/InputScript.h"

using namespace engine;

namespace {

// Global because the scene loader creates the handlers from their type names, so they hold no link
// to the running test. It outlives a test, which is why SetUp clears it.
std::vector<std::string> events;

// Writes every pointer event it gets as "object:Event".
class EsRecorder : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IDropHandler {
public:
    bool throwOnDown = false;
    bool logDrags = false;  // each OnDrag call, not only the first
    // A copy, so a test can still read it after the gesture is over. It belongs to the last event
    // that was logged: a drag call that OnDrag leaves out does not update it.
    PointerEventData last;
    void Note(const char* what, PointerEventData& e) {
        events.push_back(name() + ":" + what);
        last = e;
    }
    void OnPointerEnter(PointerEventData& e) override { Note("Enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("Exit", e); }
    void OnPointerDown(PointerEventData& e) override {
        Note("Down", e);
        // Thrown after Note, so the log still shows that the handler was reached.
        if (throwOnDown) throw std::runtime_error("handler failed");
    }
    void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("Click", e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Note("Init", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override {
        // Runs of drag calls are logged once, so expectations do not depend on how many moves a
        // gesture makes. Another entry in between starts a new run: item:Drag, slot:Enter,
        // item:Drag.
        if (logDrags || events.empty() || events.back() != name() + ":Drag") Note("Drag", e);
    }
    void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }
    void OnDrop(PointerEventData& e) override { Note("Drop", e); }
    static void Describe(TypeBuilder<EsRecorder>& t) { t.Field("throwOnDown", &EsRecorder::throwOnDown); }
};
// Registration lets the scene text below create the component by its type name.
ENGINE_REGISTER_COMPONENT(EsRecorder);

// Press, release and click only: what a button takes.
class EsButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // With no enter, exit or drag interface, a tap on this component logs three entries where the
    // recorder logs six.
    void OnPointerDown(PointerEventData&) override { events.push_back(name() + ":Down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back(name() + ":Up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back(name() + ":Click"); }
    static void Describe(TypeBuilder<EsButton>&) {}
};
ENGINE_REGISTER_COMPONENT(EsButton);

// A plain graphic of our own, so the tests depend on no particular UI component.
class EsBox : public Graphic {
public:
    static void Describe(TypeBuilder<EsBox>& t) { t.Base<Graphic>(); }
};
ENGINE_REGISTER_COMPONENT(EsBox);

// On a 1080 x 1920 overlay canvas a rect [x, y, w, h] is centred on screen (540 + x, 960 + y).
const char* kEventSystemScene = R"({ "scene": "Pointers", "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "button", "rect": [-300, 0, 200, 100], "components": [ { "type": "EsBox" }, { "type": "EsButton" } ] },
    { "name": "cover", "rect": [-300, 0, 400, 300], "components": [ { "type": "EsBox" }, { "type": "EsRecorder" } ] },
    { "name": "item", "rect": [200, 0, 100, 100], "components": [ { "type": "EsBox" }, { "type": "EsRecorder" } ] },
    { "name": "slot", "rect": [200, 500, 200, 200], "components": [ { "type": "EsBox" }, { "type": "EsRecorder" } ] },
    { "name": "parent", "rect": [0, -600, 300, 300], "components": [ { "type": "EsRecorder" } ], "children": [
      { "name": "child", "rect": [0, 0, 100, 100], "components": [ { "type": "EsBox" } ] } ] } ] },
  { "name": "rock", "position": [540, 200], "components": [ { "type": "BoxCollider2D", "size": [100, 100] },
                                                           { "type": "EsRecorder" } ] } ] })";

class EventSystemTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // objects of the scene without checking that it loaded.
        ASSERT_TRUE(LoadText("Pointers", kEventSystemScene));
    }
    // Moves the log out and leaves an empty one, so two gestures in one test do not mix.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    using Events = std::vector<std::string>;
};

TEST_F(EventSystemTest, APressBehindARaycastBlockingImageReachesTheImage) {
    GameObject* button = Find("Canvas/button");
    // Both rects are centred on screen (240, 960), and cover comes later among the siblings, so it
    // lies on top and takes a tap aimed at the button.
    test::Tap(button);
    EXPECT_EQ(Take(), (Events{"cover:Enter", "cover:Down", "cover:Init", "cover:Up", "cover:Click", "cover:Exit"}));

    // Turned off on the graphic alone. The recorder beside it stays enabled, yet gets nothing,
    // because the raycast no longer finds its object.
    Find("Canvas/cover")->GetComponent<EsBox>()->raycastTarget = false;
    test::Tap(button);
    EXPECT_EQ(Take(), (Events{"button:Down", "button:Up", "button:Click"}));
    ExpectCleanLog();
}

TEST_F(EventSystemTest, ADragThatLeavesItsObjectStillEndsOnIt) {
    GameObject* item = Find("Canvas/item");
    test::DragTo(item, Find("Canvas/slot"), 6);
    // Item ends at y = 960 + 50 = 1010 and slot begins at 1460 - 100 = 1360, so the pointer leaves
    // one well before it enters the other. The drop goes to the object under the pointer, between
    // the Up and the EndDrag of the dragged one.
    EXPECT_EQ(Take(), (Events{"item:Enter", "item:Down", "item:Init", "item:Exit", "item:BeginDrag", "item:Drag",
                              "slot:Enter", "item:Drag", "item:Up", "slot:Drop", "item:EndDrag", "slot:Exit"}));
    auto* rec = item->GetComponent<EsRecorder>();
    EXPECT_EQ(rec->last.pointerId, 0);
    // The item's last event is EndDrag. By then position has moved on to the slot, while
    // pressPosition still holds the starting point.
    EXPECT_EQ(rec->last.pressPosition, test::ScreenPointOf(item));
    EXPECT_EQ(rec->last.position, test::ScreenPointOf(Find("Canvas/slot")));

    // Released off the pressed object: up, but no click there or where it was released.
    test::DragTo(item, Vector2{1000, 100}, 3);
    Events got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "item:Up"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "item:Click"), 0);
    // Nothing lies under (1000, 100), so no Drop and no Exit of another object follows, unlike the
    // drag to the slot.
    EXPECT_EQ(got.back(), "item:EndDrag");
}

TEST_F(EventSystemTest, ADragBeginsOnlyPastTheThreshold) {
    Vector2 at = test::ScreenPointOf(Find("Canvas/item"));
    // Moves of 6 and 12 pixels fall on either side of this threshold. Both end inside the item,
    // which reaches 50 pixels from its centre, so the release counts as a click in both cases.
    EventSystem::current()->setPixelDragThreshold(10);
    test::DragTo(at, at + Vector2{6, 0}, 3);
    EXPECT_EQ(Take(), (Events{"item:Enter", "item:Down", "item:Init", "item:Up", "item:Click", "item:Exit"}));
    test::DragTo(at, at + Vector2{12, 0}, 3);
    Events got = Take();
    EXPECT_NE(std::find(got.begin(), got.end(), "item:BeginDrag"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "item:Click"), got.end()) << "a drag within the object still clicks";
}

TEST_F(EventSystemTest, PressClickAndUpOnAColliderWithoutUI) {
    GameObject* rock = Find("rock");
    // The scene has no camera, and world coordinates are then read as screen pixels.
    EXPECT_EQ(test::ScreenPointOf(rock), Vector2(540, 200));
    test::Tap(rock);
    EXPECT_EQ(Take(), (Events{"rock:Enter", "rock:Down", "rock:Init", "rock:Up", "rock:Click", "rock:Exit"}));
    // Refers into the recorder's copy, which now comes from the Exit event. The raycast result is
    // still filled in at that point.
    auto& hit = rock->GetComponent<EsRecorder>()->last.pointerCurrentRaycast;
    EXPECT_EQ(hit.gameObject.tryGet(), rock);
    EXPECT_NE(hit.collider.tryGet(), nullptr);
    EXPECT_EQ(Vector2(hit.worldPosition), Vector2(540, 200));

    // The recorder stays enabled; without its collider the object can no longer be hit.
    rock->GetComponent<BoxCollider2D>()->setEnabled(false);
    test::Tap(rock);
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlingParent) {
    GameObject* child = Find("Canvas/parent/child");
    // The child has a graphic but no handler, and the parent a handler but no graphic. The raycast
    // therefore finds the child and the events climb to the parent.
    test::Tap(child);
    EXPECT_EQ(Take(), (Events{"parent:Enter", "parent:Down", "parent:Init", "parent:Up", "parent:Click", "parent:Exit"}));
    auto& e = Find("Canvas/parent")->GetComponent<EsRecorder>()->last;
    // The raycast keeps naming the object that was hit, not the one that handled the event.
    EXPECT_EQ(e.pointerCurrentRaycast.gameObject.tryGet(), child);

    // A disabled handler receives nothing: the press falls through to no one.
    Find("Canvas/parent")->GetComponent<EsRecorder>()->setEnabled(false);
    test::Tap(child);
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventSystemTest, AFailingHandlerIsLoggedAndTheRestGoesOn) {
    GameObject* item = Find("Canvas/item");
    item->GetComponent<EsRecorder>()->throwOnDown = true;
    // A second handler on the same object, logging under the same name. Down, Up and Click come
    // twice, once from each component, so the exception stops neither the other handler nor the
    // later events.
    item->AddComponent<EsButton>();
    test::Tap(item);
    EXPECT_EQ(Take(), (Events{"item:Enter", "item:Down", "item:Down", "item:Init", "item:Up", "item:Up", "item:Click",
                              "item:Click", "item:Exit"}));
    EXPECT_TRUE(logs().Contains("handler failed", LogType::Exception));
}

TEST_F(EventSystemTest, EachFingerIsAPointerOfItsOwn) {
    Vector2 a = test::ScreenPointOf(Find("Canvas/item")), b = test::ScreenPointOf(Find("Canvas/slot"));
    auto first = test::Press(a);
    // Pressed while the first finger is still down, so it needs an id of its own: 0 for the first,
    // 1 for this one.
    auto second = test::Press(b);
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(first.id));
    test::Release(first);
    test::Release(second);
    EXPECT_EQ(Take(), (Events{"item:Enter", "item:Down", "item:Init", "slot:Enter", "slot:Down", "slot:Init", "item:Up",
                              "item:Click", "item:Exit", "slot:Up", "slot:Click", "slot:Exit"}));
    EXPECT_EQ(Find("Canvas/slot")->GetComponent<EsRecorder>()->last.pointerId, 1);
}

TEST_F(EventSystemTest, TheMouseHoversAndIsOverAnObject) {
    EventSystem* es = EventSystem::current();
    InputDriver::MouseMove(test::ScreenPointOf(Find("Canvas/item")));
    // The event system needs a frame to notice that the mouse has moved.
    Frames(1);
    EXPECT_TRUE(es->IsPointerOverGameObject());
    InputDriver::MouseMove({1070, 1900});
    Frames(1);
    EXPECT_FALSE(es->IsPointerOverGameObject());
    EXPECT_EQ(Take(), (Events{"item:Enter", "item:Exit"}));
    InputDriver mouse(PointerKind::Mouse);
    mouse.Tap(test::ScreenPointOf(Find("Canvas/button")));
    // Down and Init come before Enter here, because the mouse jumps to a new place and presses at
    // once. A finger's Enter comes first, and its release brings an Exit.
    EXPECT_EQ(Take(), (Events{"cover:Down", "cover:Init", "cover:Enter", "cover:Up", "cover:Click"})) << "the mouse stays over it";
    // The mouse reports -1, which keeps it apart from the fingers, numbered from 0.
    EXPECT_EQ(Find("Canvas/cover")->GetComponent<EsRecorder>()->last.pointerId, -1);
}

TEST_F(EventSystemTest, SelectionMovesAndAPressElsewhereClearsIt) {
    // Added from code and not named in the scene text, so it goes without a registration.
    struct Selectable : Behaviour, ISelectHandler, IDeselectHandler {
        void OnSelect(BaseEventData&) override { events.push_back(name() + ":Select"); }
        void OnDeselect(BaseEventData&) override { events.push_back(name() + ":Deselect"); }
    };
    Find("Canvas/item")->AddComponent<Selectable>();
    Find("Canvas/slot")->AddComponent<Selectable>();
    EventSystem* es = EventSystem::current();
    es->SetSelectedGameObject(Find("Canvas/item"));
    es->SetSelectedGameObject(Find("Canvas/slot"));
    EXPECT_EQ(Take(), (Events{"item:Select", "item:Deselect", "slot:Select"}));
    // Cover lies over the button and takes this press. It has no select handler, so the selection
    // ends up empty, and the Deselect arrives ahead of cover's own pointer events.
    test::Tap(Find("Canvas/button"));
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(Take().front(), "slot:Deselect");
}

}  // namespace
