/*
 * Owns a 32-bit surface and the software renderer that draws into it, and offers reading a pixel
 * and saving a PNG for any surface. Both handles are made in the constructor or it throws, so the
 * other methods use them unchecked.
 */
#include "app/render/SoftwareTarget.h"

#include <stdexcept>

#include <SDL.h>

#include "app/SdlLibrary.h"
#include "app/render/ImageLibrary.h"

namespace app::render {

Rgba PixelAt(SDL_Surface* s, int x, int y) {
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
    if (SDL_MUSTLOCK(s)) Sdl().LockSurface(s);
    // Rows are pitch bytes apart, which may exceed the width's bytes: with pitch 64 and 4-byte
    // pixels, (3, 2) is at 2 * 64 + 12 = 140.
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    const uint8_t* p = row + static_cast<ptrdiff_t>(x) * s->format->BytesPerPixel;
    Uint32 value = 0;
    switch (s->format->BytesPerPixel) {
        case 1: value = *p; break;
        case 2: value = *reinterpret_cast<const Uint16*>(p); break;
        // No integer type is three bytes wide, so the value is put together in the machine's byte
        // order.
        case 3: value = SDL_BYTEORDER == SDL_BIG_ENDIAN ? (p[0] << 16 | p[1] << 8 | p[2]) : (p[0] | p[1] << 8 | p[2] << 16); break;
        default: value = *reinterpret_cast<const Uint32*>(p); break;
    }
    if (SDL_MUSTLOCK(s)) Sdl().UnlockSurface(s);
    Rgba c;
    Sdl().GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

void SavePng(SDL_Surface* surface, const std::string& path) {
    if (image::SavePNG(surface, path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + Sdl().GetError());
}

SoftwareTarget::SoftwareTarget(int width, int height) : width_(width), height_(height) {
    // At the upper limit the pixels take 1 GiB.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw std::runtime_error("picture size out of range: " + std::to_string(width) + " x " + std::to_string(height));
    surface_ = Sdl().CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) throw std::runtime_error(std::string("cannot make a picture: ") + Sdl().GetError());
    renderer_ = Sdl().CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The destructor does not run when a constructor throws, so the surface is freed here.
        Sdl().FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot make the software renderer: ") + Sdl().GetError());
    }
}

SoftwareTarget::~SoftwareTarget() {
    // The renderer draws into the surface, so it goes first.
    Sdl().DestroyRenderer(renderer_);
    Sdl().FreeSurface(surface_);
}

uint32_t SoftwareTarget::pixelFormat() const { return surface_->format->format; }

void SoftwareTarget::Present() { Sdl().RenderPresent(renderer_); }

}  // namespace app::render
