#pragma once
// Switches the background track to the current level's when its scene starts.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class ChangeBGmusic : public engine::Behaviour {
public:
    void Start() override;
    static void Describe(engine::TypeBuilder<ChangeBGmusic>&) {}
};

}  // namespace game
