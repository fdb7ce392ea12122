/*
 * Turns text into a Color. Text starting with '#' is decoded digit pair by digit pair; other text
 * is lower-cased and looked up in two tables, first one of finished colours, then one of hex
 * strings whose hit is sent through Parse again. Both tables are built on first use and only read
 * afterwards. Text that fits neither form gives nullopt, never a default colour, so the caller
 * decides what to fall back to.
 */
#include "engine/math/Color.h"

#include <cctype>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

// Gives 0 to 15 for a hex digit in either case and -1 for any other character; Parse relies on the
// negative value to reject the text. 'B' becomes 'b' and then 1 + 10 = 11.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Keys must be lower case, since Parse lowers its text before the lookup. Entries with three
// numbers get alpha 1 from the Color constructor. Two names differ from the constants in Color:
// "green" is half-bright (0, 0.5, 0) while Color::green() is found under "lime", and "yellow" is
// (1, 1, 0) rather than Color::yellow().
const std::unordered_map<std::string, Color>& named() {
    // A function-local static is built once, on the first call, so a Parse that runs during
    // another file's static initialisation still finds a complete table.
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

// The rest of the web's colour names, so that a scene may use any of them.
const std::unordered_map<std::string, std::string_view>& webNamed() {
    // The values are views of string literals, which live as long as the program, so storing them
    // uncopied is sound. Each must be '#' with six or eight digits, or Parse answers nullopt for
    // that name. Some spellings are split between the tables ("darkgray" above, "darkgrey" here),
    // so changing such a colour means editing both.
    static const std::unordered_map<std::string, std::string_view> table = {
        {"aliceblue", "#f0f8ff"}, {"antiquewhite", "#faebd7"}, {"aqua", "#00ffff"}, {"aquamarine", "#7fffd4"},
        {"azure", "#f0ffff"}, {"bisque", "#ffe4c4"}, {"blanchedalmond", "#ffebcd"}, {"blueviolet", "#8a2be2"},
        {"burlywood", "#deb887"}, {"cadetblue", "#5f9ea0"}, {"chartreuse", "#7fff00"}, {"cornflowerblue", "#6495ed"},
        {"cornsilk", "#fff8dc"}, {"darkcyan", "#008b8b"}, {"darkgoldenrod", "#b8860b"}, {"darkgrey", "#a9a9a9"},
        {"darkkhaki", "#bdb76b"}, {"darkmagenta", "#8b008b"}, {"darkolivegreen", "#556b2f"},
        {"darkorange", "#ff8c00"}, {"darkorchid", "#9932cc"}, {"darkred", "#8b0000"}, {"darksalmon", "#e9967a"},
        {"darkseagreen", "#8fbc8f"}, {"darkslateblue", "#483d8b"}, {"darkslategray", "#2f4f4f"},
        {"darkslategrey", "#2f4f4f"}, {"darkturquoise", "#00ced1"}, {"darkviolet", "#9400d3"},
        {"deeppink", "#ff1493"}, {"deepskyblue", "#00bfff"}, {"dimgray", "#696969"}, {"dimgrey", "#696969"},
        {"dodgerblue", "#1e90ff"}, {"firebrick", "#b22222"}, {"floralwhite", "#fffaf0"}, {"fuchsia", "#ff00ff"},
        {"gainsboro", "#dcdcdc"}, {"ghostwhite", "#f8f8ff"}, {"goldenrod", "#daa520"}, {"greenyellow", "#adff2f"},
        {"honeydew", "#f0fff0"}, {"hotpink", "#ff69b4"}, {"indianred", "#cd5c5c"}, {"lavenderblush", "#fff0f5"},
        {"lawngreen", "#7cfc00"}, {"lemonchiffon", "#fffacd"}, {"lightcoral", "#f08080"}, {"lightcyan", "#e0ffff"},
        {"lightgoldenrodyellow", "#fafad2"}, {"lightgreen", "#90ee90"}, {"lightgrey", "#d3d3d3"},
        {"lightpink", "#ffb6c1"}, {"lightsalmon", "#ffa07a"}, {"lightseagreen", "#20b2aa"},
        {"lightskyblue", "#87cefa"}, {"lightslategray", "#778899"}, {"lightslategrey", "#778899"},
        {"lightsteelblue", "#b0c4de"}, {"lightyellow", "#ffffe0"}, {"limegreen", "#32cd32"}, {"linen", "#faf0e6"},
        {"mediumaquamarine", "#66cdaa"}, {"mediumblue", "#0000cd"}, {"mediumorchid", "#ba55d3"},
        {"mediumpurple", "#9370db"}, {"mediumseagreen", "#3cb371"}, {"mediumslateblue", "#7b68ee"},
        {"mediumspringgreen", "#00fa9a"}, {"mediumturquoise", "#48d1cc"}, {"mediumvioletred", "#c71585"},
        {"midnightblue", "#191970"}, {"mintcream", "#f5fffa"}, {"mistyrose", "#ffe4e1"}, {"moccasin", "#ffe4b5"},
        {"navajowhite", "#ffdead"}, {"oldlace", "#fdf5e6"}, {"olivedrab", "#6b8e23"}, {"orangered", "#ff4500"},
        {"orchid", "#da70d6"}, {"palegoldenrod", "#eee8aa"}, {"palegreen", "#98fb98"}, {"paleturquoise", "#afeeee"},
        {"palevioletred", "#db7093"}, {"papayawhip", "#ffefd5"}, {"peachpuff", "#ffdab9"}, {"plum", "#dda0dd"},
        {"powderblue", "#b0e0e6"}, {"rebeccapurple", "#663399"}, {"rosybrown", "#bc8f8f"}, {"royalblue", "#4169e1"},
        {"saddlebrown", "#8b4513"}, {"sandybrown", "#f4a460"}, {"seagreen", "#2e8b57"}, {"seashell", "#fff5ee"},
        {"slateblue", "#6a5acd"}, {"slategrey", "#708090"}, {"snow", "#fffafa"}, {"springgreen", "#00ff7f"},
        {"steelblue", "#4682b4"}, {"thistle", "#d8bfd8"}, {"tomato", "#ff6347"}, {"whitesmoke", "#f5f5f5"},
        {"yellowgreen", "#9acd32"},
    };
    return table;
}

}  // namespace

// Spaces are not trimmed, so " red" is not found. Names match in any letter case, and so do hex
// digits.
std::optional<Color> Color::Parse(std::string_view text) {
    // Must come before the next test, because reading text[0] of an empty view is undefined.
    if (text.empty()) return std::nullopt;
    if (text[0] == '#') {
        std::string_view h = text.substr(1);
        // Three-digit shorthand such as "#fff" is refused here. The length check also guarantees
        // that the loop below reads whole pairs and writes at most four components.
        if (h.size() != 6 && h.size() != 8) return std::nullopt;
        // Alpha starts at 1, so six digits, which fill only the first three slots, give an opaque
        // colour.
        float comp[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < h.size() / 2; ++i) {
            int hi = hexDigit(h[2 * i]), lo = hexDigit(h[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // Dividing by 255 makes "ff" exactly 1. The pair "80" is 8 * 16 + 0 = 128, which gives
            // about 0.502.
            comp[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{comp[0], comp[1], comp[2], comp[3]};
    }
    // A copy is needed twice over: the view cannot be modified, and the maps are keyed by
    // std::string.
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (auto it = named().find(lower); it != named().end()) return it->second;
    // The recursion is one level deep, since each value in that table starts with '#'. "Tomato" is
    // lowered to "tomato", finds "#ff6347" and returns about (1, 0.388, 0.278, 1).
    if (auto it = webNamed().find(lower); it != webNamed().end()) return Parse(it->second);
    return std::nullopt;
}

}  // namespace engine
