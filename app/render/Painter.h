#pragma once
// Filled and textured convex polygons in output pixels (origin top-left), clipped against a
// stack of convex clip polygons, batched into SDL_RenderGeometry calls by texture.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace app::render {

struct PaintVertex {
    float x = 0, y = 0;  // output pixels
    float u = 0, v = 0;  // texture coordinates 0..1 (ignored without a texture)
};

using Polygon = std::vector<PaintVertex>;

class ShapeTextures;

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    // For a renderer that draws in software into pixels of `targetFormat`: one-colour shapes of
    // many corners that stay put are drawn from textures kept of them (see ShapeTextures).
    void KeepShapes(uint32_t targetFormat);
    // Ends a frame: drops the kept shapes that were not drawn in it. Answers how many shapes it
    // drew from kept textures.
    int EndFrame();

    // Clip polygons (convex, any winding); a polygon is drawn only inside all of them.
    void SetClip(std::vector<Polygon> clips) { clips_ = std::move(clips); }
    void ClearClip() { clips_.clear(); }

    // A convex polygon in one colour, optionally textured (the texture's colour times `color`).
    // Nothing is drawn for a fully transparent colour or a degenerate polygon.
    void Fill(std::span<const PaintVertex> polygon, engine::Color color, SDL_Texture* texture = nullptr);
    // Sends what is batched to the renderer; call before anything else draws or reads pixels.
    void Flush();

    // Clips `polygon` (convex) to the convex `clip`; answers the part inside (maybe empty).
    static Polygon ClipConvex(const Polygon& polygon, const Polygon& clip);

private:
    bool FillAxisAligned(const Polygon& shape, engine::Color color);
    bool FillKept(const Polygon& shape, const uint8_t rgba[4]);

    SDL_Renderer* renderer_;
    std::vector<Polygon> clips_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<float> xy_, uv_;
    std::vector<uint8_t> rgba_;
    bool reportedFailure_ = false;
    std::unique_ptr<ShapeTextures> shapes_;
    int keptDrawn_ = 0;  // this frame's
};

}  // namespace app::render
