/*
 * Checks how images, sprites and sprite renderers read their values from scene text, limit them,
 * carry them over to a copy and turn them into bounds. The fixture loads one small scene for a
 * test and keeps a pointer to its filled image, which most of the checks change through setters
 * and read back.
 */
#include "engine/core/RectTransform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class UiImageTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadText("Pictures", R"({ "scene": "Pictures", "objects": [
          { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "name": "bar", "rect": [0, 0, 300, 40], "components": [
              { "type": "Image", "sprite": "coin:128x96", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 3 } ] },
            { "name": "label", "rect": [0, 100, 300, 40], "components": [ { "type": "Text", "text": "hi" } ] } ] },
          { "name": "gem", "position": [100, 200], "scale": [2, 1], "components": [
            { "type": "SpriteRenderer", "sprite": { "name": "gem", "size": [50, 40], "pivot": [0, 0] }, "flipX": true } ] } ] })"));
        // Fetched again for each test, since the scene owns the image and is loaded anew.
        image = Get<Image>("Canvas/bar");
    }
    Image* image = nullptr;
};

TEST_F(UiImageTest, FillAmountStaysWithinZeroAndOne) {
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f) << "a scene value past 1 reads as 1";
    // Below, inside and above the range. The last pair leaves the amount at 0, which the check
    // after the loop relies on.
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-2.0f, 0.0f}, {0.0f, 0.0f}};
    for (auto [set, expected] : cases) {
        image->setFillAmount(set);
        EXPECT_FLOAT_EQ(image->fillAmount(), expected) << set;
    }
    EXPECT_FALSE(image->showsAnything()) << "a filled image at 0 shows nothing";
    auto* group = Find("Canvas")->AddComponent<CanvasGroup>();
    group->setAlpha(7);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(UiImageTest, SpritesReadFromTextAndSetTheNativeSize) {
    EXPECT_EQ(image->sprite.name, "coin");
    // Replaces the 300 x 40 rect of the scene with the size written in the sprite text, 128 x 96.
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(128, 96));
    EXPECT_EQ(Sprite::Named("gray").placeholderColor, Color::gray());
    // A name without a size part gets 100 x 100.
    EXPECT_EQ(Sprite::Named("gray").size(), Vector2(100, 100));
    EXPECT_FALSE(Sprite::Parse("coin:12xq").has_value());
    EXPECT_TRUE(Sprite::Named("coin:128x96") == image->sprite) << "the same picture compares equal";
    // A width of 0 is refused when the scene is checked, and the message has to name the field at
    // fault.
    std::string error = SceneLoader::Check("scenes/Bad.json", R"({ "objects": [ { "name": "Canvas", "components": [
      { "type": "Canvas" } ], "children": [ { "name": "x", "rect": [0, 0, 1, 1], "components": [
      { "type": "Image", "sprite": "coin:0x5" } ] } ] } ] })", false);
    EXPECT_NE(error.find("sprite"), std::string::npos) << error;
}

TEST_F(UiImageTest, ACopyKeepsStateThatCodeChanged) {
    image->sprite = Sprite::Named("star");
    image->setColor(Color::red());
    image->setFillAmount(0.4f);
    Get<Text>("Canvas/label")->setText("changed");
    Get<Text>("Canvas/label")->setMaxVisibleCharacters(3);
    // The whole canvas is copied, so the copies of bar and label are looked up by path below the
    // new root. Their values must come from the live objects: the scene text still says coin, 3
    // and "hi".
    GameObject* copy = Instantiate(Find("Canvas"));
    auto* img = copy->transform()->Find("bar")->gameObject()->GetComponent<Image>();
    auto* text = copy->transform()->Find("label")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(img->sprite.name, "star");
    EXPECT_EQ(img->color(), Color::red());
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.4f);
    EXPECT_EQ(img->type, Image::Type::Filled);
    EXPECT_EQ(text->text(), "changed");
    EXPECT_EQ(text->maxVisibleCharacters(), 3);
}

TEST_F(UiImageTest, ASpriteRendererBoundsFollowItsTransformPivotAndFlip) {
    auto* r = Get<SpriteRenderer>("gem");
    // Pivot at the lower-left, flipped in x: the sprite extends leftwards, scaled 2 x 1.
    Rect b = r->worldBounds();
    // The width is 50 x 2 = 100. Unflipped it would run from 100 to 200; mirrored about the pivot
    // at x = 100 it runs from 0 to 100. The height stays 40, upwards from 200.
    EXPECT_FLOAT_EQ(b.xMin(), 0.0f);
    EXPECT_FLOAT_EQ(b.xMax(), 100.0f);
    EXPECT_FLOAT_EQ(b.yMin(), 200.0f);
    EXPECT_FLOAT_EQ(b.yMax(), 240.0f);
    Frames(1);
    EXPECT_TRUE(r->isVisible());
    Find("gem")->transform()->setPosition({-5000, 0, 0});
    // Visibility is read after a frame has run with the new position.
    Frames(1);
    EXPECT_FALSE(r->isVisible());
}

}  // namespace
