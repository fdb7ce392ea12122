#pragma once
// A picture as UI and world renderers show it: a file under assets/ or a named placeholder.
//
// Scene files write a sprite as a string:
//   "sprites/coin.png"     a picture; its pixel size comes from the PNG header
//   "coin"                 a named placeholder, 100 x 100 pixels
//   "gray", "#ff8800"      a placeholder drawn in that colour
//   "coin:128x96"          any of the above with an explicit pixel size
// or as an object with "name" and optional "size", "pivot", "border" [left, bottom, right,
// top], "pixelsPerUnit" and "color". "" or null is no sprite.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

struct Sprite {
    std::string name;             // asset path or placeholder name; empty: no sprite
    Rect rect{0, 0, 100, 100};    // in texture pixels; its size is the native size
    Vector2 pivot{0.5f, 0.5f};    // normalised within rect
    Rect border{};                // nine-slice insets: x left, y bottom, width right, height top
    float pixelsPerUnit = 100;
    Color placeholderColor = Color::white();  // what a drawer fills a placeholder with

    // Parses the string form above; an unreadable size is an error (nullopt).
    static std::optional<Sprite> Parse(std::string_view text);
    // Parse, or no sprite (logged) when the text is unreadable.
    static Sprite Named(std::string_view text);

    bool empty() const { return name.empty(); }
    explicit operator bool() const { return !empty(); }
    Vector2 size() const { return rect.size(); }
    // The picture the sprite comes from (its name) and that picture's pixel size.
    const std::string& texture() const { return name; }
    Vector2 textureSize() const { return {rect.xMax(), rect.yMax()}; }
    // True when the name is a file under assets/ rather than a placeholder.
    bool isPicture() const;

    bool operator==(const Sprite& o) const {
        return name == o.name && rect == o.rect && pivot == o.pivot && border == o.border &&
               pixelsPerUnit == o.pixelsPerUnit && placeholderColor == o.placeholderColor;
    }
};

// The pixel size of a PNG under assets/, or nullopt when absent or not a PNG.
std::optional<Vector2> PicturePixelSize(std::string_view assetPath);

template <>
struct FieldCodec<Sprite> {
    static void Read(Sprite& f, const SceneValue& v, LoadContext& ctx);
    static void Remap(Sprite&, const CloneMap&) {}
};

}  // namespace engine
