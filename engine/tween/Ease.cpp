/*
 * Turns a linear progress into an eased one with closed-form curves and keeps no state.
 * EvaluateEase clamps its input and picks the formula; short curves sit in the switch, while the
 * elastic, bounce and two-sided ones go to the local helpers. Two-sided curves squeeze an "in"
 * half into 0..0.5 and an "out" half into 0.5..1, so both halves must give 0.5 at the middle.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = Mathf::PI / 2;
constexpr float kTwoPi = Mathf::PI * 2;

// Four parabolas of the same steepness, each shifted so that neighbours meet at 1. With n = d * d,
// the first reaches 1 at t = 1/d; there the second gives 0.25 + 0.75 = 1 as well. Changing n or d
// alone opens gaps between the pieces.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitude below 1 cannot reach the ends; the curve then uses 1 and a quarter period shift.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is raised in the caller too, as asin needs 1 / amplitude to be at most 1. The
    // shift makes the sine term equal -1 at the anchored end, so OutElastic starts at -1 + 1 = 0.
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / kTwoPi * std::asin(1 / amplitude);
}

float InElastic(float t, float a, float p) {
    // The exact ends are returned early because the decay alone leaves a rest: 2^-10 is about
    // 0.001, not 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p <= 0) p = 0.3f;
    float s = ElasticShift(a, p);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p <= 0) p = 0.3f;
    float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p <= 0) p = 0.45f;
    float s = ElasticShift(a, p);
    // Progress becomes -1..1, with the halves meeting at 0, where both formulas give 0.5.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
}

float InOutBack(float t, float s) {
    s *= 1.525f;
    t *= 2;
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

// With power 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875, mirror images about the middle.
float InOutPow(float t, float power) {
    if (t < 0.5f) return 0.5f * std::pow(2 * t, power);
    return 1 - 0.5f * std::pow(2 - 2 * t, power);
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    // The circular curves rely on this clamp: beyond 1, InCirc would take the root of a negative
    // number.
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return std::pow(t, 4.0f);
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return std::pow(t, 5.0f);
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            t *= 2;
            if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
            t -= 2;
            return 0.5f * (std::sqrt(1 - t * t) + 1);
        case Ease::InElastic: return InElastic(t, overshoot, period);
        case Ease::OutElastic: return OutElastic(t, overshoot, period);
        case Ease::InOutElastic: return InOutElastic(t, overshoot, period);
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((overshoot + 1) * u + overshoot) + 1;
        }
        case Ease::InOutBack: return InOutBack(t, overshoot);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        // Each half runs a full bounce at double speed: t = 0.25 gives (1 - OutBounce(0.5)) / 2,
        // about 0.117.
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) * 0.5f : OutBounce(2 * t - 1) * 0.5f + 0.5f;
    }
    // A value outside the enum falls through to linear progress.
    return t;
}

}  // namespace engine
