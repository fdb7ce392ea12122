/*
 * Sends a tap either to the lock notice or into the action levels. Start settles the lock once by
 * hiding the icon, and OnTap reads the icon's visibility instead of checking the level again.
 */
#include "game/meta/Home_ActionButton.h"

#include "game/core/DataManager.h"
#include "game/core/SceneNavigator.h"
#include "game/meta/LevelStart.h"
#include "game/meta/LockNotice.h"
#include "game/services/UiAnalytics.h"

namespace game {

void Home_ActionButton::Describe(engine::TypeBuilder<Home_ActionButton>& t) {
    t.Field("button", &Home_ActionButton::button)
        .Field("lockedIcon", &Home_ActionButton::lockedIcon)
        .Field("unlockActionPopup", &Home_ActionButton::unlockActionPopup);
}
ENGINE_REGISTER_COMPONENT(Home_ActionButton);

void Home_ActionButton::Start() {
    // A last reached level of 19 leaves the icon as the scene set it; 20 hides it.
    if (engine::GameObject* icon = lockedIcon.tryGet())
        if (DataManager::playerData().LastReachedLevel() > LockedUpTo) icon->SetActive(false);
    engine::Ref<Home_ActionButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnTap();
    });
}

void Home_ActionButton::OnTap() {
    // The icon is the lock: with none assigned, the button opens at any level.
    if (engine::GameObject* icon = lockedIcon.tryGet(); icon && icon->activeSelf()) {
        LockNotice::Show(*this, button, unlockActionPopup);
        return;
    }
    DataManager::playingActionLevels = true;
    LevelStart::ClearLevelKindFlags();
    UiAnalytics::ScreenOpened("action_levels");
    SceneNavigator::Get().OpenScene("ActionMain");
}

}  // namespace game
