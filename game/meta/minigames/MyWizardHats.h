#pragma once
// Binds the wizard hats' events to the game when the screen is created.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/meta/minigames/WizardHats.h"

namespace game {

class MyWizardHats : public engine::Behaviour {
public:
    engine::Ref<WizardHats> wizardHats;

    void Awake() override;
    static void Describe(engine::TypeBuilder<MyWizardHats>& t);
};

}  // namespace game
