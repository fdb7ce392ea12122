/*
 * Takes a canvas place in Start and writes its world position back in LateUpdate or whenever
 * ResetPosition is called.
 */
#include "game/core/ui/StableObject.h"

#include "engine/core/Transform.h"

namespace game {

void StableObject::Describe(engine::TypeBuilder<StableObject>& t) {
    t.Method("ResetPosition", &StableObject::ResetPosition);
}
ENGINE_REGISTER_COMPONENT(StableObject);

void StableObject::Start() { pos = CanvasPlace::Of(transform()); }

void StableObject::LateUpdate() { ResetPosition(); }

void StableObject::ResetPosition() {
    engine::Vector3 world = pos.World();
    // Depth is not kept: the object goes back at world z 0.
    world.z = 0;
    transform()->setPosition(world);
}

}  // namespace game
