#pragma once
// Tween building blocks: a one-hop jump of a UI element, a text fading in character by
// character and an awaitable end of any tween.
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

class TweenHelpers {
public:
    // One sequence targeted at the element, with the library's default ease for sequences
    // (linear): x goes linearly to endValue.x over `duration` while y rises by `jumpHeight`
    // (out-quad) in the first half and comes down to endValue.y (in-quad) in the second. Each
    // part writes only its axis. A missing element throws MissingReferenceError.
    static engine::Sequence JumpAnchorPos2(const engine::Ref<engine::RectTransform>& target, engine::Vector2 endValue,
                                           float jumpHeight, float duration);

    // One sequence targeted at the label that first sets every character to the label's
    // colour, then turns each character in turn to endValue in `speed` seconds. The
    // per-character colours are released (the label takes endValue as its own colour) when
    // the last character's tween ends and again when the sequence completes. A missing label
    // throws MissingReferenceError.
    static engine::Sequence TextFadeIn(const engine::Ref<engine::Text>& target, engine::Color endValue, float speed);

    // Completes when the tween completes (its own completion callbacks run as before). A tween
    // killed before its end, one whose target dies, or an empty handle never completes the
    // task, and what awaits it is freed.
    static engine::Task<> WaitAsync(engine::Tween target);
};

}  // namespace game
