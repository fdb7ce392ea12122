/*
 * Evaluates a keyframed curve at a given time by binary search for the two keys around it.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

Vector3 AnimationCurve::Evaluate(float time, bool stepped) const {
    if (keys_.empty()) return {};
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    // The checks above keep after off both ends. Keys (0, 0) and (1.5, 200) at 0.75 give 100.
    const Keyframe& b = *after;
    const Keyframe& a = *(after - 1);
    if (stepped || b.time <= a.time) return a.value;
    return Vector3::LerpUnclamped(a.value, b.value, (time - a.time) / (b.time - a.time));
}

}  // namespace engine
