#pragma once
// What the drawers of one frame share.
#include "app/render/Painter.h"
#include "app/render/Space.h"
#include "app/render/TextureCache.h"

namespace app::render {

struct RenderOptions {
    // Writes an object's name small in a corner of each placeholder rectangle (an image
    // without a picture), so that a reviewer can tell the pieces of a scene apart.
    bool labelPlaceholders = true;
};

struct DrawContext {
    Painter& painter;
    TextureCache& textures;
    const Viewport& viewport;
    const RenderOptions& options;
};

// The colour multiplied by another (alpha included).
inline engine::Color Tint(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace app::render
