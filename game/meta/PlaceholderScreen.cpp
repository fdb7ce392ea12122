/*
 * Gives a scene a translated title and one button whose effect depends on mode. Start binds the
 * button and fills in the title; Continue then hands over to the scene router once, after which
 * left_ blocks it for the rest of the object's life.
 */
#include "game/meta/PlaceholderScreen.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/DataManager.h"
#include "game/core/SceneTransitionManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"

namespace game {

using STM = SceneTransitionManager;

void PlaceholderScreen::Describe(engine::TypeBuilder<PlaceholderScreen>& t) {
    t.Field("mode", &PlaceholderScreen::mode)
        .Field("continueButton", &PlaceholderScreen::continueButton)
        .Field("titleText", &PlaceholderScreen::titleText)
        .Field("titleKey", &PlaceholderScreen::titleKey)
        .Method("Continue", &PlaceholderScreen::Continue);
}
ENGINE_REGISTER_COMPONENT(PlaceholderScreen);

void PlaceholderScreen::Start() {
    if (engine::Button* button = continueButton.tryGet()) button->onClick.AddListener([this] { Continue(); });
    if (engine::Text* title = titleText.tryGet()) {
        // An empty key leaves the title as the scene has it.
        if (!titleKey.empty()) title->setText(Strings::Get(titleKey));
    }
}

void PlaceholderScreen::Continue() {
    // A second tap during the scene change would call the router again.
    if (left_) return;
    AudioManager::PlayButton();
    switch (mode) {
        case Mode::NextLevel:
            left_ = true;
            STM::OpenNextLevel();
            return;
        case Mode::BackHome:
            left_ = true;
            STM::OpenScene("Home");
            return;
    }
}

}  // namespace game
