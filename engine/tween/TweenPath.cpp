/*
 * Turns a share of a path's length into a point or a direction. The constructor measures the path
 * once into two parallel tables, parameters and running lengths. PointAt and DirectionAt look a
 * length up in them through ParamAt and hand the parameter found to Evaluate, which works out the
 * position.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the curve between them.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 Bezier(Vector3 p0, Vector3 c1, Vector3 c2, Vector3 p1, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t);
}

}  // namespace

TweenPath::TweenPath(PathType type, std::vector<Vector3> points, int resolution) : type_(type), points_(std::move(points)) {
    // Bezier segments share their end points, so 7 points make two segments, while 6 fall back to
    // lines. This comes before Segments and Evaluate are called, as both read type_.
    if (type_ == PathType::CubicBezier && (points_.size() < 4 || (points_.size() - 1) % 3 != 0)) type_ = PathType::Linear;
    resolution = std::max(1, resolution);
    int segments = Segments();
    int perSegment = type_ == PathType::Linear ? 1 : resolution;
    params_.push_back(0);
    lengths_.push_back(0);
    Vector3 prev = Evaluate(0);
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= perSegment; ++k) {
            double u = s + static_cast<double>(k) / perSegment;
            Vector3 p = Evaluate(u);
            params_.push_back(u);
            lengths_.push_back(lengths_.back() + Vector3::Distance(prev, p));
            prev = p;
        }
    }
    length_ = static_cast<float>(lengths_.back());
}

int TweenPath::Segments() const {
    if (points_.size() < 2) return 0;
    if (type_ == PathType::CubicBezier) return static_cast<int>((points_.size() - 1) / 3);
    return static_cast<int>(points_.size()) - 1;
}

Vector3 TweenPath::Evaluate(double u) const {
    int segments = Segments();
    if (segments == 0) return Start();
    // The end parameter belongs to the last segment: with two segments, u = 2 gives s = 1 and t =
    // 1.
    int s = std::clamp(static_cast<int>(std::floor(u)), 0, segments - 1);
    float t = static_cast<float>(std::clamp(u - s, 0.0, 1.0));
    const auto& p = points_;
    switch (type_) {
        case PathType::Linear: return Vector3::LerpUnclamped(p[s], p[s + 1], t);
        case PathType::CatmullRom: {
            int n = static_cast<int>(p.size());
            // The ends continue their first and last segments.
            Vector3 before = s > 0 ? p[s - 1] : p[0] * 2.0f - p[1];
            Vector3 after = s + 2 < n ? p[s + 2] : p[n - 1] * 2.0f - p[n - 2];
            return CatmullRom(before, p[s], p[s + 1], after, t);
        }
        case PathType::CubicBezier: {
            size_t i = static_cast<size_t>(s) * 3;
            return Bezier(p[i], p[i + 1], p[i + 2], p[i + 3], t);
        }
    }
    return Start();
}

double TweenPath::ParamAt(float percentage) const {
    if (lengths_.size() < 2 || length_ <= 0) return 0;
    double d = Mathf::Clamp01(percentage) * static_cast<double>(length_);
    // Finds the first sample at or past d and interpolates from the one before. With lengths 0, 1,
    // 4 and a percentage of 0.5, d = 2 lies a third into the second span, so parameters 1 and 2
    // give about 1.33.
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), d);
    if (it == lengths_.begin()) return params_.front();
    // length_ is rounded to float, so d can come out slightly past the last sample.
    if (it == lengths_.end()) return params_.back();
    size_t i = static_cast<size_t>(it - lengths_.begin());
    double span = lengths_[i] - lengths_[i - 1];
    double f = span > 0 ? (d - lengths_[i - 1]) / span : 0;
    return params_[i - 1] + (params_[i] - params_[i - 1]) * f;
}

Vector3 TweenPath::PointAt(float percentage) const {
    // Gives the exact last point, also when an ease overshoots 1.
    if (percentage >= 1) return End();
    return Evaluate(ParamAt(percentage));
}

Vector3 TweenPath::DirectionAt(float percentage) const {
    constexpr float step = 0.001f;
    float a = Mathf::Clamp01(percentage), b = a + step;
    // At the end the interval moves back instead of shrinking: 1 is measured from 0.999 to 1.
    if (b > 1) {
        b = 1;
        a = 1 - step;
    }
    Vector3 d = Evaluate(ParamAt(b)) - Evaluate(ParamAt(a));
    return d.normalized();
}

}  // namespace engine
