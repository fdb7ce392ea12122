/*
 * A plain colour value of four floats, with constants, blending and a text parser that is defined
 * in Color.cpp. Components are nominally 0 to 1, but nothing here clamps them.
 */
#pragma once
#include <optional>
#include <string_view>

#include "engine/math/Mathf.h"

namespace engine {

struct Color {
    // A default Color is opaque black, not transparent; use clear() for that.
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // t is limited to 0..1, so the result never runs past either colour. Alpha is blended like the
    // other components.
    static Color Lerp(Color x, Color y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Replaces alpha rather than multiplying it, and leaves this colour unchanged.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Compares all four floats exactly, unlike the tolerant equality of the vectors.
    constexpr bool operator==(const Color& o) const = default;

    // "red", "#rrggbb", "#rrggbbaa" and the CSS colour names the scenes use.
    static std::optional<Color> Parse(std::string_view text);
};

}  // namespace engine
