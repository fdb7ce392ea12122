#pragma once
// Where the drawing goes: the engine's screen (Screen::width() x height(), origin bottom-left)
// scaled into a rectangle of the output (origin top-left), and the affine map from an
// object's local space to output pixels through its camera (or none for a screen overlay).
#include <cmath>

#include "app/render/Painter.h"
#include "app/render/WorldMaps.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

namespace app::render {

struct Viewport {
    float x = 0, y = 0;  // output pixels of the screen's top-left corner
    float scale = 1;     // output pixels per screen pixel
    int outputWidth = 0, outputHeight = 0;

    // The whole screen fitted into an output, centred, with bars where the aspect differs.
    static Viewport Fit(int outputWidth, int outputHeight) {
        Viewport v;
        v.outputWidth = outputWidth;
        v.outputHeight = outputHeight;
        float sw = static_cast<float>(engine::Screen::width()), sh = static_cast<float>(engine::Screen::height());
        v.scale = std::fmin(static_cast<float>(outputWidth) / sw, static_cast<float>(outputHeight) / sh);
        v.x = (static_cast<float>(outputWidth) - sw * v.scale) * 0.5f;
        v.y = (static_cast<float>(outputHeight) - sh * v.scale) * 0.5f;
        return v;
    }
    // Output pixels of a screen point.
    engine::Vector2 ToOutput(engine::Vector2 screen) const {
        return {x + screen.x * scale, y + (static_cast<float>(engine::Screen::height()) - screen.y) * scale};
    }
    // The screen point under an output pixel (the mouse).
    engine::Vector2 ToScreen(float outX, float outY) const {
        return {(outX - x) / scale, static_cast<float>(engine::Screen::height()) - (outY - y) / scale};
    }
    float screenWidth() const { return static_cast<float>(engine::Screen::width()) * scale; }
    float screenHeight() const { return static_cast<float>(engine::Screen::height()) * scale; }
};

// Local (x, y) -> output pixels for one transform. Transforms and the orthographic camera are
// affine, so three mapped points give the whole map.
class Space {
public:
    Space(const engine::Transform& t, const engine::Camera* camera, const Viewport& vp)
        : Space([&t](engine::Vector3 local) { return t.TransformPoint(local); }, camera, vp) {}
    Space(const WorldMap& world, const engine::Camera* camera, const Viewport& vp)
        : Space([&world](engine::Vector3 local) { return world.Apply(local); }, camera, vp) {}

    template <class ToWorld>
    Space(const ToWorld& toWorld, const engine::Camera* camera, const Viewport& vp) {
        auto out = [&](engine::Vector3 local) {
            engine::Vector3 w = toWorld(local);
            engine::Vector2 s = camera ? engine::Vector2(camera->WorldToScreenPoint(w)) : engine::Vector2{w.x, w.y};
            return vp.ToOutput(s);
        };
        origin_ = out({0, 0, 0});
        ex_ = out({1, 0, 0}) - origin_;
        ey_ = out({0, 1, 0}) - origin_;
    }

    PaintVertex Map(float x, float y, float u = 0, float v = 0) const {
        return {origin_.x + ex_.x * x + ey_.x * y, origin_.y + ex_.y * x + ey_.y * y, u, v};
    }
    // Output pixels per local unit along the local y axis (what text sizes scale by).
    float PixelsPerUnitY() const { return std::sqrt(ey_.x * ey_.x + ey_.y * ey_.y); }
    float PixelsPerUnitX() const { return std::sqrt(ex_.x * ex_.x + ex_.y * ex_.y); }
    // A collapsed map (zero scale) draws nothing.
    bool degenerate() const { return std::fabs(ex_.x * ey_.y - ex_.y * ey_.x) < 1e-9f; }

    // The rectangle's corners with texture coordinates from `uv` (0..1, v down as SDL reads).
    Polygon Quad(const engine::Rect& r, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) const {
        // v0 is the texture's top edge, drawn at the rectangle's top (yMax).
        return {Map(r.xMin(), r.yMin(), u0, v1), Map(r.xMax(), r.yMin(), u1, v1), Map(r.xMax(), r.yMax(), u1, v0),
                Map(r.xMin(), r.yMax(), u0, v0)};
    }

private:
    engine::Vector2 origin_, ex_, ey_;
};

}  // namespace app::render
