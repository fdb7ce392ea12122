/*
 * Builds a transform's world map by carrying its local origin and scaled axes through its parent's
 * map, recursively up to the root.
 */
#include "app/render/WorldMaps.h"

namespace app::render {

const WorldMap& WorldMaps::Of(const engine::Transform& t) {
    if (auto it = maps_.find(&t); it != maps_.end()) return it->second;
    engine::Quaternion r = t.localRotation();
    engine::Vector3 s = t.localScale();
    WorldMap local{t.localPosition(), r * engine::Vector3{s.x, 0, 0}, r * engine::Vector3{0, s.y, 0}, r * engine::Vector3{0, 0, s.z}};
    WorldMap world = local;
    if (const engine::Transform* parent = t.parent()) {
        const WorldMap& p = Of(*parent);
        world = {p.Apply(local.origin), p.ex * local.ex.x + p.ey * local.ex.y + p.ez * local.ex.z,
                 p.ex * local.ey.x + p.ey * local.ey.y + p.ez * local.ey.z, p.ex * local.ez.x + p.ey * local.ez.y + p.ez * local.ez.z};
    }
    // References handed out earlier stay valid, since unordered_map does not move its elements
    // when it grows.
    return maps_.emplace(&t, world).first->second;
}

}  // namespace app::render
