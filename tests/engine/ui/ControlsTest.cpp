/*
 * Drives a button, a slider, toggles and a scroll view with scripted taps and drags, and checks
 * what they report and where their rectangles end up. One scene serves nearly all the tests: its
 * controls call methods on a probe component, which writes each call into a list of strings for
 * the tests to compare. The scene binds to those methods by name, so they have to be registered
 * before it loads. One test instead hands faulty bindings to the scene check and reads the error
 * text.
 */
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/EngineTest.h"
#include "support/InputScript.h"

using namespace engine;

namespace {

// The target of the scene-bound calls.
class UiLevelProbe : public Behaviour {
public:
    // Calls in order of arrival. Nothing in the probe empties the list, so a test that compares a
    // second action clears it first.
    std::vector<std::string> calls;
    void OnPlay(int level) { calls.push_back("OnPlay " + std::to_string(level)); }
    void Say(std::string text) { calls.push_back("Say " + text); }
    // The cast cuts off the fraction: 0.75 gives 75, but a value slightly below it would give 74.
    void Volume(float v) { calls.push_back("Volume " + std::to_string(static_cast<int>(v * 100))); }
    // An argument that arrives as null shows up as "Pick null" in the comparison instead of
    // crashing the test.
    void Pick(GameObject* go) { calls.push_back(std::string("Pick ") + (go ? go->name() : "null")); }
    void Ping() { calls.push_back("Ping"); }
    // These strings are what a "method" entry in the scene is looked up by; a method left out here
    // cannot be bound, just as "Nope" is refused in the load check below.
    static void Describe(TypeBuilder<UiLevelProbe>& t) {
        t.Method("OnPlay", &UiLevelProbe::OnPlay).Method("Say", &UiLevelProbe::Say).Method("Volume", &UiLevelProbe::Volume);
        t.Method("Pick", &UiLevelProbe::Pick).Method("Ping", &UiLevelProbe::Ping);
    }
};
ENGINE_REGISTER_COMPONENT(UiLevelProbe);

// Rect [x, y, w, h] under the overlay canvas is centred on screen (540 + x, 960 + y).
const char* kControlsScene = R"({ "scene": "Controls", "objects": [
  { "name": "Level", "components": [ { "type": "UiLevelProbe" } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "CanvasScaler" } ], "children": [
    { "name": "play", "rect": [0, 600, 300, 120], "components": [ { "type": "Image" }, { "type": "Button",
        "onClick": [ { "target": "Level", "method": "OnPlay", "arg": 3 },
                     { "target": "Level", "component": "UiLevelProbe", "method": "Say", "arg": "go" },
                     { "target": "Level", "method": "Pick", "arg": { "object": "Canvas/play" } } ] } ] },
    { "name": "volume", "rect": [0, 300, 400, 40], "components": [ { "type": "Slider", "fillRect": "Canvas/volume/fill",
        "handleRect": "Canvas/volume/area/handle", "value": 0.5, "onValueChanged": [ { "target": "Level", "method": "Volume" } ] } ],
      "children": [
        { "name": "fill", "stretch": true, "components": [ { "type": "Image" } ] },
        { "name": "area", "stretch": true, "children": [
          { "name": "handle", "size": [40, 40], "components": [ { "type": "Image" } ] } ] } ] },
    { "name": "toggles", "rect": [0, 0, 400, 100], "components": [ { "type": "ToggleGroup" } ], "children": [
      { "name": "a", "rect": [-100, 0, 100, 100], "components": [ { "type": "Image" },
          { "type": "Toggle", "isOn": true, "group": "Canvas/toggles" } ] },
      { "name": "b", "rect": [100, 0, 100, 100], "components": [ { "type": "Image" },
          { "type": "Toggle", "group": "Canvas/toggles", "onValueChanged": [ { "target": "Level", "method": "Ping" } ] } ] } ] },
    { "name": "view", "rect": [0, -500, 400, 400], "components": [ { "type": "Image" }, { "type": "RectMask2D" },
        { "type": "ScrollRect", "content": "Canvas/view/content", "horizontal": false, "movementType": "Clamped" } ],
      "children": [
        { "name": "content", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 1200],
          "components": [ { "type": "Image" } ] } ] } ] } ] })";

class UiControlsTest : public test::EngineTest {
protected:
    // GoogleTest skips the test body after a fatal failure in SetUp, so no test runs on a scene
    // that did not load.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadText("Controls", kControlsScene));
        level = Get<UiLevelProbe>("Level");
    }
    UiLevelProbe* level = nullptr;
    using Calls = std::vector<std::string>;
};

TEST_F(UiControlsTest, AClickCallsTheSceneBoundOperationsWithTheirConstantsThenCodeListeners) {
    auto* button = Get<Button>("Canvas/play");
    int codeCalls = 0;
    button->onClick.AddListener([&] { ++codeCalls; });
    test::Tap(Find("Canvas/play"));
    // One entry per binding, in the scene's order. Say names its component, while the other two
    // leave it to be found on the target; Pick receives the object its "arg" points to.
    EXPECT_EQ(level->calls, (Calls{"OnPlay 3", "Say go", "Pick play"}));
    EXPECT_EQ(codeCalls, 1);

    // RemoveAllListeners drops what code added; the scene's bindings stay.
    level->calls.clear();
    button->onClick.RemoveAllListeners();
    test::Tap(Find("Canvas/play"));
    EXPECT_EQ(level->calls.size(), 3u);
    EXPECT_EQ(codeCalls, 1);

    level->calls.clear();
    button->interactable = false;
    test::Tap(Find("Canvas/play"));
    EXPECT_TRUE(level->calls.empty()) << "a button that is not interactable does not click";
    // The tint fades over several frames, so it needs time to reach disabledColor before the exact
    // comparison.
    Frames(10);
    auto* image = Get<Image>("Canvas/play");
    EXPECT_EQ(image->rendererColor(), button->colors.disabledColor) << "the disabled tint, faded in";
    EXPECT_EQ(image->color(), Color::white()) << "the tint leaves the image's own colour alone";
    ExpectCleanLog();
}

TEST_F(UiControlsTest, ACopiedButtonKeepsItsSceneBindingsAndCopyFromTakesCodeListenersToo) {
    auto* button = Get<Button>("Canvas/play");
    int codeCalls = 0;
    button->onClick.AddListener([&] { ++codeCalls; });
    // The bindings of the copy still call Level, which lies outside what was copied. The argument
    // of Pick pointed at the copied button itself, so in the copy it points at the clone.
    GameObject* copy = Instantiate(Find("Canvas/play"), Find("Canvas")->transform());
    // Press clicks without a pointer, so where the copy lies and what covers it play no part.
    copy->GetComponent<Button>()->Press();
    EXPECT_EQ(level->calls, (Calls{"OnPlay 3", "Say go", "Pick play(Clone)"})) << "the object argument follows the copy";
    EXPECT_EQ(codeCalls, 0) << "code-added listeners are not copied";

    auto* other = Find("Canvas/volume")->AddComponent<Button>();
    // The new button starts without bindings, so the three calls and the one code call below all
    // come through the copied event.
    other->onClick.CopyFrom(button->onClick);
    level->calls.clear();
    other->Press();
    EXPECT_EQ(level->calls.size(), 3u);
    EXPECT_EQ(codeCalls, 1);
}

TEST_F(UiControlsTest, SceneBindingsAreCheckedWhenTheSceneLoads) {
    struct Bad {
        const char* onClick;
        const char* error;
    };
    // Each row is wrong in one way only, so the expected text can come from just one check: the
    // method, the target, the argument's type or an unknown key.
    const Bad cases[] = {
        {R"([ { "target": "Level", "method": "Nope" } ])", "has no operation Nope"},
        {R"([ { "target": "Missing", "method": "OnPlay" } ])", "\"Missing\" does not resolve"},
        {R"([ { "target": "Level", "method": "OnPlay", "arg": [1] } ])", "\"arg\" must be"},
        {R"([ { "target": "Level", "method": "OnPlay", "when": 1 } ])", "unknown key \"when\""},
    };
    for (const auto& c : cases) {
        // The raw text stops right after the onClick key; the row supplies the array, and the tail
        // closes every bracket still open. A change to the nesting has to be matched in that tail.
        std::string scene = std::string(R"({ "objects": [ { "name": "Level", "components": [ { "type": "UiLevelProbe" } ] },
          { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "name": "b", "rect": [0, 0, 10, 10], "components": [ { "type": "Button", "onClick": )") +
                            c.onClick + "} ] } ] } ] }";
        std::string error = SceneLoader::Check("scenes/Bad.json", scene, false);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Besides the cause, the message must name the property, or the faulty entry would be hard
        // to find in a large scene.
        EXPECT_NE(error.find("onClick"), std::string::npos) << error;
    }
}

TEST_F(UiControlsTest, DraggingTheSliderSetsItsValueAndMovesFillAndHandle) {
    auto* slider = Get<Slider>("Canvas/volume");
    // The 0.5 from the scene has already reached the handle's anchors before any input.
    EXPECT_FLOAT_EQ(Find("Canvas/volume/area/handle")->rectTransform()->anchorMin().x, 0.5f);
    // The slider spans screen x 340..740 at y 1260; press a quarter along, drag to three quarters.
    test::DragTo(Vector2{440, 1260}, Vector2{640, 1260}, 4);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
    EXPECT_NEAR(Find("Canvas/volume/fill")->rectTransform()->anchorMax().x, 0.75f, 1e-4);
    EXPECT_NEAR(Find("Canvas/volume/area/handle")->rectTransform()->anchorMin().x, 0.75f, 1e-4);
    // The press at 440 gives (440 - 340) / 400 = 0.25 and the release at 640 gives 0.75. With 25
    // as the first entry, the 0.5 set by the scene cannot have raised an event.
    ASSERT_FALSE(level->calls.empty());
    EXPECT_EQ(level->calls.front(), "Volume 25") << "the first press jumps to the pointer";
    EXPECT_EQ(level->calls.back(), "Volume 75") << "the event's value reaches a binding without a constant";

    // Both settings are in place before setValue, which applies them: 12.6 ends at the maximum of
    // 10, and 3.4 is rounded to 3.
    slider->wholeNumbers = true;
    slider->maxValue = 10;
    slider->setValue(12.6f);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    slider->setValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
}

TEST_F(UiControlsTest, TogglesOfAGroupTurnEachOtherOff) {
    auto* a = Get<Toggle>("Canvas/toggles/a");
    auto* b = Get<Toggle>("Canvas/toggles/b");
    EXPECT_TRUE(a->isOn());
    test::Tap(Find("Canvas/toggles/b"));
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    // Ping takes no argument, so the value of the event is dropped. Toggle a has no binding, so
    // its switching off leaves no entry.
    EXPECT_EQ(level->calls, (Calls{"Ping"}));
    test::Tap(Find("Canvas/toggles/b"));
    EXPECT_TRUE(b->isOn()) << "the group keeps one toggle on";
    // With this set, the same tap that had no effect a moment ago turns off the last toggle.
    Get<ToggleGroup>("Canvas/toggles")->allowSwitchOff = true;
    test::Tap(Find("Canvas/toggles/b"));
    EXPECT_FALSE(b->isOn());
}

TEST_F(UiControlsTest, DraggingTheContentScrollsItWithinItsBounds) {
    auto* scroll = Get<ScrollRect>("Canvas/view");
    RectTransform* content = Find("Canvas/view/content")->rectTransform();
    // 1 is the top and 0 the bottom. The content can travel 1200 - 400 = 800 units, so its y runs
    // from 0 to 800 while this value falls from 1 to 0.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4) << "the content starts at its top";
    std::vector<Vector2> positions;
    scroll->onValueChanged.AddListener([&](Vector2 p) { positions.push_back(p); });

    // The view spans screen y 260..660; drag up by 300 pixels.
    test::DragTo(Vector2{540, 360}, Vector2{540, 660}, 6);
    // The pointer moves 300 pixels, but part of that may go to passing the threshold, so only a
    // lower bound is checked. At y 250 the normalized position would be 1 - 250 / 800 = 0.6875.
    EXPECT_GT(content->anchoredPosition().y, 250.0f) << "the content follows the finger past the drag threshold";
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f) << "horizontal scrolling is off";
    ASSERT_FALSE(positions.empty());
    EXPECT_LT(positions.back().y, 1.0f);

    scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 800.0f, 1e-3) << "the bottom of 1200 in a 400 view";
    // The content is already at its end, so the same upward drag has nowhere to take it.
    test::DragTo(Vector2{540, 360}, Vector2{540, 660}, 6);
    // Leaves time for any movement after the release, so the check sees where the content comes to
    // rest.
    Frames(30);
    EXPECT_NEAR(content->anchoredPosition().y, 800.0f, 1e-3) << "clamped: it cannot pass its end";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4);
}

}  // namespace
