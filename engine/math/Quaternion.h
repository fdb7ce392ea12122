/*
 * Builds rotations from an axis or Euler angles, chains them, applies them to vectors, reads the
 * angles back and interpolates between them. The formulas assume unit length, which the
 * four-number constructor does not enforce, so callers passing raw components must supply a unit
 * quaternion.
 */
#pragma once
#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

// Rotations. Euler angles are in degrees, applied z, then x, then y (the order the Parts'
// engine uses), so that a pure z rotation reads back as (0, 0, z).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // The axis may have any length, as it is normalised first. The half angle is used because a
    // quaternion acts twice when it rotates: 90 degrees about z gives (0, 0, 0.707, 0.707).
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        axis = axis.normalized();
        float h = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
    }

    static Quaternion Euler(float ex, float ey, float ez) {
        // The rightmost factor acts first, so this order is what makes z apply before x and x
        // before y.
        return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    // Euler angles in degrees in [0, 360).
    Vector3 eulerAngles() const {
        // Inverse of Y * X * Z.
        float sinx = 2.0f * (w * x - y * z);
        // Rounding can push the sine slightly past 1, where asin would return NaN.
        sinx = Mathf::Clamp(sinx, -1.0f, 1.0f);
        float ax, ay, az;
        // With x within about 0.26 degrees of ±90, the y and z turns share one axis and cannot be
        // told apart. The whole turn is then given to y, and z reads as 0.
        if (std::fabs(sinx) > 0.99999f) {
            ax = std::copysign(90.0f, sinx);
            ay = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg * -1.0f;
            az = 0.0f;
        } else {
            ax = std::asin(sinx) * Mathf::Rad2Deg;
            ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
            az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
        }
        auto wrap = [](float a) {
            float r = std::fmod(a, 360.0f);
            if (r < 0) r += 360.0f;
            // Adding 360 to a tiny negative can round to 360 itself, which is outside the range,
            // so values this close to a full turn read as 0.
            if (r >= 359.9999f) r = 0.0f;
            return r;
        };
        return {wrap(ax), wrap(ay), wrap(az)};
    }

    // The product applies q first and this rotation second; swapping the operands generally gives
    // another rotation.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y,
                w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x,
                w * q.w - x * q.x - y * q.y - z * q.z};
    }

    // Uses t = 2 (q.xyz × v) and v' = v + w t + q.xyz × t, which is cheaper than two quaternion
    // products and holds only at unit length.
    constexpr Vector3 operator*(Vector3 v) const {
        // v' = q v q*
        float tx = 2.0f * (y * v.z - z * v.y);
        float ty = 2.0f * (z * v.x - x * v.z);
        float tz = 2.0f * (x * v.y - y * v.x);
        return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz), v.z + w * tz + (x * ty - y * tx)};
    }

    // This is the conjugate, which equals the inverse at unit length.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b) {
        // q and -q are the same rotation, hence the absolute value. The cap keeps acos in its
        // domain.
        float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
        // Differences below roughly 0.16 degrees are reported as exactly 0.
        return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // The dot product keeps its sign here, so q and -q compare unequal although Angle between them
    // is 0.
    bool operator==(Quaternion o) const { return Dot(*this, o) > 0.999999f; }
};

inline Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // A negative dot means b lies on the far side; negating it keeps the same rotation and makes
    // the path the shorter one.
    if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    // For nearly equal rotations sin(th) approaches 0 and the division below would lose precision,
    // so a straight blend is taken and scaled back to unit length.
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        float m = std::sqrt(Dot(r, r));
        return {r.x / m, r.y / m, r.z / m, r.w / m};
    }
    float th = std::acos(d), s = std::sin(th);
    // From identity to 90 degrees about z with t = 0.5, th is 45 degrees and both weights are
    // about 0.541, which yields the 45 degree rotation.
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

}  // namespace engine
