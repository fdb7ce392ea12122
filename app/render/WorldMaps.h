#pragma once
// The local-to-world map of each transform drawn in one frame, each built on its parent's, so
// that a deep hierarchy is walked once per frame rather than once per point of every graphic
// (a rect transform's position depends on every rectangle above it).
#include <unordered_map>

#include "engine/core/Transform.h"

namespace app::render {

// world = origin + ex * x + ey * y + ez * z
struct WorldMap {
    engine::Vector3 origin, ex{1, 0, 0}, ey{0, 1, 0}, ez{0, 0, 1};
    engine::Vector3 Apply(engine::Vector3 p) const { return origin + ex * p.x + ey * p.y + ez * p.z; }
};

class WorldMaps {
public:
    // Forget every map: transforms may have moved since.
    void Clear() { maps_.clear(); }
    const WorldMap& Of(const engine::Transform& t);

private:
    std::unordered_map<const engine::Transform*, WorldMap> maps_;
};

}  // namespace app::render
