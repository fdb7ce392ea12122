/*
 * Files each callback in the entries before running the hook, so a hook that throws still leaves
 * its record.
 */
#include "PhysicsProbe.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace physics_test {

ENGINE_REGISTER_COMPONENT(PhysicsProbe);

void PhysicsProbe::Add(const std::string& kind, engine::Collider2D* other) {
    entries.push_back({kind, other->name(), engine::Time::fixedTime()});
    if (hook) hook(kind, other);
}

}  // namespace physics_test
