/*
 * Extends the pets button's tap: the base decision runs first, then a locked tap also switches the
 * tutorial panel off.
 */
#include "game/meta/Home_PetsButtonTutorialPanel.h"

namespace game {

void Home_PetsButtonTutorialPanel::Describe(engine::TypeBuilder<Home_PetsButtonTutorialPanel>& t) {
    t.Base<Home_PetsButton>().Field("PetsTutorialPanel", &Home_PetsButtonTutorialPanel::PetsTutorialPanel);
}
ENGINE_REGISTER_COMPONENT(Home_PetsButtonTutorialPanel);

// Reached by virtual call from the listener that the inherited Start adds.
void Home_PetsButtonTutorialPanel::DecideAction(bool isUnlocked) {
    Home_PetsButton::DecideAction(isUnlocked);
    if (!isUnlocked)
        if (engine::GameObject* panel = PetsTutorialPanel.tryGet()) panel->SetActive(false);
}

}  // namespace game
