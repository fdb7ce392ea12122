#pragma once
// How far two pictures of the same size differ: what the window check compares a captured
// window with the headless drawing by.
#include <string>

struct SDL_Surface;

namespace app::render {

struct ImageDiff {
    int width = 0, height = 0;
    double meanDifference = 0;    // mean absolute difference per RGB channel, 0..255
    double differingShare = 0;    // share of pixels with some channel off by more than the tolerance
    int tolerance = 0;

    // Throws std::invalid_argument when the sizes differ.
    static ImageDiff Compare(SDL_Surface* a, SDL_Surface* b, int tolerance = 48);
    // Loads both files (PNG, or anything SDL_image reads); throws std::runtime_error naming a
    // file that cannot be read.
    static ImageDiff CompareFiles(const std::string& a, const std::string& b, int tolerance = 48);
    std::string Summary() const;
};

}  // namespace app::render
