#pragma once
// Tween building blocks: a one-hop jump of a UI element and an awaitable end of any tween.
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace game {

class TweenHelpers {
public:
    // One sequence targeted at the element, with the library's default ease for sequences
    // (linear): x goes linearly to endValue.x over `duration` while y rises by `jumpHeight`
    // (out-quad) in the first half and comes down to endValue.y (in-quad) in the second. Each
    // part writes only its axis. A missing element throws MissingReferenceError.
    static engine::Sequence JumpAnchorPos2(const engine::Ref<engine::RectTransform>& target, engine::Vector2 endValue,
                                           float jumpHeight, float duration);

    // Completes when the tween completes (its own completion callbacks run as before). A tween
    // killed before its end, one whose target dies, or an empty handle never completes the
    // task, and what awaits it is freed.
    static engine::Task<> WaitAsync(engine::Tween target);
};

}  // namespace game
