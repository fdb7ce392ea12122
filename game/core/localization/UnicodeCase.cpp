#include "game/core/localization/UnicodeCase.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {
namespace {

// Runs of lower-case letters: every step-th code point from first to last upper-cases to
// itself plus delta. Taken from the simple upper-case mappings of the Unicode Character
// Database (version 14) for the ranges named in the header; sorted by first.
struct Run {
    char32_t first;
    char32_t last;
    int step;
    int delta;
};

constexpr Run kRuns[] = {
    {0x0061, 0x007A, 1, -32},
    {0x00B5, 0x00B5, 1, 743},
    {0x00E0, 0x00F6, 1, -32},
    {0x00F8, 0x00FE, 1, -32},
    {0x00FF, 0x00FF, 1, 121},
    {0x0101, 0x012F, 2, -1},
    {0x0131, 0x0131, 1, -232},
    {0x0133, 0x0137, 2, -1},
    {0x013A, 0x0148, 2, -1},
    {0x014B, 0x0177, 2, -1},
    {0x017A, 0x017E, 2, -1},
    {0x017F, 0x017F, 1, -300},
    {0x0180, 0x0180, 1, 195},
    {0x0183, 0x0185, 2, -1},
    {0x0188, 0x0188, 1, -1},
    {0x018C, 0x018C, 1, -1},
    {0x0192, 0x0192, 1, -1},
    {0x0195, 0x0195, 1, 97},
    {0x0199, 0x0199, 1, -1},
    {0x019A, 0x019A, 1, 163},
    {0x019E, 0x019E, 1, 130},
    {0x01A1, 0x01A5, 2, -1},
    {0x01A8, 0x01A8, 1, -1},
    {0x01AD, 0x01AD, 1, -1},
    {0x01B0, 0x01B0, 1, -1},
    {0x01B4, 0x01B6, 2, -1},
    {0x01B9, 0x01B9, 1, -1},
    {0x01BD, 0x01BD, 1, -1},
    {0x01BF, 0x01BF, 1, 56},
    {0x01C5, 0x01C5, 1, -1},
    {0x01C6, 0x01C6, 1, -2},
    {0x01C8, 0x01C8, 1, -1},
    {0x01C9, 0x01C9, 1, -2},
    {0x01CB, 0x01CB, 1, -1},
    {0x01CC, 0x01CC, 1, -2},
    {0x01CE, 0x01DC, 2, -1},
    {0x01DD, 0x01DD, 1, -79},
    {0x01DF, 0x01EF, 2, -1},
    {0x01F2, 0x01F2, 1, -1},
    {0x01F3, 0x01F3, 1, -2},
    {0x01F5, 0x01F5, 1, -1},
    {0x01F9, 0x021F, 2, -1},
    {0x0223, 0x0233, 2, -1},
    {0x023C, 0x023C, 1, -1},
    {0x023F, 0x0240, 1, 10815},
    {0x0242, 0x0242, 1, -1},
    {0x0247, 0x024F, 2, -1},
    {0x0371, 0x0373, 2, -1},
    {0x0377, 0x0377, 1, -1},
    {0x037B, 0x037D, 1, 130},
    {0x03AC, 0x03AC, 1, -38},
    {0x03AD, 0x03AF, 1, -37},
    {0x03B1, 0x03C1, 1, -32},
    {0x03C2, 0x03C2, 1, -31},
    {0x03C3, 0x03CB, 1, -32},
    {0x03CC, 0x03CC, 1, -64},
    {0x03CD, 0x03CE, 1, -63},
    {0x03D0, 0x03D0, 1, -62},
    {0x03D1, 0x03D1, 1, -57},
    {0x03D5, 0x03D5, 1, -47},
    {0x03D6, 0x03D6, 1, -54},
    {0x03D7, 0x03D7, 1, -8},
    {0x03D9, 0x03EF, 2, -1},
    {0x03F0, 0x03F0, 1, -86},
    {0x03F1, 0x03F1, 1, -80},
    {0x03F2, 0x03F2, 1, 7},
    {0x03F3, 0x03F3, 1, -116},
    {0x03F5, 0x03F5, 1, -96},
    {0x03F8, 0x03F8, 1, -1},
    {0x03FB, 0x03FB, 1, -1},
    {0x0430, 0x044F, 1, -32},
    {0x0450, 0x045F, 1, -80},
    {0x0461, 0x0481, 2, -1},
    {0x048B, 0x04BF, 2, -1},
    {0x04C2, 0x04CE, 2, -1},
    {0x04CF, 0x04CF, 1, -15},
    {0x04D1, 0x052F, 2, -1},
    {0x1E01, 0x1E95, 2, -1},
    {0x1E9B, 0x1E9B, 1, -59},
    {0x1EA1, 0x1EFF, 2, -1},
};

// Letters whose upper case is more than one code point.
struct Expansion {
    char32_t cp;
    std::u32string_view upper;
};

constexpr Expansion kExpansions[] = {
    {0x00DF, U"SS"},  // ß -> SS
    {0x0149, U"\u02BCN"},  // ŉ -> ʼN
    {0x01F0, U"J\u030C"},  // ǰ -> J̌
    {0x0390, U"\u0399\u0308\u0301"},  // ΐ -> Ϊ́
    {0x03B0, U"\u03A5\u0308\u0301"},  // ΰ -> Ϋ́
    {0x1E96, U"H\u0331"},  // ẖ -> H̱
    {0x1E97, U"T\u0308"},  // ẗ -> T̈
    {0x1E98, U"W\u030A"},  // ẘ -> W̊
    {0x1E99, U"Y\u030A"},  // ẙ -> Y̊
    {0x1E9A, U"A\u02BE"},  // ẚ -> Aʾ
    {0xFB00, U"FF"},  // ﬀ -> FF
    {0xFB01, U"FI"},  // ﬁ -> FI
    {0xFB02, U"FL"},  // ﬂ -> FL
    {0xFB03, U"FFI"},  // ﬃ -> FFI
    {0xFB04, U"FFL"},  // ﬄ -> FFL
    {0xFB05, U"ST"},  // ﬅ -> ST
    {0xFB06, U"ST"},  // ﬆ -> ST
};

const Run* FindRun(char32_t cp) {
    auto it = std::upper_bound(std::begin(kRuns), std::end(kRuns), cp,
                               [](char32_t value, const Run& run) { return value < run.first; });
    if (it == std::begin(kRuns)) return nullptr;
    const Run& run = *std::prev(it);
    if (cp > run.last || (cp - run.first) % run.step != 0) return nullptr;
    return &run;
}

const Expansion* FindExpansion(char32_t cp) {
    auto it = std::lower_bound(std::begin(kExpansions), std::end(kExpansions), cp,
                               [](const Expansion& e, char32_t value) { return e.cp < value; });
    return it != std::end(kExpansions) && it->cp == cp ? &*it : nullptr;
}

}  // namespace

char32_t UnicodeCase::SimpleUpper(char32_t cp) {
    const Run* run = FindRun(cp);
    return run ? static_cast<char32_t>(static_cast<int>(cp) + run->delta) : cp;
}

void UnicodeCase::AppendUpper(char32_t cp, std::u32string& out) {
    if (const Expansion* e = FindExpansion(cp)) {
        out.append(e->upper);
        return;
    }
    out.push_back(SimpleUpper(cp));
}

}  // namespace game
