/*
 * Loads small JSON scenes into the test engine and checks the factor, rectangle and position a
 * canvas ends up with. The tests compare canvas units, in which the layout is written, with screen
 * pixels or with world units in front of a camera. The factor can be read as soon as the screen
 * changes, but the canvas's transform takes it up only in a frame or a forced update, so the order
 * of calls matters. Where a scaler follows the screen, the expected numbers rest on a reference of
 * 1080 x 1920.
 */
#include <functional>

#include "engine/core/RectTransform.h"
#include "engine/io/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A panel stretched over the canvas with 20-unit margins, and a badge pinned 10 units inside
// the panel's top-right corner.
const char* kCanvasScene = R"({ "scene": "Scaling", "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "CanvasScaler", "matchWidthOrHeight": MATCH } ],
    "children": [
      { "name": "panel", "stretch": true, "size": [-40, -40], "children": [
        { "name": "badge", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchored": [-10, -10],
          "size": [100, 50] } ] } ] } ] })";

class UiCanvasTest : public test::EngineTest {
protected:
    // Puts the number in place of the word MATCH, whose five letters are the length given to
    // replace. The search is case-sensitive, so the key matchWidthOrHeight earlier in the text is
    // passed over. ASSERT_TRUE returns without a value, so the helper has to stay void.
    void LoadWithMatch(float match) {
        std::string scene = kCanvasScene;
        scene.replace(scene.find("MATCH"), 5, std::to_string(match));
        ASSERT_TRUE(LoadText("Scaling", scene));
    }
};

struct ScreenCase {
    int width, height;
    float match;
    // Pixels per canvas unit: canvasSize times scale gives the screen size back, as in 864 * 1.25
    // = 1080.
    float scale;
    Vector2 canvasSize;     // in canvas units
    // The panel's 20-unit margin and the badge's 10-unit inset put this corner 30 units inside the
    // canvas's, which is 30 * scale pixels: at 0.5 that gives 540 - 15 = 525.
    Vector2 badgeTopRight;  // in screen pixels
};

TEST_F(UiCanvasTest, TheCanvasScalesToTheReferenceAndAnchoredRectanglesFollowTheScreen) {
    // The last row fixes how the two ratios are blended. For 1440 x 1920 they are 1.3333 and 1,
    // and at 0.5 the root of their product is 1.1547, where a plain average would give 1.1667. The
    // other rows sit at match 0 or 1 and cannot tell the two apart.
    const ScreenCase cases[] = {
        {1080, 1920, 0, 1.0f, {1080, 1920}, {1050, 1890}},   // the reference screen
        {540, 960, 0, 0.5f, {1080, 1920}, {525, 945}},       // half size: same layout, half the pixels
        {1080, 2400, 0, 1.0f, {1080, 2400}, {1050, 2370}},   // taller, matching the width
        {1080, 2400, 1, 1.25f, {864, 1920}, {1042.5f, 2362.5f}},  // taller, matching the height
        {1440, 1920, 0.5f, 1.1547f, {1247.08f, 1662.77f}, {1440 - 30 * 1.1547f, 1920 - 30 * 1.1547f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::SetResolution(c.width, c.height);
        LoadWithMatch(c.match);
        auto* canvas = Get<Canvas>("Canvas");
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-3);
        Rect r = canvas->rectTransform()->rect();
        EXPECT_NEAR(r.width, c.canvasSize.x, 0.1);
        EXPECT_NEAR(r.height, c.canvasSize.y, 0.1);
        // World x, y of the canvas's children are screen pixels.
        Vector3 centre = canvas->transform()->position();
        EXPECT_NEAR(centre.x, c.width / 2.0f, 1e-3);
        EXPECT_NEAR(centre.y, c.height / 2.0f, 1e-3);
        Vector3 topRight = Find("Canvas/panel/badge")->rectTransform()->GetWorldCorners()[2];
        EXPECT_NEAR(topRight.x, c.badgeTopRight.x, 0.05);
        EXPECT_NEAR(topRight.y, c.badgeTopRight.y, 0.05);
    }
}

TEST_F(UiCanvasTest, AResolutionChangeReachesTheCanvasAtTheNextFrameOrWhenForced) {
    LoadWithMatch(0);
    auto* canvas = Get<Canvas>("Canvas");
    // 540 / 1080 gives 0.5 when matching the width. The factor is new from here on, but the
    // transform may still hold the old one, so localScale is read only after an update.
    Screen::SetResolution(540, 960);
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-6) << "the factor follows the screen at once";
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->transform()->localScale().x, 0.5f, 1e-6);
    Screen::SetResolution(1080, 1920);
    Frames(1);
    EXPECT_NEAR(canvas->transform()->localScale().x, 1.0f, 1e-6);
    EXPECT_EQ(canvas->rootCanvas(), canvas);
    ExpectCleanLog();
}

TEST_F(UiCanvasTest, WithoutAScalerTheCanvasKeepsItsOwnFactorAndNestedCanvasesReportTheRoots) {
    ASSERT_TRUE(LoadText("Plain", R"({ "scene": "Plain", "objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas", "scaleFactor": 2 } ], "children": [
        { "name": "inner", "rect": [0, 0, 10, 10], "components": [ { "type": "Canvas", "overrideSorting": true } ] } ] } ] })"));
    auto* root = Get<Canvas>("Canvas");
    auto* inner = Get<Canvas>("Canvas/inner");
    EXPECT_FLOAT_EQ(root->scaleFactor(), 2.0f);
    // The screen is 1080 x 1920 here, so a factor of 2 leaves 540 x 960 canvas units.
    EXPECT_EQ(root->rectTransform()->rect().size(), Vector2(540, 960));
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), root);
    EXPECT_FLOAT_EQ(inner->scaleFactor(), 2.0f);
    // The refusal keeps the old factor and logs an error, so this test looks for that message and
    // cannot expect a clean log.
    root->setScaleFactor(0);
    EXPECT_FLOAT_EQ(root->scaleFactor(), 2.0f) << "a factor of 0 is refused";
    EXPECT_TRUE(logs().Contains("scale factor must be above 0", LogType::Error));
}

TEST_F(UiCanvasTest, AScreenCameraCanvasCoversTheViewOnTheCameraPlane) {
    ASSERT_TRUE(LoadText("OnCamera", R"({ "scene": "OnCamera", "objects": [
      { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
        { "type": "Camera", "orthographicSize": 480 } ] },
      { "name": "Canvas", "components": [ { "type": "Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 50 },
                                          { "type": "CanvasScaler" } ], "children": [
        { "name": "corner", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "size": [100, 100],
          "components": [ { "type": "Image" } ] } ] } ] })"));
    auto* canvas = Get<Canvas>("Canvas");
    // The camera sees 540 x 960 world units around (0, 0): half a unit per screen pixel.
    EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(1080, 1920));
    // orthographicSize is half the view's height, so 480 shows 960 world units, and 960 / 1920
    // canvas units is 0.5.
    EXPECT_NEAR(canvas->transform()->lossyScale().x, 0.5f, 1e-5);
    Vector3 p = canvas->transform()->position();
    EXPECT_NEAR(p.x, 0, 1e-3);
    // The plane lies 50 units in front of the camera at z -10: -10 + 50 = 40.
    EXPECT_NEAR(p.z, 40, 1e-3);
    Vector3 topRight = Find("Canvas/corner")->rectTransform()->GetWorldCorners()[2];
    // Anchors and pivot all sit at the top right, so this corner is the view's own: 540 / 2 = 270
    // and 960 / 2 = 480.
    EXPECT_NEAR(topRight.x, 270, 1e-3);
    EXPECT_NEAR(topRight.y, 480, 1e-3);
    EXPECT_NE(canvas->eventCamera(), nullptr);
}

// The root and the factor are kept between frames; each step changes what decides them.
TEST_F(UiCanvasTest, TheRootAndTheFactorFollowTheHierarchyAndTheScalerSettings) {
    ASSERT_TRUE(LoadText("Nested", R"({ "scene": "Nested", "objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas", "scaleFactor": 2 } ], "children": [
        { "name": "inner", "rect": [0, 0, 10, 10], "components": [ { "type": "Canvas", "scaleFactor": 3 } ] } ] } ] })"));
    Screen::SetResolution(1080, 2400);
    auto* root = Get<Canvas>("Canvas");
    auto* inner = Get<Canvas>("Canvas/inner");
    // Null until the fourth step adds the component. The later lambdas capture the variable by
    // reference and so see the pointer stored by that step; a capture by value would keep the
    // null.
    CanvasScaler* scaler = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        // The outer canvas while inner is nested in it and it is enabled, otherwise inner itself.
        Canvas* innerRoot;
        float factor;  // of both canvases while nested, of the outer one otherwise
    };
    // The steps build on each other and cannot be reordered. On this 1080 x 2400 screen a new
    // scaler matches the width, 1080 / 1080 = 1; matching the height gives 2400 / 1920 = 1.25;
    // disabling it brings back the canvas's own 2.
    const Step steps[] = {
        {"nested", [] {}, root, 2},
        {"the outer canvas is disabled", [&] { root->setEnabled(false); }, inner, 2},
        {"the outer canvas is enabled", [&] { root->setEnabled(true); }, root, 2},
        {"a scaler is added", [&] { scaler = root->gameObject()->AddComponent<CanvasScaler>(); }, root, 1},
        {"it matches the height", [&] { scaler->matchWidthOrHeight = 1; }, root, 1.25f},
        {"it keeps a constant size", [&] {
             scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
             scaler->scaleFactor = 4;
         }, root, 4},
        {"it is disabled", [&] { scaler->setEnabled(false); }, root, 2},
        {"the inner canvas leaves", [&] { inner->transform()->SetParent(nullptr); }, inner, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        Frames(1);
        EXPECT_EQ(inner->rootCanvas(), s.innerRoot);
        EXPECT_EQ(inner->isRootCanvas(), s.innerRoot == inner);
        EXPECT_NEAR(root->scaleFactor(), s.factor, 1e-4);
        EXPECT_NEAR(root->transform()->localScale().x, s.factor, 1e-4) << "the rectangle follows at the next frame";
        // While nested, inner reports the outer factor and its own 3 has no effect; as a root it
        // goes back to 3.
        if (s.innerRoot == root) EXPECT_NEAR(inner->scaleFactor(), s.factor, 1e-4);
        else EXPECT_NEAR(inner->scaleFactor(), 3, 1e-4);
    }
    ExpectCleanLog();
}

}  // namespace
