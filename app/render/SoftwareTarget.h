#pragma once
// An offscreen picture drawn with SDL's software renderer: needs no display and no video
// subsystem, so screenshots work on a headless machine and in tests.
#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace app::render {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// The pixel at (x, y) of a surface in any format (origin top-left); zero outside it.
Rgba PixelAt(SDL_Surface* surface, int x, int y);
// Writes a surface as PNG; throws std::runtime_error with SDL_image's reason on failure.
void SavePng(SDL_Surface* surface, const std::string& path);

class SoftwareTarget {
public:
    // Throws std::runtime_error when SDL cannot make the surface or the renderer.
    SoftwareTarget(int width, int height);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The SDL_PixelFormatEnum of the pixels.
    uint32_t pixelFormat() const;
    // The pixels drawn so far (call SDL_RenderPresent or Flush first: the software renderer
    // writes them on present).
    SDL_Surface* surface() const { return surface_; }
    void Present();
    Rgba Pixel(int x, int y) const { return PixelAt(surface_, x, y); }
    void Save(const std::string& path) const { SavePng(surface_, path); }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace app::render
