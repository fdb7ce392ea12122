#include "engine/math/Color.h"

#include <cctype>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

const std::unordered_map<std::string, Color>& named() {
    static const std::unordered_map<std::string, Color> table = {
        {"white", Color::white()}, {"black", Color::black()}, {"clear", Color::clear()},
        {"red", Color::red()}, {"green", {0, 0.5f, 0}}, {"lime", Color::green()},
        {"blue", Color::blue()}, {"yellow", {1, 1, 0}}, {"gray", Color::gray()}, {"grey", Color::gray()},
        {"orange", {1, 0.647f, 0}}, {"purple", {0.5f, 0, 0.5f}}, {"pink", {1, 0.753f, 0.796f}},
        {"brown", {0.647f, 0.165f, 0.165f}}, {"cyan", {0, 1, 1}}, {"magenta", {1, 0, 1}},
        {"navy", {0, 0, 0.5f}}, {"teal", {0, 0.5f, 0.5f}}, {"olive", {0.5f, 0.5f, 0}},
        {"maroon", {0.5f, 0, 0}}, {"silver", {0.753f, 0.753f, 0.753f}}, {"gold", {1, 0.843f, 0}},
        {"beige", {0.961f, 0.961f, 0.863f}}, {"tan", {0.824f, 0.706f, 0.549f}},
        {"skyblue", {0.529f, 0.808f, 0.922f}}, {"darkgreen", {0, 0.392f, 0}},
        {"darkgray", {0.663f, 0.663f, 0.663f}}, {"lightgray", {0.827f, 0.827f, 0.827f}},
        {"darkblue", {0, 0, 0.545f}}, {"lightblue", {0.678f, 0.847f, 0.902f}},
        {"violet", {0.933f, 0.51f, 0.933f}}, {"khaki", {0.941f, 0.902f, 0.549f}},
        {"salmon", {0.98f, 0.502f, 0.447f}}, {"chocolate", {0.824f, 0.412f, 0.118f}},
        {"sienna", {0.627f, 0.322f, 0.176f}}, {"wheat", {0.961f, 0.871f, 0.702f}},
        {"crimson", {0.863f, 0.078f, 0.235f}}, {"indigo", {0.294f, 0, 0.51f}},
        {"coral", {1, 0.498f, 0.314f}}, {"turquoise", {0.251f, 0.878f, 0.816f}},
        {"forestgreen", {0.133f, 0.545f, 0.133f}}, {"slategray", {0.439f, 0.502f, 0.565f}},
        {"peru", {0.804f, 0.522f, 0.247f}}, {"ivory", {1, 1, 0.941f}}, {"lavender", {0.902f, 0.902f, 0.98f}},
    };
    return table;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] == '#') {
        std::string_view h = text.substr(1);
        if (h.size() != 6 && h.size() != 8) return std::nullopt;
        float comp[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < h.size() / 2; ++i) {
            int hi = hexDigit(h[2 * i]), lo = hexDigit(h[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            comp[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{comp[0], comp[1], comp[2], comp[3]};
    }
    std::string lower;
    for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    auto it = named().find(lower);
    if (it == named().end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
