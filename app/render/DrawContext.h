#pragma once
// What the drawers of one frame share.
#include "app/render/Painter.h"
#include "app/render/Space.h"
#include "app/render/SpriteLook.h"
#include "app/render/TextPlans.h"
#include "app/render/TextureCache.h"

namespace app::render {

struct RenderOptions {
    // Writes an object's name small in a corner of each image without a picture file, so
    // that whoever lays out a scene can tell its pieces apart (off in play).
    bool labelPlaceholders = false;
};

struct DrawContext {
    Painter& painter;
    TextureCache& textures;
    const Viewport& viewport;
    const RenderOptions& options;
    LookCache& looks;
    TextPlans& texts;
};

// The colour multiplied by another (alpha included).
inline engine::Color Tint(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace app::render
