#pragma once
// Draws UI images (simple, sliced, tiled, filled), raw images and world sprites. A sprite that
// names a picture under assets/ draws the picture; any other sprite draws its look (see
// SpriteLook: a picture of the picture set, a drawn shape or a panel of its colour), with the
// object's name written small in a corner when the options ask for labels.
#include "app/render/DrawContext.h"
#include "app/render/SpriteLook.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {
class Image;
class RawImage;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace app::render {

class TextDrawer;

class ImageDrawer {
public:
    ImageDrawer(DrawContext& context, TextDrawer& labels) : ctx_(context), labels_(labels) {}

    // `color`: the graphic's draw colour (canvas groups included).
    void Draw(const engine::Image& image, const Space& space, engine::Color color);
    void Draw(const engine::RawImage& image, const Space& space, engine::Color color);
    void Draw(const engine::SpriteRenderer& sprite, const Space& space);

    // Texture coordinates of a sprite's rectangle in its picture (v down).
    struct Source {
        SDL_Texture* texture = nullptr;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0: the picture's top edge of the sprite
        float texWidth = 0, texHeight = 0;
    };
    Source SourceOf(const engine::Sprite& sprite);

private:
    void DrawSliced(const engine::Image& image, const Space& space, const Source& src, engine::Color color);
    void DrawTiled(const engine::Image& image, const Space& space, const Source& src, engine::Color color);
    void DrawFilled(const engine::Image& image, const Space& space, const Source& src, engine::Color color);
    // A rectangle showing `uv` (any real numbers; the picture repeats) of a whole texture.
    void DrawWrapped(const Space& space, const engine::Rect& rect, const engine::Rect& uv, SDL_Texture* texture,
                     engine::Color color, bool flipX = false, bool flipY = false);
    // A sprite's look over `rect`; `fill`: its placeholder colour times the draw colour,
    // `color`: the draw colour alone (what tints a picture).
    void DrawLook(const Space& space, const engine::Rect& rect, const SpriteLook& look, engine::Color fill,
                  engine::Color color, bool flipX = false);
    // A small picture over the top-right corner of a drawn picture (a mood on a face).
    void DrawBadge(const Space& space, const engine::Rect& picture, const std::string& emoji, engine::Color tint);
    void Label(const Space& space, const engine::Rect& rect, const std::string& name, engine::Color fill);

    DrawContext& ctx_;
    TextDrawer& labels_;
};

}  // namespace app::render
