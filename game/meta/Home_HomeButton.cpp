/*
 * On a tap, leaves the action run, clears the level-kind flags and opens Home, with no ad check on
 * the way.
 */
#include "game/meta/Home_HomeButton.h"

#include "game/core/DataManager.h"
#include "game/core/SceneNavigator.h"
#include "game/core/audio/AudioManager.h"
#include "game/meta/LevelStart.h"

namespace game {

void Home_HomeButton::Describe(engine::TypeBuilder<Home_HomeButton>& t) { t.Field("button", &Home_HomeButton::button); }
ENGINE_REGISTER_COMPONENT(Home_HomeButton);

void Home_HomeButton::Start() {
    engine::Ref<Home_HomeButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnTap();
    });
}

void Home_HomeButton::OnTap() {
    // Both resets come before OpenScene, so the change of scene starts with no mode left from an
    // earlier level.
    DataManager::playingActionLevels = false;
    LevelStart::ClearLevelKindFlags();
    AudioManager::PlayClick();
    SceneNavigator::Get().OpenScene("Home");
}

}  // namespace game
