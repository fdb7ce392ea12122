/*
 * Reads the first pet's unlock state once in Start, sets the lock icon by it and hands the same
 * value to DecideAction on each tap. DecideAction is virtual, so a derived button can add to
 * either outcome.
 */
#include "game/meta/Home_PetsButton.h"

#include "game/core/SceneNavigator.h"
#include "game/core/audio/AudioManager.h"
#include "game/meta/LockNotice.h"
#include "game/meta/PetUnlocks.h"

namespace game {

void Home_PetsButton::Describe(engine::TypeBuilder<Home_PetsButton>& t) {
    t.Field("button", &Home_PetsButton::button)
        .Field("lockedIcon", &Home_PetsButton::lockedIcon)
        .Field("unlockPetsPopup", &Home_PetsButton::unlockPetsPopup);
}
ENGINE_REGISTER_COMPONENT(Home_PetsButton);

void Home_PetsButton::Start() {
    // A pet unlocked after this point changes neither the icon nor what a tap does.
    isUnlocked_ = PetUnlocks::IsUnlocked(PetUnlocks::FirstPet);
    if (engine::GameObject* icon = lockedIcon.tryGet()) icon->SetActive(!isUnlocked_);
    engine::Ref<Home_PetsButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->DecideAction(self->isUnlocked_);
    });
}

void Home_PetsButton::DecideAction(bool unlocked) {
    AudioManager::PlayClick();
    if (unlocked) SceneNavigator::Get().OpenScene("Pets");
    else LockNotice::Show(*this, button, unlockPetsPopup);
}

}  // namespace game
