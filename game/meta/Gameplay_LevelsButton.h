#pragma once
// Opens the level map from a level screen, leaving the level kind behind.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

class Gameplay_LevelsButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

    void OnTap();

    void Start() override;
    static void Describe(engine::TypeBuilder<Gameplay_LevelsButton>& t);
};

}  // namespace game
