#pragma once
// Where the scripted driver finds an object of a canvas on the screen. The UI, above the input
// layer, registers the rule; without one, or where it gives nothing, the object is seen through
// the main camera.
#include <functional>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

using CanvasScreenPoint = std::function<std::optional<Vector2>(const GameObject& target, Vector3 world)>;
CanvasScreenPoint& CanvasScreenPointRule();

}  // namespace engine
