#pragma once
// The properties a clip's curves can drive, by name. The engine registers the transform ones
// and "active"; other parts add theirs (a UI graphic registers "color.a") without the
// animation code knowing their types.
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

struct AnimatedProperty {
    std::string name;
    // How many values a key holds (a position takes [x, y] or [x, y, z]).
    int minComponents = 1;
    int maxComponents = 1;
    // On/off values: evaluated as steps and never blended.
    bool discrete = false;
    // Writes the first `count` components of `value` to `target`.
    std::function<void(GameObject& target, const Vector3& value, int count)> set;

    // Replaces a property of the same name.
    static void Register(AnimatedProperty property);
    // Null when nothing registered the name. Pointers stay valid for the whole run.
    static const AnimatedProperty* Find(std::string_view name);
};

}  // namespace engine
