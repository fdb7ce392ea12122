// Snapping a scroll view's content so that a child comes into view.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/io/Application.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/util/ScrollRectExtensions.h"
#include "support/EngineTest.h"

namespace game::testing {
namespace {

using engine::Vector2;

class ScrollRectExtensionsTest : public test::EngineTest {
protected:
    // A 600 x 800 view in the screen's centre; the content (its anchors and pivot given) holds
    // items at (-200, -300) and (250, 900) of its own space.
    engine::ScrollRect* View(bool horizontal, bool vertical, const std::string& contentAnchor) {
        std::string json = R"({ "scene": "Scroll", "objects": [
            { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
                { "name": "view", "rect": [0, 0, 600, 800], "components": [ { "type": "ScrollRect",
                    "content": "Canvas/view/content", "horizontal": )" +
                           std::string(horizontal ? "true" : "false") + R"(, "vertical": )" +
                           std::string(vertical ? "true" : "false") + R"(, "movementType": "Unrestricted" } ],
                  "children": [ { "name": "content", "anchorMin": )" +
                           contentAnchor + R"(, "anchorMax": )" + contentAnchor + R"(, "pivot": )" + contentAnchor +
                           R"(, "size": [600, 2000],
                      "children": [ { "name": "a", "rect": [-200, -300, 10, 10] }, { "name": "b", "rect": [250, 900, 10, 10] } ] } ] } ] } ] })";
        // EXPECT and not ASSERT, since a gtest ASSERT returns without a value and so can't be used
        // in a method that returns a pointer.
        EXPECT_TRUE(LoadText("Scroll", json));
        return Get<engine::ScrollRect>("Canvas/view");
    }
    engine::Transform* Item(const char* name) { return Find(std::string("Canvas/view/content/") + name)->transform(); }
};

TEST_F(ScrollRectExtensionsTest, AVerticalViewBringsTheChildToItsCentreLine) {
    engine::ScrollRect* view = View(false, true, "[0.5, 0.5]");
    engine::Transform* a = Item("a");
    Vector2 start = view->content->anchoredPosition();
    // This call just computes the position; the Snap call below applies it. Item a lies 300 below
    // the content's middle, so the content goes up by 300. The offset of 40 does not show in the
    // result for content anchored at its centre.
    Vector2 snap = ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(view, a, 40);
    EXPECT_NEAR(snap.x, start.x, 1e-3f) << "a view that does not scroll sideways keeps x";
    EXPECT_NEAR(snap.y, start.y + 300, 1e-3f);
    ScrollRectExtensions::SnapPositionToBringChildIntoView(view, a, 40);
    // Measured in the view's own space, where 0 is its centre line.
    EXPECT_NEAR(view->transform()->InverseTransformPoint(a->position()).y, 0, 1e-3f);
}

TEST_F(ScrollRectExtensionsTest, BothAxesScrollAndAHorizontalOnlyViewKeepsY) {
    engine::ScrollRect* both = View(true, true, "[0.5, 0.5]");
    // Centring b shifts the content by (-250, -900). Within the view's bounds it could travel 0
    // sideways and (2000 - 800) / 2 = 600 up or down, so a clamped view could not hold this
    // position.
    ScrollRectExtensions::SnapPositionToBringChildIntoView(both, Item("b"), 0);
    engine::Vector3 b = both->transform()->InverseTransformPoint(Item("b")->position());
    EXPECT_NEAR(b.x, 0, 1e-3f);
    EXPECT_NEAR(b.y, 0, 1e-3f);

    // This loads the scene again, so `both` and its items must not be used from here on.
    engine::ScrollRect* sideways = View(true, false, "[0.5, 0.5]");
    Vector2 start = sideways->content->anchoredPosition();
    Vector2 snap = ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(sideways, Item("b"), 0);
    EXPECT_NEAR(snap.x, start.x - 250, 1e-3f);
    EXPECT_NEAR(snap.y, start.y, 1e-3f);
}

TEST_F(ScrollRectExtensionsTest, ContentAnchoredAtTheBottomAddsHalfTheScreenAndTheOffset) {
    engine::ScrollRect* view = View(false, true, "[0.5, 0]");
    Vector2 plain = ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(view, Item("a"), 0);
    // `plain` was taken at the former height, so the difference below holds both half heights as
    // well as the offset. Halving 1921 as a fraction would give 960.5 and a difference of 25.5.
    engine::Screen::SetResolution(1081, 1921);
    Vector2 offset = ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(view, Item("a"), 25);
    EXPECT_NEAR(offset.y - plain.y, 960 - 960 + 25, 1e-3f) << "half of 1921 in whole pixels is 960, as for 1920";
    // The content's pivot sits on the view's bottom edge (-400); item a, 300 below the middle
    // of the 2000 high content, is 300 above the view's centre.
    EXPECT_NEAR(plain.y, -400 - 300 + 960, 1e-2f);
}

}  // namespace
}  // namespace game::testing
