/*
 * Owns the physics world and advances it by the engine's fixed time step.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ENGINE_REGISTER_SYSTEM(PhysicsSystem);

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {}

// Defined where PhysicsWorld is a complete type, which unique_ptr needs to delete it.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::FixedStep() { world_->Step(Engine::Get().time().fixedDeltaTime); }

PhysicsWorld* PhysicsSystem::CurrentWorld() {
    Engine* e = Engine::Current();
    PhysicsSystem* s = e ? e->System<PhysicsSystem>() : nullptr;
    return s ? &s->world() : nullptr;
}

}  // namespace engine
