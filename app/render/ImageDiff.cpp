/*
 * Measures how far apart two pictures of equal size are, as a mean channel difference and as the
 * share of pixels beyond a tolerance. CompareFiles loads both files and passes them to Compare,
 * which converts them to one pixel format before walking them. Alpha is not compared, and failures
 * are thrown as exceptions.
 */
#include "app/render/ImageDiff.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "app/SdlLibrary.h"
#include "app/render/ImageLibrary.h"

namespace app::render {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { Sdl().FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Makes a new surface with bytes in the order R, G, B, A on any machine, or null on failure; the
// caller's surface is left as it was.
SurfacePtr AsRgba(SDL_Surface* s) { return SurfacePtr(Sdl().ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)); }

SurfacePtr Load(const std::string& path) {
    SurfacePtr s(image::Load(path.c_str()));
    if (!s) throw std::runtime_error("cannot read " + path + ": " + Sdl().GetError());
    return s;
}

}  // namespace

ImageDiff ImageDiff::Compare(SDL_Surface* a, SDL_Surface* b, int tolerance) {
    // A null picture counts as 0 x 0 in the message, and is refused even when both are null.
    if (!a || !b || a->w != b->w || a->h != b->h)
        throw std::invalid_argument(fmt::format("pictures differ in size: {} x {} and {} x {}", a ? a->w : 0,
                                                a ? a->h : 0, b ? b->w : 0, b ? b->h : 0));
    SurfacePtr ca = AsRgba(a), cb = AsRgba(b);
    if (!ca || !cb) throw std::runtime_error(std::string("cannot convert a picture: ") + Sdl().GetError());
    ImageDiff d;
    d.width = a->w;
    d.height = a->h;
    d.tolerance = tolerance;
    double sum = 0;
    long differing = 0;
    for (int y = 0; y < d.height; ++y) {
        // Rows are found by pitch, because a surface may pad them beyond 4 bytes a pixel.
        auto* ra = static_cast<const uint8_t*>(ca->pixels) + static_cast<ptrdiff_t>(y) * ca->pitch;
        auto* rb = static_cast<const uint8_t*>(cb->pixels) + static_cast<ptrdiff_t>(y) * cb->pitch;
        for (int x = 0; x < d.width; ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                int diff = std::abs(int(ra[4 * x + c]) - int(rb[4 * x + c]));
                sum += diff;
                if (diff > worst) worst = diff;
            }
            // A pixel counts once, by its worst channel: differences 3, 0 and 9 add 12 to the sum,
            // and the pixel differs at tolerance 8 but not at 9.
            if (worst > tolerance) ++differing;
        }
    }
    double pixels = static_cast<double>(d.width) * d.height;
    // The sum covers three channels a pixel; a picture without pixels gives 0 instead of dividing
    // by zero.
    d.meanDifference = pixels > 0 ? sum / (3 * pixels) : 0;
    d.differingShare = pixels > 0 ? static_cast<double>(differing) / pixels : 0;
    return d;
}

ImageDiff ImageDiff::CompareFiles(const std::string& a, const std::string& b, int tolerance) {
    SurfacePtr sa = Load(a), sb = Load(b);
    return Compare(sa.get(), sb.get(), tolerance);
}

std::string ImageDiff::Summary() const {
    return fmt::format("{} x {}: mean difference {:.2f} of 255, {:.2f}% of pixels off by more than {}", width, height,
                       meanDifference, differingShare * 100.0, tolerance);
}

}  // namespace app::render
