#pragma once
// The geometry of a path tween: a line or curve through points, walked by distance so that
// the speed along it is even.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class TweenPath {
public:
    TweenPath() = default;
    // `points` starts with the start of the path. `resolution` is the number of samples per
    // curved segment that measure its length (at least 1). A Bezier path whose points after
    // the start do not come in threes is drawn as lines.
    TweenPath(PathType type, std::vector<Vector3> points, int resolution);

    float Length() const { return length_; }
    // The point at `percentage` (0..1) of the length.
    Vector3 PointAt(float percentage) const;
    // The unit direction of travel at `percentage`.
    Vector3 DirectionAt(float percentage) const;
    Vector3 Start() const { return points_.empty() ? Vector3{} : points_.front(); }
    Vector3 End() const { return points_.empty() ? Vector3{} : points_.back(); }

private:
    int Segments() const;
    Vector3 Evaluate(double u) const;  // u: segment index plus the fraction within it
    double ParamAt(float percentage) const;

    PathType type_ = PathType::Linear;
    std::vector<Vector3> points_;
    std::vector<double> params_;   // sample parameters
    std::vector<double> lengths_;  // length from the start to each sample
    float length_ = 0;
};

}  // namespace engine
