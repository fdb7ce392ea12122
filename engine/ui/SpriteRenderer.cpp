/*
 * Works out where a world sprite lies and connects the component to the canvas system and the
 * cameras. localRect gives the rectangle around the pivot and worldBounds carries it through the
 * transform. Camera tracking, registered on the first enable, calls back into worldBounds, and
 * isVisible reads the result by the stored id.
 */
#include "engine/ui/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

Rect SpriteRenderer::localRect() const {
    if (sprite.empty()) return {};
    // 100 pixels per unit is the neutral scale: at 50, a 64-pixel sprite becomes 128 units wide.
    // Zero or less falls back to 1, which avoids a division by zero.
    float unitsPerPixel = sprite.pixelsPerUnit > 0 ? 100.0f / sprite.pixelsPerUnit : 1.0f;
    Vector2 size = sprite.size() * unitsPerPixel;
    Vector2 pivot = sprite.pivot;
    // Mirrors the pivot with the picture: 0.2 becomes 0.8, so the sprite turns over around the
    // object's origin.
    if (flipX) pivot.x = 1 - pivot.x;
    if (flipY) pivot.y = 1 - pivot.y;
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect SpriteRenderer::worldBounds() const {
    Vector3 p = transform()->position();
    if (sprite.empty()) return {p.x, p.y, 0, 0};
    Rect r = localRect();
    // All four corners are needed under rotation: two opposite corners of a square turned by 45
    // degrees share an x or a y and would give a box without area.
    Vector3 corners[4] = {transform()->TransformPoint({r.xMin(), r.yMin(), 0}),
                          transform()->TransformPoint({r.xMin(), r.yMax(), 0}),
                          transform()->TransformPoint({r.xMax(), r.yMax(), 0}),
                          transform()->TransformPoint({r.xMax(), r.yMin(), 0})};
    Vector2 mn{corners[0].x, corners[0].y}, mx = mn;
    for (auto& c : corners) {
        mn = Vector2::Min(mn, {c.x, c.y});
        mx = Vector2::Max(mx, {c.x, c.y});
    }
    return Rect::MinMax(mn, mx);
}

bool SpriteRenderer::isVisible() const { return trackingId_ != 0 && Camera::IsTrackedVisible(trackingId_); }

void SpriteRenderer::OnEnable() {
    if (auto* sys = CanvasSystem::Current()) sys->Add(this);
    // Tracked for the renderer's whole life: the cameras see a disabled or deactivated
    // renderer themselves and send it OnBecameInvisible.
    if (trackingId_ == 0) trackingId_ = Camera::TrackVisibility(this, [this] { return worldBounds(); });
}

void SpriteRenderer::OnDisable() {
    if (auto* sys = CanvasSystem::Current()) sys->Remove(this);
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingLayerName", &SpriteRenderer::sortingLayerName)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("mainTextureOffset", &SpriteRenderer::mainTextureOffset);
}

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

}  // namespace engine
