#pragma once
// One-colour convex shapes with many corners (rounded panels, discs) kept as textures, for a
// renderer that draws in software. SDL's software renderer fills each triangle of a fan through
// a blended picture of the triangle's bounding box, which makes a rounded panel some twenty
// blends of its box every frame; a shape seen again is one blend of its box instead.
//
// A shape is kept with its corners relative to the whole pixel at its top-left, so it is drawn
// back at that pixel: SDL rasterises it on the same pixels, and blending the kept picture is the
// blend SDL does for each triangle (twice where it fills a pixel twice), so what is drawn does not
// change. A shape is kept only once it shows in two frames running (a moving one would otherwise
// make a texture every frame).
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/render/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace app::render {

class ShapeTextures {
public:
    // `renderer` draws in software into pixels of `targetFormat` (an SDL_PixelFormatEnum).
    ShapeTextures(SDL_Renderer* renderer, uint32_t targetFormat);
    ~ShapeTextures();
    ShapeTextures(const ShapeTextures&) = delete;
    ShapeTextures& operator=(const ShapeTextures&) = delete;

    // A picture of the shape's pixels that SDL's triangles cover at least so many times: where
    // two triangles of a see-through shape meet, SDL may blend a pixel twice, so that is the
    // second layer's pixel. Each is drawn unscaled and blended, in order.
    struct Layer {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, width = 0, height = 0;  // output pixels
    };
    // The layers kept of `shape` (convex, output pixels) in `rgba`, made now when the shape was
    // also seen in the frame before; empty when the caller is to draw the shape itself.
    std::vector<Layer> Find(std::span<const PaintVertex> shape, const uint8_t rgba[4]);
    // Drops what was not drawn in this frame; shapes that do not move stay.
    void EndFrame();

private:
    struct Kept {
        std::vector<Layer> layers;  // relative to the shape's pixel
        int64_t pixels = 0;
        uint64_t lastUsed = 0;
    };
    // The layers of a shape whose corners are relative to its pixel, in a picture of this size.
    std::vector<Layer> Make(std::span<const PaintVertex> local, const uint8_t rgba[4], int width, int height);
    SDL_Texture* LayerTexture(const std::vector<uint8_t>& coverage, int width, int height, int atLeast,
                              const uint8_t rgba[4], Layer& layer);
    void Drop(Kept& kept);

    SDL_Renderer* renderer_;
    uint32_t format_;  // that of the picture SDL blends each triangle through
    std::unordered_map<std::string, Kept> textures_;
    std::unordered_map<std::string, uint64_t> seen_;  // shapes not kept yet: the frame last seen
    uint64_t frame_ = 1;
    int64_t keptPixels_ = 0;
    bool failed_ = false;
};

}  // namespace app::render
