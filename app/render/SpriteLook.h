#pragma once
// How a sprite shows on its object: a picture of the picture set, a drawn shape, or a flat
// rectangle. A sprite names its look through the sprite catalogue; a sprite that is only a
// colour takes the look its object's name asks for (a "rock" shows the rock, a character's
// face its figure's face over a body of the figure's colour) and is otherwise a rounded
// panel of its colour. An icon is its picture on a disc of its colour. A mood sprite on a face is the figure's face with the mood as a badge. Looks are kept per object, checked against its name and sprite, so
// that the words of names are not split again every frame.
#include <string>
#include <unordered_map>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

namespace app::render {

struct SpriteLook {
    enum class Kind { Rect, Rounded, Circle, Gradient, Picture };
    Kind kind = Kind::Rect;
    std::string picture{};  // Picture: the emoji
    std::string badge{};    // Picture: a small emoji on its top-right corner (a mood), or none
    bool disc = false;      // Picture: drawn on a disc of the colour `top` (an icon)
    engine::Color tint = engine::Color::white();  // Picture: multiplied into its colours
    // Shapes: the fill (a gradient's top); none: the sprite's placeholder colour.
    bool ownColor = true;
    engine::Color top = engine::Color::white(), bottom = engine::Color::white();
};

class LookCache {
public:
    // The look of `sprite` on `object` (a picture file is not asked here: it draws itself).
    const SpriteLook& Of(const engine::GameObject& object, const engine::Sprite& sprite);
    // Drops what was kept (a new scene reuses addresses).
    void Clear() { looks_.clear(); }

private:
    struct Kept {
        std::string objectName, spriteName;
        SpriteLook look;
    };
    std::unordered_map<const engine::GameObject*, Kept> looks_;
};

// The look from names alone (what LookCache keeps).
SpriteLook LookFor(const engine::GameObject& object, const engine::Sprite& sprite);

}  // namespace app::render
