// ButtonExtended on a UI graphic and ButtonTrigger on a 2D collider, pressed by scripted touches.
#include <string>
#include <vector>

#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/ButtonTrigger.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

using namespace engine;
using game::ButtonExtended;
using game::ButtonTrigger;
using game::IButton;

namespace {

// The button is centred on screen (540, 1260) and covers x 440..640, y 1210..1310. The rock covers
// x 490..590, y 250..350, well clear of it, so a touch on one cannot press the other.
const char* kScene = R"({ "scene": "Buttons", "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "button", "rect": [0, 300, 200, 100], "components": [ { "type": "Image" }, { "type": "ButtonExtended" } ] } ] },
  { "name": "rock", "position": [540, 300], "components": [ { "type": "BoxCollider2D", "size": [100, 100] },
                                                           { "type": "ButtonTrigger" } ] } ] })";

class ButtonsTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(LoadText("Buttons", kScene));
        extended = Get<ButtonExtended>("Canvas/button");
        trigger = Get<ButtonTrigger>("rock");
    }
    ButtonExtended* extended = nullptr;
    ButtonTrigger* trigger = nullptr;
};

TEST_F(ButtonsTest, PressListenersSeeTheStateEachButtonKindPromises) {
    struct Case {
        const char* path;
        IButton* button;
        SceneEvent<>* release;
        // What isPressing reads inside the listeners. ButtonExtended raises each event before it
        // changes the state, giving false then true; ButtonTrigger changes the state first, giving
        // true then false.
        bool pressingAtPress, pressingAtRelease;
    };
    for (Case c : {Case{"Canvas/button", extended, &extended->onRelease, false, true},
                   Case{"rock", trigger, &trigger->onRelease, true, false}}) {
        SCOPED_TRACE(c.path);
        std::vector<bool> seen;
        // The listeners refer to this round's c and seen and stay attached afterwards, so a button
        // must not be pressed again in a later round.
        c.button->onPress.AddListener([&] { seen.push_back(c.button->isPressing()); });
        c.release->AddListener([&] { seen.push_back(c.button->isPressing()); });
        PointerHandle finger = test::Press(Find(c.path));
        EXPECT_TRUE(c.button->isPressing());
        test::Release(finger);
        EXPECT_FALSE(c.button->isPressing());
        EXPECT_EQ(seen, (std::vector<bool>{c.pressingAtPress, c.pressingAtRelease}));
    }
    ExpectCleanLog();
}

TEST_F(ButtonsTest, TurningInteractableOffWhileHeldLeavesThePressStanding) {
    int presses = 0;
    extended->onPress.AddListener([&] { ++presses; });
    trigger->onPress.AddListener([&] { ++presses; });
    PointerHandle a = test::Press(Find("Canvas/button"));
    PointerHandle b = test::Press(Find("rock"));
    // Switched off between press and release, neither button acts on the release, and isPressing
    // stays true.
    extended->interactable = false;
    trigger->interactable = false;
    test::Release(a);
    test::Release(b);
    EXPECT_TRUE(extended->isPressing());
    EXPECT_TRUE(trigger->isPressing());
    test::Tap(Find("Canvas/button"));
    // The two presses made while interactable are counted; the tap on the switched-off button adds
    // none.
    EXPECT_EQ(presses, 2);
}

TEST_F(ButtonsTest, ExtendedPressCarriesThePointerDataAndCanBeAwaited) {
    std::vector<Vector2> at;
    extended->onPressExtended.AddListener([&](const PointerEventData& e) { at.push_back(e.position); });
    Task<> clicked = game::ExtensionMethods::WaitForClick(Ref<ButtonExtended>(extended));
    EXPECT_FALSE(clicked.IsCompleted());
    // This point lies 20 right of and 10 above the button's centre, so the check tells the touch
    // position from the button's own.
    test::Tap(Vector2{560, 1270});
    EXPECT_TRUE(clicked.IsCompleted());
    EXPECT_EQ(at, std::vector<Vector2>{Vector2(560, 1270)});
}

}  // namespace
