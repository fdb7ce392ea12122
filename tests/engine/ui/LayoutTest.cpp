#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A page of two wrapped texts in a column that fits its height to them. At size 20 a
// 110-unit-wide text holds ten characters a line, 24 units a line.
const char* kLayoutScene = R"({ "scene": "Page", "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "page", "rect": [0, 0, 130, 10], "pivot": [0.5, 1], "components": [
        { "type": "VerticalLayoutGroup", "padding": { "left": 10, "right": 10, "top": 5, "bottom": 7 }, "spacing": 4,
          "childForceExpandHeight": false },
        { "type": "ContentSizeFitter", "verticalFit": "PreferredSize" } ],
      "children": [
        { "name": "title", "components": [ { "type": "Text", "fontSize": 20, "text": "short" } ] },
        { "name": "body", "components": [ { "type": "Text", "fontSize": 20, "text": "aaaa bbbb cccc dddd" } ] },
        { "name": "note", "active": false, "components": [ { "type": "Text", "fontSize": 20, "text": "hidden" } ] } ] } ] } ] })";

class UiLayoutTest : public test::EngineTest {};

TEST_F(UiLayoutTest, AColumnStacksItsChildrenAndTheFitterTakesTheirPreferredHeight) {
    ASSERT_TRUE(LoadText("Page", kLayoutScene));
    RectTransform* page = Find("Canvas/page")->rectTransform();
    LayoutRebuilder::ForceRebuildLayoutImmediate(page);
    // 5 + one line (24) + 4 + two lines (48) + 7; the inactive note takes no room.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(page), 88.0f);
    EXPECT_FLOAT_EQ(page->rect().height, 88.0f);
    RectTransform* body = Find("Canvas/page/body")->rectTransform();
    EXPECT_FLOAT_EQ(body->rect().width, 110.0f) << "the children get the width inside the padding";
    EXPECT_FLOAT_EQ(body->rect().height, 48.0f);
    // The body's top sits 5 + 24 + 4 below the page's top.
    EXPECT_NEAR(body->GetWorldCorners()[1].y, page->GetWorldCorners()[1].y - 33, 1e-3);
    EXPECT_NEAR(body->GetWorldCorners()[1].x, page->GetWorldCorners()[1].x + 10, 1e-3);

    Get<Text>("Canvas/page/body")->setText("aaaa bbbb cccc dddd eeee ffff");
    Frames(1);
    EXPECT_FLOAT_EQ(page->rect().height, 112.0f) << "layout runs again before each frame is drawn";
}

}  // namespace
