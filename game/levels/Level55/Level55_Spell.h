#pragma once
// A spell of level 55: once it has left every camera's view it is gone for good.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class Level55_Spell : public engine::Behaviour {
public:
    void OnBecameInvisible() override;
    static void Describe(engine::TypeBuilder<Level55_Spell>& t);
};

}  // namespace game
