#pragma once
// The engine system that runs the 2D physics world at every fixed step: transforms into bodies,
// the step, bodies back into transforms, then trigger and collision callbacks.
#include <memory>

#include "engine/core/EngineSystem.h"

namespace engine {

class PhysicsWorld;

class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void FixedStep() override;

    PhysicsWorld& world() { return *world_; }
    // The world of the running engine, or null without one.
    static PhysicsWorld* CurrentWorld();

private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace engine
