#pragma once
// The friends' hop-walk: the character rocks from side to side while its body picture (its
// first child) hops, and it slides linearly to `position`. On arrival the rocking stops where
// it is; the hopping goes on until the scene ends. `direction` is the caller's sign of the
// first lean, flipped before each walk, so successive walks lean first to opposite sides.
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace game::levels {

// How a walk hops: the time of one hop (drawn once a walk) and how high above its rest height
// the body goes (drawn once a walk), each a range.
struct HopStyle {
    float minHopTime = 0.4f, maxHopTime = 0.6f;
    float minHeight = 30, maxHeight = 50;
};

engine::Task<bool> HopWalk(engine::Ref<engine::Transform> character, engine::Vector3 position, float duration,
                           float& direction, HopStyle style = {});

}  // namespace game::levels
