/*
 * Turns a button press into a move to the AllLevels scene, clearing the level kind flags before
 * the scene change.
 */
#include "game/meta/Gameplay_LevelsButton.h"

#include "game/core/SceneNavigator.h"
#include "game/core/audio/AudioManager.h"
#include "game/meta/LevelStart.h"

namespace game {

void Gameplay_LevelsButton::Describe(engine::TypeBuilder<Gameplay_LevelsButton>& t) { t.Field("button", &Gameplay_LevelsButton::button); }
ENGINE_REGISTER_COMPONENT(Gameplay_LevelsButton);

void Gameplay_LevelsButton::Start() {
    // The listener holds a checked reference instead of a bare this, so a press that arrives after
    // the component is destroyed does nothing.
    engine::Ref<Gameplay_LevelsButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnTap();
    });
}

void Gameplay_LevelsButton::OnTap() {
    AudioManager::PlayClick();
    LevelStart::ClearLevelKindFlags();
    SceneNavigator::Get().OpenScene("AllLevels");
}

}  // namespace game
