/*
 * Builds each frame back to front on one painter. Draw fills the background, sorts canvases that
 * have a camera together with world sprites, then goes through the canvases without one.
 * DrawCanvas passes a canvas's graphics on in their given order, and DrawGraphic drops those
 * outside the screen or a mask before setting the painter's clips and choosing a drawer. The look
 * and text caches last until the active scene's name changes, while the world maps are emptied at
 * the start of each frame.
 */
#include "app/render/Renderer.h"

#include <algorithm>

#include <SDL.h>

#include "app/SdlLibrary.h"
#include "app/render/FontLibrary.h"
#include "app/render/ImageDrawer.h"
#include "app/render/TextDrawer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace app::render {
namespace {

using engine::Camera;
using engine::Canvas;
using engine::Vector3;

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Minus the distance in front of the camera: larger is nearer, drawn later.
float Nearness(const Camera* cam, Vector3 position) {
    // Projecting on the forward axis ignores sideways offset: points 3 and 8 units ahead give -3
    // and -8, so an ascending sort draws the farther one first.
    Vector3 forward = cam->transform()->rotation() * Vector3::forward();
    return -Dot(position - cam->transform()->position(), forward);
}

// A screen-space camera canvas takes its depth from the root's planeDistance, so canvases nested
// under one root tie; negating it puts it on the same scale as Nearness.
float CanvasNearness(const Canvas* canvas, const Camera* cam) {
    const Canvas* root = canvas->rootCanvas();
    if (root && root->renderMode() == engine::RenderMode::ScreenSpaceCamera) return -root->planeDistance;
    return Nearness(cam, canvas->transform()->position());
}

// World sprites and camera or world canvases share one order.
struct WorldItem {
    // Exactly one of batch and sprite is set, and Draw tells the two kinds apart by testing batch.
    int order = 0;
    float nearness = 0;
    const engine::GraphicRaycaster::Batch* batch = nullptr;
    const engine::SpriteRenderer* sprite = nullptr;
};

struct Box {
    // Starts inside out so that the first vertex sets all four sides. A polygon without vertices
    // stays inside out and meets nothing, so an empty quad or clip counts as outside.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    explicit Box(const Polygon& p) {
        for (const PaintVertex& v : p) {
            x0 = std::min(x0, v.x);
            y0 = std::min(y0, v.y);
            x1 = std::max(x1, v.x);
            y1 = std::max(y1, v.y);
        }
    }
    // Boxes that only touch still meet, which errs towards drawing.
    bool Meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

// Whether a graphic's rectangle lies wholly outside one of its clips (the screen, its masks),
// so that drawing it would paint nothing: most of a long scrolled list, say. A text may run
// past its rectangle, so it is given a margin of its own size around it.
bool OutsideAll(const Polygon& quad, const std::vector<Polygon>& clips, bool text) {
    Box box(quad);
    // A text spanning x 200 to 300 is tested as 100 to 400.
    if (text) {
        float mx = box.x1 - box.x0, my = box.y1 - box.y0;
        box.x0 -= mx;
        box.x1 += mx;
        box.y0 -= my;
        box.y1 += my;
    }
    for (const Polygon& clip : clips)
        if (!box.Meets(Box(clip))) return true;
    return false;
}

// Whether the screen fills the output to its whole pixels: the opaque background then paints
// every pixel, and clearing the output first would only be painted over.
bool CoversOutput(const Viewport& vp) {
    return vp.x == 0 && vp.y == 0 && vp.screenWidth() == static_cast<float>(vp.outputWidth) &&
           vp.screenHeight() == static_cast<float>(vp.outputHeight);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, FontLibrary& fonts, uint32_t softwareFormat)
    : sdl_(renderer), painter_(renderer), textures_(renderer, fonts) {
    if (softwareFormat != 0) painter_.KeepShapes(softwareFormat);
}

Renderer::~Renderer() = default;

Renderer::Stats Renderer::Draw(const Viewport& vp) {
    Stats stats;
    // Without an engine the output is cleared to black and the stats stay zero; with one, the
    // clear is what blackens the bars around the screen.
    if (!engine::Engine::Current() || !CoversOutput(vp)) {
        Sdl().SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        Sdl().RenderClear(sdl_);
    }
    if (!engine::Engine::Current()) return stats;
    if (std::string scene = engine::SceneManager::GetActiveScene().name(); scene != sceneName_) {
        looks_.Clear();
        texts_.Clear();
        sceneName_ = scene;
    }
    // Transforms may have moved since the last frame, so its maps cannot be reused.
    worlds_.Clear();
    DrawContext ctx{painter_, textures_, vp, options_, looks_, texts_};
    Camera* cam = Camera::main();

    Polygon screen = {{vp.x, vp.y}, {vp.x + vp.screenWidth(), vp.y}, {vp.x + vp.screenWidth(), vp.y + vp.screenHeight()},
                      {vp.x, vp.y + vp.screenHeight()}};
    engine::Color background = engine::Color::black();
    // Other clear flags, or no main camera, leave black. Alpha is forced to 1 because the clear
    // above may have been skipped, and a see-through background would let the old pixels show.
    if (cam && (cam->clearFlags() == engine::CameraClearFlags::SolidColor ||
                cam->clearFlags() == engine::CameraClearFlags::Skybox))
        background = cam->backgroundColor().WithAlpha(1);
    painter_.ClearClip();
    painter_.Fill(screen, background);

    // The world and overlay lists point into this vector, so it must stay alive and unchanged
    // until the last canvas is drawn.
    auto batches = engine::GraphicRaycaster::DrawBatches();
    std::vector<WorldItem> world;
    std::vector<const engine::GraphicRaycaster::Batch*> overlay;
    for (const auto& b : batches) {
        const Camera* eventCam = b.canvas->eventCamera();
        if (!eventCam) overlay.push_back(&b);
        else world.push_back({b.canvas->sortingOrder, CanvasNearness(b.canvas, eventCam), &b, nullptr});
    }
    if (cam)
        if (auto* sys = engine::CanvasSystem::Current())
            for (const engine::SpriteRenderer* sr : sys->spriteRenderers()) {
                if (!sr->isActiveAndEnabled() || sr->sprite.empty()) continue;
                int layer = sr->gameObject()->layer();
                // A layer outside 0 to 31 has no bit in the mask and is not culled; layer 5, for
                // example, is tested against bit value 32.
                if (layer >= 0 && layer < 32 && !(cam->cullingMask() & (1 << layer))) continue;
                world.push_back({sr->sortingOrder, Nearness(cam, sr->transform()->position()), nullptr, sr});
            }
    // With (order, nearness) of (0, -3), (1, -20) and (0, -8), the drawing order is (0, -8), (0,
    // -3), (1, -20). Full ties keep the order of insertion, which puts canvases before sprites.
    std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.order != b.order ? a.order < b.order : a.nearness < b.nearness;
    });

    TextDrawer text(ctx);
    ImageDrawer images(ctx, text);
    for (const WorldItem& item : world) {
        if (item.batch) {
            DrawCanvas(ctx, item.batch->canvas, item.batch->graphics, stats);
        } else {
            // Set anew for each sprite, since a canvas drawn before it leaves its last graphic's
            // clips in the painter.
            painter_.SetClip({screen});
            images.Draw(*item.sprite, Space(worlds_.Of(*item.sprite->transform()), cam, vp));
            ++stats.sprites;
        }
    }
    for (const auto* b : overlay) DrawCanvas(ctx, b->canvas, b->graphics, stats);
    // The batch holds a bare texture pointer, so it is sent before the caches below close their
    // frame.
    painter_.Flush();
    painter_.ClearClip();
    stats.keptShapes = painter_.EndFrame();
    texts_.EndFrame(textures_);
    textures_.EndFrame();
    return stats;
}

void Renderer::DrawCanvas(DrawContext& ctx, const Canvas* canvas, const std::vector<engine::Graphic*>& graphics,
                          Stats& stats) {
    for (const engine::Graphic* g : graphics) {
        if (!g->isDrawn()) continue;
        DrawGraphic(ctx, *g, canvas);
        // Counts graphics handed on, including those DrawGraphic then skips as out of view.
        ++stats.graphics;
    }
}

void Renderer::DrawGraphic(DrawContext& ctx, const engine::Graphic& g, const Canvas* canvas) {
    const engine::RectTransform* rt = g.rectTransform();
    if (!rt) return;
    const Camera* cam = canvas->eventCamera();
    const Viewport& vp = ctx.viewport;
    std::vector<Polygon> clips;
    clips.push_back({{vp.x, vp.y}, {vp.x + vp.screenWidth(), vp.y},
                     {vp.x + vp.screenWidth(), vp.y + vp.screenHeight()}, {vp.x, vp.y + vp.screenHeight()}});
    Space space(worlds_.Of(*rt), cam, vp);
    // Off the screen, the walk up to the masks is not needed either.
    Polygon quad = space.Quad(rt->rect());
    bool isText = dynamic_cast<const engine::Text*>(&g) != nullptr;
    if (OutsideAll(quad, clips, isText)) return;
    // Masks go through the same camera and viewport as the graphic, so both quads are in output
    // pixels and can be compared.
    for (const engine::RectTransform* mask : g.clippingRects()) clips.push_back(Space(worlds_.Of(*mask), cam, vp).Quad(mask->rect()));
    // With the screen as the only clip, the test above has already answered.
    if (clips.size() > 1 && OutsideAll(quad, clips, isText)) return;
    painter_.SetClip(std::move(clips));
    TextDrawer text(ctx);
    ImageDrawer images(ctx, text);
    if (auto* image = dynamic_cast<const engine::Image*>(&g)) {
        if (image->showsAnything()) images.Draw(*image, space, g.drawColor());
    } else if (auto* raw = dynamic_cast<const engine::RawImage*>(&g)) {
        images.Draw(*raw, space, g.drawColor());
    } else if (auto* label = dynamic_cast<const engine::Text*>(&g)) {
        // Text takes the renderer colour with the group alpha multiplied in here, where images
        // take drawColor: alphas of 0.5 and 0.5 give 0.25, and zero skips the drawing.
        engine::Color multiplier = g.rendererColor();
        multiplier.a *= engine::CanvasGroup::EffectiveAlpha(g.gameObject());
        if (multiplier.a > 0) text.Draw(*label, space, multiplier);
    }
}

}  // namespace app::render
