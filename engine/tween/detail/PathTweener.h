#pragma once
// A tween of a position along a path through points, optionally turning the object to face
// its way.
#include <functional>
#include <vector>

#include "engine/tween/TweenPath.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class PathTweener final : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    // Sets the z rotation in degrees, for orienting along the path; may be empty.
    std::function<void(float)> orient;
    std::vector<Vector3> waypoints;  // after the start; offsets when relative
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Full3D;
    int resolution = 10;
    bool orientToPath = false;
    float lookAhead = 0;

    const TweenPath& path() const { return path_; }
    void Release() override;

protected:
    void Startup() override;
    void Apply(float eased, int increments) override;
    double Distance() const override { return path_.Length(); }

private:
    TweenPath path_;
    Vector3 origin_;
};

}  // namespace engine::detail
