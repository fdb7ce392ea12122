/*
 * Plays a click and opens the AllLevels scene on a tap, leaving level and mode state as they are.
 */
#include "game/meta/Home_LevelsButton.h"

#include "game/core/SceneNavigator.h"
#include "game/core/audio/AudioManager.h"

namespace game {

void Home_LevelsButton::Describe(engine::TypeBuilder<Home_LevelsButton>& t) { t.Field("button", &Home_LevelsButton::button); }
ENGINE_REGISTER_COMPONENT(Home_LevelsButton);

void Home_LevelsButton::Start() {
    // Tested inside the listener, so a tap that comes after this component is gone does nothing.
    engine::Ref<Home_LevelsButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnTap();
    });
}

void Home_LevelsButton::OnTap() {
    AudioManager::PlayClick();
    SceneNavigator::Get().OpenScene("AllLevels");
}

}  // namespace game
