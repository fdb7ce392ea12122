#pragma once
// Keeps its UI rectangle at the pixel size of the texture that holds its image's sprite.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class SetExactSizeForBuild : public engine::Behaviour {
public:
    void Update() override;

    static void Describe(engine::TypeBuilder<SetExactSizeForBuild>&) {}
};

}  // namespace game
