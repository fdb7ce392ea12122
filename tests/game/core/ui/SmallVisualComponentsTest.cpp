/*
 * Runs the small visual components one at a time in tiny scenes and checks what they leave on
 * transforms, renderers and objects. Each test loads its scene from inline JSON, where the
 * components refer to their targets by path. Most then move something or let game time pass with
 * Frames or Seconds, and compare the result with a value taken beforehand or worked out from the
 * scene's numbers. The components act on their own during the frames, so a change made by a test
 * is checked only after a frame has run. Motion is compared with a tolerance, because positions
 * are sampled frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/ui/AnimateObject.h"
#include "game/core/ui/AutoDestroySelf.h"
#include "game/core/ui/AutoDisableSelf.h"
#include "game/core/ui/BackgroundScroller.h"
#include "game/core/ui/Popup.h"
#include "game/core/ui/RendererSortingLayer.h"
#include "support/GameTest.h"

namespace game {
namespace {

class SmallVisualComponentsTest : public test::GameTest {
protected:
    engine::RectTransform* Rect(const std::string& path) { return Find(path)->rectTransform(); }
    // The sibling index stands for depth here: a later sibling is drawn over an earlier one, so a
    // higher index means further in front.
    int Sibling(const std::string& path) { return Find(path)->transform()->GetSiblingIndex(); }
};

// In Far the children are listed in the wrong order: high stands at 10 and low at 0, so low must
// move behind it in the list to be drawn in front. In Near the heights differ by 0.005, which is
// too little to reorder, so a and b keep the order they had.
TEST_F(SmallVisualComponentsTest, DepthSorterPutsLowerElementsInFront) {
    ASSERT_TRUE(LoadText("Depth", R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Far", "components": [ { "type": "CanvasDepthSorter", "items": ["Canvas/Far/low", "Canvas/Far/high"] } ],
          "children": [ { "name": "low", "anchored": [0, 0] }, { "name": "high", "anchored": [0, 10] } ] },
        { "name": "Near", "components": [ { "type": "CanvasDepthSorter", "items": ["Canvas/Near/a", "Canvas/Near/b"] } ],
          "children": [ { "name": "a", "anchored": [0, 50] }, { "name": "b", "anchored": [0, 50.005] } ] } ] } ] })"));
    EXPECT_EQ(Sibling("Canvas/Far/high"), 0);
    EXPECT_EQ(Sibling("Canvas/Far/low"), 1);
    EXPECT_EQ(Sibling("Canvas/Near/a"), 0) << "less than 0.01 apart counts as level";
    EXPECT_EQ(Sibling("Canvas/Near/b"), 1);

    // At 30 low is now above high at 10 and must go to the back. One frame is enough, so the
    // sorter keeps working after the scene has loaded.
    Rect("Canvas/Far/low")->setAnchoredPosition({0, 30});
    Frames(1);
    EXPECT_EQ(Sibling("Canvas/Far/low"), 0);

    // The destroyed object is still named in the sorter's items. The next frame has to get past
    // that entry without logging anything.
    engine::DestroyImmediate(Find("Canvas/Far/high"));
    Frames(1);
    ExpectCleanLog();
}

TEST_F(SmallVisualComponentsTest, CircleLoopGoesRoundThePointToItsLeft) {
    ASSERT_TRUE(LoadText("Circle", R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "dot", "anchored": [100, 200], "components": [ { "type": "CircleLoop", "radius": 10, "duration": 1 } ] } ] } ] })"));
    const engine::Vector2 start(100, 200);
    // Offsets from the start, which is the rightmost point of the circle. With radius 10 the
    // centre is (90, 200), so the marks are the top (90, 210), the left (80, 200) and the bottom
    // (90, 190).
    const engine::Vector2 marks[] = {{-10, 10}, {-20, 0}, {-10, -10}};
    float nearest[3] = {1e9f, 1e9f, 1e9f};
    engine::RectTransform* dot = Rect("Canvas/dot");
    // A round takes 1 s, or 60 frames, so 59 frames stop one short and the extra frame below
    // closes the circle. The path is about 63 units long, roughly 1 unit a frame, so a tolerance
    // of 1.5 catches a mark that falls between two frames.
    for (int frame = 0; frame < 59; ++frame) {
        Frames(1);
        // Keeps the closest approach to each mark. This shows that all three are passed, but not
        // in which order.
        for (int i = 0; i < 3; ++i)
            nearest[i] = std::min(nearest[i], (dot->anchoredPosition() - (start + marks[i])).magnitude());
    }
    for (int i = 0; i < 3; ++i) EXPECT_LT(nearest[i], 1.5f) << "mark " << i;
    Frames(1);
    EXPECT_LT((dot->anchoredPosition() - start).magnitude(), 1.5f);
}

// The offset grows by 0.05 a second and is copied to the renderer as the horizontal texture
// offset. At time scale 0 frames still run but no game time passes, so the offset must not move at
// all.
TEST_F(SmallVisualComponentsTest, BackgroundScrollsOnGameTime) {
    ASSERT_TRUE(LoadText("Scroll", R"({ "objects": [ { "name": "Sky",
        "components": [ { "type": "SpriteRenderer", "sprite": "blue" }, { "type": "BackgroundScroller" } ] } ] })"));
    auto* scroller = Get<BackgroundScroller>("Sky");
    auto* renderer = Get<engine::SpriteRenderer>("Sky");
    const float before = scroller->offset;
    Seconds(1);
    EXPECT_NEAR(scroller->offset - before, 0.05f, 1e-4f);
    EXPECT_EQ(renderer->mainTextureOffset, engine::Vector2(scroller->offset, 0));

    engine::Time::setTimeScale(0);
    const float paused = scroller->offset;
    Seconds(1);
    EXPECT_EQ(scroller->offset, paused);
}

TEST_F(SmallVisualComponentsTest, TexturesScrollBySpeed) {
    ASSERT_TRUE(LoadText("Uv", R"({ "objects": [
        { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
          { "name": "tiles", "components": [ { "type": "RawImage" },
                                             { "type": "RawImageAnimator", "speed": [0.5, -1], "im": "Canvas/tiles" } ] } ] },
        { "name": "water", "components": [ { "type": "SpriteRenderer" },
                                           { "type": "MaterialUVAnimator", "speed": [2, 0], "mat": "water" } ] } ] })"));
    auto* tiles = Get<engine::RawImage>("Canvas/tiles");
    auto* water = Get<engine::SpriteRenderer>("water");
    // Copies taken after loading, because the textures may already have scrolled a little by then.
    // The checks therefore compare the change over one second with the speed, not absolute values.
    const engine::Rect uv = tiles->uvRect;
    const engine::Vector2 offset = water->mainTextureOffset;
    Seconds(1);
    EXPECT_NEAR(tiles->uvRect.x - uv.x, 0.5f, 1e-3f);
    EXPECT_NEAR(tiles->uvRect.y - uv.y, -1.0f, 1e-3f);
    // Scrolling may only move the rectangle; a changed size would stretch or repeat the texture.
    EXPECT_EQ(tiles->uvRect.size(), uv.size());
    EXPECT_NEAR(water->mainTextureOffset.x - offset.x, 2.0f, 1e-3f);
}

TEST_F(SmallVisualComponentsTest, PopupGrowsAgainWhenShownWhileGrowingAndClosesOnItsButton) {
    ASSERT_TRUE(LoadText("Message", R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Popup", "active": false,
          "components": [ { "type": "Popup", "popAudio": "pop", "textField": "Canvas/Popup/Box/Label", "pop": "Canvas/Popup/Box",
                            "button": "Canvas/Popup/Box/Ok" } ],
          "children": [ { "name": "Box", "rect": [0, 0, 600, 300], "children": [
                          { "name": "Label", "rect": [0, 40, 560, 160], "components": [ { "type": "Text" } ] },
                          { "name": "Ok", "rect": [0, -100, 200, 80],
                            "components": [ { "type": "Image" }, { "type": "ButtonExtended" } ] } ] } ] } ] } ] })"));
    // The popup starts inactive, so it is reached through its parent.
    engine::GameObject* popupObject = engine::GameObject::Find("Canvas")->transform()->Find("Popup")->gameObject();
    auto* popup = popupObject->GetComponent<Popup>();
    popup->Show("Hello there!");
    EXPECT_TRUE(popupObject->activeSelf());
    EXPECT_EQ(popup->textField->text(), "Hello there!");
    // Show sets the box to zero in the same call, so the popup never appears at full size for a
    // frame before growing.
    EXPECT_EQ(popup->pop->localScale(), engine::Vector3(0, 0, 0));

    Seconds(0.25);
    EXPECT_GT(popup->pop->localScale().x, 0.5f);
    // Shown again in the middle of its growth. The box must restart from zero with a single tween
    // left; two would both write the scale and make it jitter.
    popup->Show("Again");
    EXPECT_EQ(popup->pop->localScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(engine::Tweens::Count(), 1) << "the first growth was stopped";
    Seconds(0.4);
    // The growth may pass 1 before it settles, so the distance from 1 is checked and not the sign.
    // At 0.6 s after the second Show the scale must be exactly 1.
    EXPECT_LT(std::abs(popup->pop->localScale().x - 1), 0.2f) << "still growing from 0";
    Seconds(0.2);
    EXPECT_EQ(popup->pop->localScale(), engine::Vector3(1, 1, 1));

    // Raises the press event directly, without a pointer, so only the link from the button to
    // closing is tested.
    popup->button->onPress.Invoke();
    EXPECT_FALSE(popupObject->activeSelf());
    ExpectCleanLog();
}

TEST_F(SmallVisualComponentsTest, SelfRemoversRaiseTheirEventFirst) {
    ASSERT_TRUE(LoadText("Removers", R"({ "objects": [
        { "name": "spark", "components": [ { "type": "AutoDestroySelf" } ] },
        { "name": "finger", "components": [ { "type": "AutoDisableSelf" } ] } ] })"));
    engine::GameObject* finger = Find("finger");
    bool activeWhenRaised = false;
    // The flag starts as false, so true proves two things at once: the event was raised, and the
    // object was still active at that moment. Listeners can therefore still use the object.
    Get<AutoDisableSelf>("finger")->onDestroy.AddListener([&] { activeWhenRaised = finger->activeSelf(); });
    finger->SendMessage("DestroySelf");
    EXPECT_TRUE(activeWhenRaised);
    EXPECT_FALSE(finger->activeSelf());

    int raised = 0;
    // A Ref compares equal to null once its object is destroyed, while a raw pointer would be left
    // dangling and could not be checked.
    engine::Ref<engine::GameObject> spark(Find("spark"));
    Get<AutoDestroySelf>("spark")->onDestroy.AddListener([&] { ++raised; });
    spark->SendMessage("DestroySelf");
    // Destruction takes effect by the end of the frame, so the test lets one pass before checking
    // that the object is gone.
    Frames(1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(spark == nullptr);
}

// The distance is the one in the scene: (130, 80) - (100, 100) = (30, -20). With the leader at
// (-50, 300) the shadow belongs at (-20, 280).
TEST_F(SmallVisualComponentsTest, FollowerKeepsItsDistance) {
    ASSERT_TRUE(LoadText("Follow", R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "leader", "anchored": [100, 100] }, { "name": "shadow", "anchored": [130, 80] },
        { "name": "Follow", "components": [ { "type": "FollowRectTransform", "target": "Canvas/shadow", "followTarget": "Canvas/leader" } ] } ] } ] })"));
    Rect("Canvas/leader")->setAnchoredPosition({-50, 300});
    Frames(1);
    EXPECT_EQ(Rect("Canvas/shadow")->anchoredPosition(), engine::Vector2(-20, 280));
}

// The star rises by yMax, from 100 to 150, in one second and comes back in the next. The movement
// is linear, under 1 unit a frame, so a tolerance of 2 allows for a frame more or less.
TEST_F(SmallVisualComponentsTest, AnimateObjectBouncesBackAndForthAndRestarts) {
    ASSERT_TRUE(LoadText("Bounce", R"({ "objects": [ { "name": "star", "position": [0, 100],
        "components": [ { "type": "AnimateObject", "animType": "BounceUpDown", "yMax": 50, "time": 1, "ease": "Linear" } ] } ] })"));
    engine::Transform* star = Find("star")->transform();
    Seconds(1);
    EXPECT_NEAR(star->localPosition().y, 150, 2);
    Seconds(1);
    EXPECT_NEAR(star->localPosition().y, 100, 2);

    Seconds(0.5);
    Get<AnimateObject>("star")->Reset();
    // Read after Reset, so the check does not depend on where Reset puts the star. What matters is
    // that a full rise of 50 in one second begins there, instead of the interrupted one being
    // finished.
    const float restartedAt = star->localPosition().y;
    Seconds(1);
    EXPECT_NEAR(star->localPosition().y, restartedAt + 50, 2);
}

// Moving the arm by (300, -200) would carry its child along. The badge has to be put back to its
// old world position within a frame, and its z is written as 0 whatever it was.
TEST_F(SmallVisualComponentsTest, StableObjectStaysOnItsCanvasPlace) {
    ASSERT_TRUE(LoadText("Stable", R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "arm", "anchored": [0, 0], "children": [
          { "name": "badge", "anchored": [40, 60], "components": [ { "type": "StableObject" } ] } ] } ] } ] })"));
    engine::Transform* badge = Find("Canvas/arm/badge")->transform();
    const engine::Vector3 place = badge->position();
    Rect("Canvas/arm")->setAnchoredPosition({300, -200});
    Frames(1);
    EXPECT_EQ(badge->position(), engine::Vector3(place.x, place.y, 0));
}

// The values are set through the component and read from the renderer, so they must be written
// through at once, with no frame between. The getters must then agree with the renderer.
TEST_F(SmallVisualComponentsTest, SortingLayerPropertiesWriteTheRenderer) {
    ASSERT_TRUE(LoadText("Sorting", R"({ "objects": [ { "name": "rock",
        "components": [ { "type": "SpriteRenderer" }, { "type": "RendererSortingLayer" } ] } ] })"));
    auto* sorting = Get<RendererSortingLayer>("rock");
    sorting->setSortingLayerName("Front");
    sorting->setOrderInLayer(7);
    EXPECT_EQ(Get<engine::SpriteRenderer>("rock")->sortingLayerName, "Front");
    EXPECT_EQ(Get<engine::SpriteRenderer>("rock")->sortingOrder, 7);
    EXPECT_EQ(sorting->sortingLayerName(), "Front");
    EXPECT_EQ(sorting->OrderInLayer(), 7);
}

// The sprite's texture is 320 by 200 and the rect starts as 10 by 10. The size must already be
// right after loading, as the test lets no further frame pass.
TEST_F(SmallVisualComponentsTest, ExactSizeFollowsTheSpritesTexture) {
    ASSERT_TRUE(LoadText("Exact", R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "photo", "rect": [0, 0, 10, 10],
          "components": [ { "type": "Image", "sprite": "gray:320x200" }, { "type": "SetExactSizeForBuild" } ] } ] } ] })"));
    EXPECT_EQ(Rect("Canvas/photo")->sizeDelta(), engine::Vector2(320, 200));
}

// The tap state lasts 0.5 s and leaves for rest at its end. At 0.3 s the finger must still be
// showing; at 0.7 s the state has been left and its behaviour has switched the object off.
TEST_F(SmallVisualComponentsTest, TutorialFingerHidesWhenItsStateEnds) {
    ASSERT_TRUE(LoadText("Tutorial", R"({ "objects": [ { "name": "finger",
        "components": [ { "type": "Animator", "runtimeAnimatorController": {
            "name": "Finger", "states": [ { "name": "tap", "length": 0.5, "behaviours": [ { "type": "TutorialAnim" } ] },
                                         { "name": "rest" } ],
            "transitions": [ { "from": "tap", "to": "rest", "hasExitTime": true } ] } } ] } ] })"));
    engine::GameObject* finger = Find("finger");
    Seconds(0.3);
    EXPECT_TRUE(finger->activeSelf());
    Seconds(0.4);
    EXPECT_FALSE(finger->activeSelf());
}

}  // namespace
}  // namespace game
