#pragma once
// A marker that scenes carry; it does nothing.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class Depth : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<Depth>&) {}
};

}  // namespace game
