/*
 * Builds lists of offsets for shakes and punches and plays them back. The static builders make a
 * list that starts and ends at zero, Startup stores the starting value, and Apply adds to it the
 * offset for the current progress, blending between neighbours.
 */
#include "engine/tween/detail/ShapeTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace engine::detail {
namespace {

// At least 2 steps leave one swing between the zeros at both ends. Vibrato 10 over 0.5 s gives 5
// steps, so 6 offsets.
int Steps(float duration, int vibrato) { return std::max(2, static_cast<int>(std::lround(vibrato * duration))); }

}  // namespace

std::vector<Vector3> ShapeTweener::ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    int steps = Steps(duration, vibrato);
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> out{Vector3{}};
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < steps; ++i) {
        float fade = fadeOut ? 1.0f - static_cast<float>(i - 1) / steps : 1.0f;
        // With randomness 0 the shake keeps to one line, back and forth.
        if (i > 1) angle = angle - 180 + Random::Range(-randomness, randomness);
        float rad = angle * Mathf::Deg2Rad;
        float z = strength.z != 0 ? Random::Range(-1.0f, 1.0f) : 0.0f;
        out.push_back(Vector3::Scale(Vector3{std::cos(rad), std::sin(rad), z}, strength) * fade);
    }
    out.push_back(Vector3{});
    return out;
}

std::vector<Vector3> ShapeTweener::PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity) {
    int steps = Steps(duration, vibrato);
    elasticity = Mathf::Clamp01(elasticity);
    std::vector<Vector3> out{Vector3{}};
    // With 5 steps, punch 10 and elasticity 0.5, the swings are 10, -4, 6 and -2.
    for (int i = 1; i < steps; ++i) {
        float fade = 1.0f - static_cast<float>(i - 1) / steps;
        float swing = i % 2 == 1 ? 1.0f : -elasticity;
        out.push_back(punch * (swing * fade));
    }
    out.push_back(Vector3{});
    return out;
}

void ShapeTweener::Apply(float eased, int) {
    if (offsets.size() < 2) return;
    float x = Mathf::Clamp01(eased) * static_cast<float>(offsets.size() - 1);
    // Capped so that i + 1 stays in the list at progress 1. Six offsets at 0.5 give x = 2.5,
    // halfway from offset 2 to offset 3.
    size_t i = std::min(static_cast<size_t>(x), offsets.size() - 2);
    Vector3 p = origin_ + Vector3::LerpUnclamped(offsets[i], offsets[i + 1], x - static_cast<float>(i));
    if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
    setter(p);
}

void ShapeTweener::Release() {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
}

}  // namespace engine::detail
