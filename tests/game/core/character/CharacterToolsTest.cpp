/*
 * Checks two figure tools against small JSON scenes: one swaps the sprites of a figure's parts by
 * preset number, the other rebuilds a figure of sprite renderers as UI images under a canvas. Both
 * tests load a scene, call the tool, then read the result back from the scene objects by path. The
 * expected values come from the JSON, so a change to a scene string has to be matched in the
 * checks below it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/core/character/AvatarSpriteChanger.h"
#include "game/core/character/SpriteRendererToImage.h"
#include "support/GameTest.h"

namespace game {
namespace {

class CharacterToolsTest : public test::GameTest {};

TEST_F(CharacterToolsTest, PresetsChangeTheirPartsAndResetTheRestToTheBase) {
    ASSERT_TRUE(LoadText("Figure", R"({ "objects": [
        { "name": "Figure", "components": [ { "type": "AvatarSpriteChanger",
            "avatarPresets": [ { "body": "blue", "head": "gray", "mouthSmile": "red" }, { "head": "green" } ],
            "spriteRenderers": { "body": "Figure/body", "head": "Figure/head", "mouthSmile": "Figure/mouth" } } ],
          "children": [ { "name": "body", "components": [ { "type": "SpriteRenderer", "sprite": "white" } ] },
                        { "name": "head", "components": [ { "type": "SpriteRenderer", "sprite": "white" } ] },
                        { "name": "mouth", "components": [ { "type": "SpriteRenderer", "sprite": "black" } ] } ] } ] })"));
    auto* changer = Get<AvatarSpriteChanger>("Figure");
    auto sprite = [&](const char* part) { return Get<engine::SpriteRenderer>(std::string("Figure/") + part)->sprite.name; };
    EXPECT_EQ(changer->avatarPresetCount(), 2);

    // Presets count from 0, so with two of them 2 is one past the end. The call leaves the sprites
    // as loaded and head stays white.
    changer->SetAvatarPreset(2);
    EXPECT_EQ(sprite("head"), "white");

    // Preset 1 names only the head. Body and mouth then come from preset 0, the base, which gives
    // blue and red instead of the white and black of the scene.
    changer->SetAvatarPreset(1);
    EXPECT_EQ(sprite("head"), "green");
    EXPECT_EQ(sprite("body"), "blue");
    EXPECT_EQ(sprite("mouth"), "red");

    changer->SetAvatarPreset(0);
    EXPECT_EQ(sprite("head"), "gray");
    ExpectCleanLog();
}

TEST_F(CharacterToolsTest, SpriteFigureIsCopiedIntoTheCanvas) {
    ASSERT_TRUE(LoadText("Figure", R"({ "objects": [
        { "name": "Canvas", "components": [ { "type": "Canvas" } ] },
        { "name": "Cat", "components": [ { "type": "SpriteRendererToImage", "root": "Cat", "canvas": "Canvas" } ],
          "children": [ { "name": "body", "position": [10, 20],
                          "components": [ { "type": "SpriteRenderer",
                                            "sprite": { "name": "gray", "size": [80, 40], "pivot": [0.25, 0] } } ],
                          "children": [ { "name": "tail", "position": [-5, 3],
                                          "components": [ { "type": "SpriteRenderer" } ] } ] },
                        { "name": "marker", "position": [7, 7] } ] } ] })"));
    // The copy appears under the canvas as CatUI, the root's name with UI added, and keeps the
    // nesting of the children.
    Get<SpriteRendererToImage>("Cat")->DoStuff();

    engine::RectTransform* body = Find("Canvas/CatUI/body")->rectTransform();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->anchoredPosition(), engine::Vector2(10, 20));
    // Size and pivot come from the sprite, 80 by 40 and (0.25, 0), while the position comes from
    // the object.
    EXPECT_EQ(body->sizeDelta(), engine::Vector2(80, 40));
    EXPECT_EQ(body->pivot(), engine::Vector2(0.25f, 0));
    EXPECT_EQ(body->GetComponent<engine::Image>()->sprite.name, "gray");

    auto* tail = Find("Canvas/CatUI/body/tail")->GetComponent<engine::Image>();
    ASSERT_NE(tail, nullptr);
    // A renderer without a sprite still gets an image, but one with alpha 0, so nothing shows
    // there.
    EXPECT_EQ(tail->color().a, 0);

    engine::GameObject* marker = Find("Canvas/CatUI/marker");
    EXPECT_EQ(marker->GetComponent<engine::Image>(), nullptr);
    // An object without a renderer is copied as a bare rect: it has no image, and its position (7,
    // 7) is not carried over.
    EXPECT_EQ(marker->rectTransform()->anchoredPosition(), engine::Vector2(0, 0));
}

}  // namespace
}  // namespace game
