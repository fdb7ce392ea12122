#pragma once
// The friends' hop-walk: the character rocks from side to side while its body picture (its
// first child) hops, and it slides linearly to `position`. On arrival the rocking stops where
// it is; the hopping goes on until the scene ends. `direction` is the caller's sign of the
// first lean, flipped before each walk, so successive walks lean first to opposite sides.
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace game::levels {

engine::Task<bool> HopWalk(engine::Ref<engine::Transform> character, engine::Vector3 position, float duration,
                           float& direction);

}  // namespace game::levels
