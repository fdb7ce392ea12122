/*
 * Moves a position along a TweenPath and can turn the object to face its travel. Startup reads the
 * start value and builds the path, so it must run before Apply.
 */
#include "engine/tween/detail/PathTweener.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::detail {

void PathTweener::Startup() {
    origin_ = getter();
    std::vector<Vector3> points{origin_};
    // Relative waypoints all count from the origin, not from each other: from x = 1, offsets 2 and
    // 3 give x = 3 and 4.
    for (Vector3 w : waypoints) points.push_back(relative ? origin_ + w : w);
    path_ = TweenPath(type, std::move(points), resolution);
}

void PathTweener::Apply(float eased, int increments) {
    Vector3 p = path_.PointAt(eased);
    // Two increments on a path from x = 0 to x = 5 shift the point by 10.
    if (increments) p += (path_.End() - path_.Start()) * static_cast<float>(increments);
    const bool planar = mode == PathMode::TopDown2D || mode == PathMode::Sidescroller2D;
    if (planar) p.z = origin_.z;
    if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
    setter(p);
    if (!orientToPath || !orient) return;
    Vector3 dir = lookAhead > 0 ? path_.PointAt(Mathf::Clamp01(eased + lookAhead)) - path_.PointAt(eased)
                                : path_.DirectionAt(eased);
    // Without movement in the xy plane there is no angle to take, so the last orientation stays.
    if (dir.x * dir.x + dir.y * dir.y < 1e-12f) return;
    float angle = std::atan2(dir.y, dir.x) * Mathf::Rad2Deg;
    // Top-down objects face up; the others face right.
    orient(mode == PathMode::TopDown2D ? angle - 90 : angle);
}

void PathTweener::Release() {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
    orient = nullptr;
}

}  // namespace engine::detail
