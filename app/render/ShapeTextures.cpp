#include "app/render/ShapeTextures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "app/SdlLibrary.h"
#include "engine/core/Log.h"

namespace app::render {
namespace {

// Past these a shape is drawn as it comes: the kept pictures stay a few megabytes.
constexpr int kMaxSide = 4096;
constexpr int64_t kMaxKeptPixels = 16 * 1024 * 1024;

struct Bounds {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
};

Bounds BoundsOf(std::span<const PaintVertex> shape) {
    Bounds b;
    for (const PaintVertex& p : shape) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// The colour and the corners relative to the shape's pixel, bit for bit: equal keys are drawn on
// the same pixels.
std::string KeyOf(std::span<const PaintVertex> shape, const uint8_t rgba[4], float ox, float oy) {
    std::string key(reinterpret_cast<const char*>(rgba), 4);
    key.reserve(4 + shape.size() * 2 * sizeof(float));
    for (const PaintVertex& p : shape) {
        const float xy[2] = {p.x - ox, p.y - oy};
        key.append(reinterpret_cast<const char*>(xy), sizeof xy);
    }
    return key;
}

// How many of the fan's triangles SDL fills each pixel of a width x height picture with, each
// filled alone, unblended, into a clear picture (any written pixel is then not zero).
bool CountCoverage(std::span<const PaintVertex> local, uint32_t format, int width, int height,
                   std::vector<uint8_t>& coverage) {
    SDL_Surface* picture = Sdl().CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    SDL_Renderer* fill = picture ? Sdl().CreateSoftwareRenderer(picture) : nullptr;
    bool counted = fill != nullptr;
    coverage.assign(static_cast<size_t>(width) * height, 0);
    for (size_t i = 1; counted && i + 1 < local.size(); ++i) {
        const PaintVertex* corners[3] = {&local[0], &local[i], &local[i + 1]};
        float xy[6];
        const SDL_Color white[3] = {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
        for (int c = 0; c < 3; ++c) {
            xy[2 * c] = corners[c]->x;
            xy[2 * c + 1] = corners[c]->y;
        }
        Sdl().SetRenderDrawColor(fill, 0, 0, 0, 0);
        Sdl().RenderClear(fill);
        Sdl().SetRenderDrawBlendMode(fill, SDL_BLENDMODE_NONE);
        counted = Sdl().RenderGeometryRaw(fill, nullptr, xy, 2 * sizeof(float), white, sizeof(SDL_Color), nullptr, 0, 3,
                                        nullptr, 0, 0) == 0 &&
                  Sdl().RenderFlush(fill) == 0;
        for (int y = 0; counted && y < height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) +
                                                                static_cast<ptrdiff_t>(y) * picture->pitch);
            uint8_t* counts = coverage.data() + static_cast<ptrdiff_t>(y) * width;
            for (int x = 0; x < width; ++x) counts[x] += row[x] != 0 ? 1 : 0;
        }
    }
    if (fill) Sdl().DestroyRenderer(fill);
    if (picture) Sdl().FreeSurface(picture);
    return counted;
}

}  // namespace

ShapeTextures::ShapeTextures(SDL_Renderer* renderer, uint32_t targetFormat)
    // SDL blends a triangle through a picture in the target's format, or in ARGB8888 for a
    // target without alpha; the kept picture is made the same way.
    : renderer_(renderer),
      format_(SDL_ISPIXELFORMAT_ALPHA(targetFormat) ? targetFormat : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888)) {}

ShapeTextures::~ShapeTextures() {
    for (auto& [key, kept] : textures_) Drop(kept);
}

std::vector<ShapeTextures::Layer> ShapeTextures::Find(std::span<const PaintVertex> shape, const uint8_t rgba[4]) {
    if (failed_ || shape.size() < 3) return {};
    const Bounds b = BoundsOf(shape);
    // Left of or above the output, SDL's rounding of a corner is not the same after a move.
    if (!(b.x0 >= 0 && b.y0 >= 0)) return {};
    const float ox = std::floor(b.x0), oy = std::floor(b.y0);
    const float w = std::ceil(b.x1) - ox + 1, h = std::ceil(b.y1) - oy + 1;
    if (w > kMaxSide || h > kMaxSide) return {};
    std::string key = KeyOf(shape, rgba, ox, oy);
    auto placed = [&](const Kept& kept) {
        std::vector<Layer> layers = kept.layers;
        for (Layer& layer : layers) {
            layer.x += static_cast<int>(ox);
            layer.y += static_cast<int>(oy);
        }
        return layers;
    };
    if (auto found = textures_.find(key); found != textures_.end()) {
        found->second.lastUsed = frame_;
        return placed(found->second);
    }
    auto seen = seen_.find(key);
    const bool seenBefore = seen != seen_.end() && seen->second + 1 == frame_;
    if (!seenBefore || keptPixels_ + static_cast<int64_t>(w * h) > kMaxKeptPixels) {
        seen_[std::move(key)] = frame_;
        return {};
    }
    seen_.erase(seen);
    std::vector<PaintVertex> local(shape.begin(), shape.end());
    for (PaintVertex& p : local) {
        p.x -= ox;
        p.y -= oy;
    }
    Kept kept{Make(local, rgba, static_cast<int>(w), static_cast<int>(h)), 0, frame_};
    if (kept.layers.empty()) return {};
    for (const Layer& layer : kept.layers) kept.pixels += static_cast<int64_t>(layer.width) * layer.height;
    keptPixels_ += kept.pixels;
    return placed(textures_.emplace(std::move(key), std::move(kept)).first->second);
}

std::vector<ShapeTextures::Layer> ShapeTextures::Make(std::span<const PaintVertex> local, const uint8_t rgba[4], int width,
                                                      int height) {
    std::vector<uint8_t> coverage;
    std::vector<Layer> layers;
    if (CountCoverage(local, format_, width, height, coverage)) {
        // An opaque colour blended twice is the colour once.
        const int most = rgba[3] == 255 ? 1 : *std::max_element(coverage.begin(), coverage.end());
        for (int atLeast = 1; atLeast <= most; ++atLeast) {
            Layer layer;
            layer.texture = LayerTexture(coverage, width, height, atLeast, rgba, layer);
            if (!layer.texture) break;
            layers.push_back(layer);
        }
        if (static_cast<int>(layers.size()) == most) return layers;
    }
    for (Layer& layer : layers) Sdl().DestroyTexture(layer.texture);
    // Shapes are then drawn as they come, as before: the same picture, only slower.
    failed_ = true;
    engine::Log::WarningF("drawing: cannot keep a shape as a texture ({}); shapes are drawn each frame", Sdl().GetError());
    return {};
}

// The pixels filled `atLeast` times, in the shape's colour, within their own bounds (a pixel
// of a picture in the target's format is what SDL writes for an unblended fill).
SDL_Texture* ShapeTextures::LayerTexture(const std::vector<uint8_t>& coverage, int width, int height, int atLeast,
                                         const uint8_t rgba[4], Layer& layer) {
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (coverage[static_cast<size_t>(y) * width + x] >= atLeast) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) {  // nothing filled: a layer of one clear pixel
        x0 = y0 = x1 = y1 = 0;
    }
    layer = {nullptr, x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    SDL_PixelFormat* pixelFormat = Sdl().AllocFormat(format_);
    if (!pixelFormat) return nullptr;
    const uint32_t color = Sdl().MapRGBA(pixelFormat, rgba[0], rgba[1], rgba[2], rgba[3]);
    Sdl().FreeFormat(pixelFormat);
    std::vector<uint32_t> pixels(static_cast<size_t>(layer.width) * layer.height, 0);
    for (int y = 0; y < layer.height; ++y)
        for (int x = 0; x < layer.width; ++x)
            if (coverage[static_cast<size_t>(y + y0) * width + (x + x0)] >= atLeast)
                pixels[static_cast<size_t>(y) * layer.width + x] = color;
    SDL_Texture* texture = Sdl().CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, layer.width, layer.height);
    if (texture && (Sdl().UpdateTexture(texture, nullptr, pixels.data(), layer.width * 4) != 0 ||
                    Sdl().SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND) != 0)) {
        Sdl().DestroyTexture(texture);
        texture = nullptr;
    }
    return texture;
}

void ShapeTextures::Drop(Kept& kept) {
    for (Layer& layer : kept.layers) Sdl().DestroyTexture(layer.texture);
    kept.layers.clear();
    keptPixels_ -= kept.pixels;
}

void ShapeTextures::EndFrame() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.lastUsed == frame_) {
            ++it;
            continue;
        }
        Drop(it->second);
        it = textures_.erase(it);
    }
    std::erase_if(seen_, [this](const auto& entry) { return entry.second != frame_; });
    ++frame_;
}

}  // namespace app::render
