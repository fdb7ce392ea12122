#pragma once
// The pets button that also hides its tutorial panel when the pets are still locked.
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/meta/Home_PetsButton.h"

namespace game {

class Home_PetsButtonTutorialPanel : public Home_PetsButton {
public:
    // Optional.
    engine::Ref<engine::GameObject> PetsTutorialPanel;

    void DecideAction(bool isUnlocked) override;

    static void Describe(engine::TypeBuilder<Home_PetsButtonTutorialPanel>& t);
};

}  // namespace game
