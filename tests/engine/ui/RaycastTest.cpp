/*
 * Checks which graphics lie under a screen point, and in what order from front to back. HitsAt
 * turns an offset from the canvas centre into a screen point, asks GraphicRaycaster for the hits
 * and returns their object names, so an expectation reads as a list. The tests share one scene
 * with overlapping images, two kinds of mask, canvas groups and nested canvases, and change single
 * components to see the list change. The last one loads a scene of its own with a camera.
 */
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Rect [x, y, w, h] under an overlay canvas is centred on screen (540 + x, 960 + y).
const char* kRaycastScene = R"({ "scene": "Hits", "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "CanvasScaler" } ], "children": [
    { "name": "back", "rect": [0, 0, 400, 400], "components": [ { "type": "Image" } ], "children": [
      { "name": "child", "rect": [0, 0, 100, 100], "components": [ { "type": "Image" } ] } ] },
    { "name": "front", "rect": [100, 0, 400, 400], "components": [ { "type": "Image" } ] },
    { "name": "viewport", "rect": [0, -600, 200, 200], "components": [ { "type": "Image" }, { "type": "Mask" } ],
      "children": [
        { "name": "strip", "rect": [0, 0, 800, 100], "components": [ { "type": "Image" } ] },
        { "name": "free", "rect": [0, -70, 800, 50], "components": [ { "type": "Image", "maskable": false } ] } ] },
    { "name": "clip", "rect": [0, 600, 200, 200], "components": [ { "type": "RectMask2D" } ], "children": [
      { "name": "wide", "rect": [0, 0, 800, 100], "components": [ { "type": "Image" } ] } ] },
    { "name": "group", "rect": [-350, 400, 200, 200], "components": [ { "type": "CanvasGroup", "blocksRaycasts": false } ],
      "children": [
        { "name": "blocked", "rect": [0, 0, 100, 100], "components": [ { "type": "Image" } ] },
        { "name": "own", "rect": [0, 0, 50, 50],
          "components": [ { "type": "CanvasGroup", "ignoreParentGroups": true }, { "type": "Image" } ] } ] } ] },
  { "name": "Popup", "components": [ { "type": "Canvas", "sortingOrder": 5 } ], "children": [
    { "name": "cover", "rect": [250, 0, 100, 100], "components": [ { "type": "Image" } ] },
    { "name": "under", "rect": [250, 0, 100, 100], "components": [ { "type": "Canvas", "overrideSorting": true, "sortingOrder": -1 },
                                                                { "type": "Image" } ] } ] } ] })";

class UiRaycastTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadText("Hits", kRaycastScene));
    }
    std::vector<std::string> HitsAt(float x, float y) {
        std::vector<std::string> names;
        // The order of the hits is kept, as the tests compare it too.
        for (Graphic* g : GraphicRaycaster::RaycastAll({540 + x, 960 + y})) names.push_back(g->name());
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(UiRaycastTest, LaterSiblingsChildrenAndHigherCanvasesAreInFront) {
    // Front spans x from -100 to 300 and comes after back among the siblings, so it also covers
    // back's child. The child in turn lies in front of its parent.
    EXPECT_EQ(HitsAt(0, 0), (Names{"front", "child", "back"}));
    // Left of front, which starts at -100, and of the child, which starts at -50.
    EXPECT_EQ(HitsAt(-150, 0), (Names{"back"}));
    // The popup canvas (order 5) covers the main one; its nested canvas (order -1) lies behind both.
    EXPECT_EQ(HitsAt(250, 0), (Names{"cover", "front", "under"}));
    EXPECT_EQ(HitsAt(0, 300), Names{}) << "outside every rectangle";
}

TEST_F(UiRaycastTest, MasksClipTheirMaskableChildren) {
    // The image named free is not listed: it spans y from -695 to -645.
    EXPECT_EQ(HitsAt(0, -600), (Names{"strip", "viewport"}));
    // The viewport ends at x = 100 while the strip runs on to 400.
    EXPECT_EQ(HitsAt(300, -600), Names{}) << "the strip goes on outside the mask, unseen";
    EXPECT_EQ(HitsAt(300, -670), (Names{"free"})) << "a child that is not maskable is not clipped";
    // The clip object has no graphic, so it does not show up in the list itself.
    EXPECT_EQ(HitsAt(50, 600), (Names{"wide"}));
    EXPECT_EQ(HitsAt(300, 600), Names{}) << "a RectMask2D clips without a graphic";
    // Switches off the clipping and leaves the viewport's image in place. The strip can then be
    // hit at x = 300, where it was cut off before.
    Find("Canvas/viewport")->GetComponent<Mask>()->setEnabled(false);
    EXPECT_EQ(HitsAt(300, -600), (Names{"strip"}));
}

TEST_F(UiRaycastTest, CanvasGroupsThatDoNotBlockRaycastsHideTheirSubtree) {
    // Both images of the group cover this point, but blocked follows the parent group and is left
    // out.
    EXPECT_EQ(HitsAt(-350, 400), (Names{"own"})) << "a group that ignores its parents blocks again";
    // Inside blocked, which starts at x = -400, but outside own, which starts at -375.
    EXPECT_EQ(HitsAt(-390, 400), Names{});
    auto* group = Get<CanvasGroup>("Canvas/group");
    group->blocksRaycasts = true;
    group->setAlpha(0);
    EXPECT_EQ(HitsAt(-390, 400), (Names{"blocked"})) << "a transparent group still blocks";
    // The group's alpha reaches the drawn colour of the images below it, although it has no say in
    // the raycast.
    EXPECT_FLOAT_EQ(Get<Image>("Canvas/group/blocked")->drawColor().a, 0.0f);
}

TEST_F(UiRaycastTest, InactiveDisabledCollapsedAndNonTargetGraphicsAreNotHit) {
    // The steps build on each other: front stays inactive from here on, so the images behind it
    // can be tested one by one.
    Find("Canvas/front")->SetActive(false);
    EXPECT_EQ(HitsAt(0, 0), (Names{"child", "back"}));
    Get<Image>("Canvas/back/child")->setEnabled(false);
    EXPECT_EQ(HitsAt(0, 0), (Names{"back"}));
    Get<Image>("Canvas/back")->raycastTarget = false;
    EXPECT_EQ(HitsAt(0, 0), Names{});
    // Switched back on, so that the scale alone explains the empty result below.
    Get<Image>("Canvas/back")->raycastTarget = true;
    Find("Canvas/back")->transform()->setLocalScale({0, 1, 1});
    EXPECT_EQ(HitsAt(0, 0), Names{}) << "a rectangle at scale 0 cannot be hit";
}

TEST_F(UiRaycastTest, WorldCanvasesAreHitThroughTheCameraBehindOverlays) {
    // Takes the place of the scene from SetUp; otherwise the point (149, 0) below would hit front.
    ASSERT_TRUE(LoadText("World", R"({ "scene": "World", "objects": [
      { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
      { "name": "Board", "position": [200, 0], "scale": 2, "components": [ { "type": "Canvas", "renderMode": "WorldSpace" } ],
        "children": [ { "name": "tile", "rect": [0, 0, 50, 50], "components": [ { "type": "Image" } ] } ] },
      { "name": "Hud", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "bar", "rect": [240, 0, 100, 100], "components": [ { "type": "Image" } ] } ] } ] })"));
    // The camera looks at (0, 0): world (200, 0) is screen (740, 960); the tile spans 100 pixels.
    EXPECT_EQ(HitsAt(150, 0), (Names{"tile"}));
    EXPECT_EQ(HitsAt(160, 0), (Names{"tile"}));
    // The tile is 50 x 2 = 100 wide around x = 200, so it spans 150 to 250. The edge at 150 counts
    // as inside and 149 is just out.
    EXPECT_EQ(HitsAt(149, 0), Names{});
    EXPECT_EQ(HitsAt(260, 0), (Names{"bar"})) << "outside the tile";
    // The bar spans 190 to 290 and overlaps the tile here. At 150 and 160 the bar has not begun
    // yet.
    EXPECT_EQ(HitsAt(245, 0), (Names{"bar", "tile"})) << "overlays lie in front of world canvases";
}

}  // namespace
