#include "app/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>

#include "app/SdlLibrary.h"
#include "app/render/ShapeTextures.h"
#include "engine/core/Log.h"

namespace app::render {
namespace {

float SignedArea(const Polygon& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const PaintVertex& u = p[i];
        const PaintVertex& w = p[(i + 1) % n];
        a += u.x * w.y - w.x * u.y;
    }
    return a * 0.5f;
}

PaintVertex Lerp(const PaintVertex& a, const PaintVertex& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

// Whether every vertex lies inside the convex clip (either winding), edges included.
bool Inside(const Polygon& shape, const Polygon& clip) {
    size_t n = clip.size();
    if (n < 3) return false;
    float orientation = SignedArea(clip) < 0 ? -1.0f : 1.0f;
    for (size_t e = 0; e < n; ++e) {
        const PaintVertex& a = clip[e];
        const PaintVertex& b = clip[(e + 1) % n];
        for (const PaintVertex& p : shape)
            if (orientation * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) < 0) return false;
    }
    return true;
}

// Whether the texture runs a quarter turn from the output's axes: u follows y and v follows x.
// SDL's software renderer takes two triangles that make an upright rectangle for a stretched
// copy, which draws such a picture mirrored instead of turned.
bool QuarterTurned(const Polygon& p) {
    const float x1 = p[1].x - p[0].x, y1 = p[1].y - p[0].y, x2 = p[2].x - p[0].x, y2 = p[2].y - p[0].y;
    const float det = x1 * y2 - x2 * y1;
    if (std::fabs(det) < 1e-6f) return false;
    const float du1 = p[1].u - p[0].u, du2 = p[2].u - p[0].u, dv1 = p[1].v - p[0].v, dv2 = p[2].v - p[0].v;
    const float dudx = (du1 * y2 - du2 * y1) / det, dudy = (x1 * du2 - x2 * du1) / det;
    const float dvdx = (dv1 * y2 - dv2 * y1) / det, dvdy = (x1 * dv2 - x2 * dv1) / det;
    constexpr float kAxis = 1e-3f;
    return std::fabs(dudx) <= kAxis * std::fabs(dudy) && std::fabs(dvdy) <= kAxis * std::fabs(dvdx);
}

// The centre of a convex polygon, texture coordinates included.
PaintVertex Centre(const Polygon& p) {
    PaintVertex c{0, 0, 0, 0};
    for (const PaintVertex& v : p) c = {c.x + v.x, c.y + v.y, c.u + v.u, c.v + v.v};
    const float n = static_cast<float>(p.size());
    return {c.x / n, c.y / n, c.u / n, c.v / n};
}

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() = default;

void Painter::KeepShapes(uint32_t targetFormat) { shapes_ = std::make_unique<ShapeTextures>(renderer_, targetFormat); }

int Painter::EndFrame() {
    if (shapes_) shapes_->EndFrame();
    return std::exchange(keptDrawn_, 0);
}

// Sutherland-Hodgman against each edge of the clip polygon, taken counter-clockwise.
Polygon Painter::ClipConvex(const Polygon& polygon, const Polygon& clipIn) {
    if (clipIn.size() < 3) return {};
    Polygon clip = clipIn;
    float area = SignedArea(clip);
    if (std::fabs(area) < 1e-6f) return {};  // a collapsed clip lets nothing through
    if (area < 0) std::reverse(clip.begin(), clip.end());
    Polygon out = polygon;
    for (size_t e = 0, n = clip.size(); e < n && !out.empty(); ++e) {
        const PaintVertex& a = clip[e];
        const PaintVertex& b = clip[(e + 1) % n];
        auto side = [&](const PaintVertex& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        Polygon in = std::move(out);
        out.clear();
        for (size_t i = 0, m = in.size(); i < m; ++i) {
            const PaintVertex& cur = in[i];
            const PaintVertex& next = in[(i + 1) % m];
            float sc = side(cur), sn = side(next);
            if (sc >= 0) out.push_back(cur);
            if ((sc >= 0) != (sn >= 0)) out.push_back(Lerp(cur, next, sc / (sc - sn)));
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

void Painter::Fill(std::span<const PaintVertex> polygon, engine::Color color, SDL_Texture* texture) {
    if (polygon.size() < 3 || color.a <= 0.5f / 255.0f) return;
    Polygon shape(polygon.begin(), polygon.end());
    for (const Polygon& clip : clips_) {
        if (Inside(shape, clip)) continue;  // the usual case, without cutting anything
        shape = ClipConvex(shape, clip);
        if (shape.empty()) return;
    }
    if (std::fabs(SignedArea(shape)) < 1e-4f) return;
    if (!texture && FillAxisAligned(shape, color)) return;
    uint8_t rgba[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    if (!texture && FillKept(shape, rgba)) return;
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    auto push = [&](const PaintVertex& p) {
        xy_.push_back(p.x);
        xy_.push_back(p.y);
        // Clipping can leave coordinates a hair outside 0..1, which SDL refuses for the whole batch.
        uv_.push_back(std::clamp(p.u, 0.0f, 1.0f));
        uv_.push_back(std::clamp(p.v, 0.0f, 1.0f));
        rgba_.insert(rgba_.end(), rgba, rgba + 4);
    };
    if (texture && QuarterTurned(shape)) {
        // Triangles around the centre make no upright rectangle two at a time.
        const PaintVertex centre = Centre(shape);
        for (size_t i = 0, n = shape.size(); i < n; ++i) {
            push(centre);
            push(shape[i]);
            push(shape[(i + 1) % n]);
        }
        return;
    }
    for (size_t i = 1; i + 1 < shape.size(); ++i) {
        push(shape[0]);
        push(shape[i]);
        push(shape[i + 1]);
    }
}

// An upright rectangle in one colour goes through SDL's rectangle fill, which the software
// renderer does many times faster than triangles (full-screen backgrounds are common).
bool Painter::FillAxisAligned(const Polygon& shape, engine::Color color) {
    if (shape.size() != 4) return false;
    constexpr float kEps = 1e-3f;
    for (size_t i = 0; i < 4; ++i) {
        const PaintVertex& a = shape[i];
        const PaintVertex& b = shape[(i + 1) % 4];
        if (std::fabs(a.x - b.x) > kEps && std::fabs(a.y - b.y) > kEps) return false;
    }
    float x0 = shape[0].x, x1 = shape[0].x, y0 = shape[0].y, y1 = shape[0].y;
    for (const PaintVertex& p : shape) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    Flush();
    uint8_t alpha = Byte(color.a);
    Sdl().SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), alpha);
    // An opaque fill needs no blending, which lets the software renderer fill whole rows.
    if (alpha == 255) Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
    Sdl().RenderFillRectF(renderer_, &r);
    if (alpha == 255) Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

// Quads and triangles cost SDL little; shapes of more corners are worth a kept texture.
bool Painter::FillKept(const Polygon& shape, const uint8_t rgba[4]) {
    if (!shapes_ || shape.size() <= 4) return false;
    const std::vector<ShapeTextures::Layer> layers = shapes_->Find(shape, rgba);
    if (layers.empty()) return false;
    Flush();
    ++keptDrawn_;
    for (const ShapeTextures::Layer& layer : layers) {
        const SDL_Rect at{layer.x, layer.y, layer.width, layer.height};
        if (Sdl().RenderCopy(renderer_, layer.texture, nullptr, &at) != 0 && !reportedFailure_) {
            reportedFailure_ = true;
            engine::Log::WarningF("drawing: SDL_RenderCopy failed ({}); some shapes are missing", Sdl().GetError());
        }
    }
    return true;
}

void Painter::Flush() {
    if (!xy_.empty()) {
        int count = static_cast<int>(xy_.size() / 2);
        int failed = Sdl().RenderGeometryRaw(renderer_, batchTexture_, xy_.data(), 2 * sizeof(float),
                                           reinterpret_cast<const SDL_Color*>(rgba_.data()), 4,
                                           batchTexture_ ? uv_.data() : nullptr, 2 * sizeof(float), count, nullptr, 0, 0);
        if (failed && !reportedFailure_) {
            reportedFailure_ = true;
            engine::Log::WarningF("drawing: SDL_RenderGeometry failed ({}); some shapes are missing", Sdl().GetError());
        }
    }
    xy_.clear();
    uv_.clear();
    rgba_.clear();
    batchTexture_ = nullptr;
}

}  // namespace app::render
