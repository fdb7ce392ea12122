/*
 * Turns its whole object on and off through ShowButton and HideButton, with shown_ remembering the
 * latest request until Start runs. A tap locks the button, dims it, unlocks the scene's pet and
 * wins the level directly, without waiting for the solution.
 */
#include "game/flow/hints/SkipSolutionButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "game/flow/level/LevelBase.h"
#include "game/flow/level/SceneComponents.h"
#include "game/meta/PetUnlocks.h"

namespace game {

void SkipSolutionButton::Describe(engine::TypeBuilder<SkipSolutionButton>& t) {
    t.Field("skipSolutionButton", &SkipSolutionButton::skipSolutionButton)
        .Field("skipSolutionImage", &SkipSolutionButton::skipSolutionImage)
        .Field("skipSolutionText", &SkipSolutionButton::skipSolutionText)
        .Method("ShowButton", &SkipSolutionButton::ShowButton)
        .Method("HideButton", &SkipSolutionButton::HideButton)
        .Method("OnClick", &SkipSolutionButton::OnClick);
}
ENGINE_REGISTER_COMPONENT(SkipSolutionButton);

void SkipSolutionButton::Start() {
    if (skipSolutionButton) skipSolutionButton->onClick.AddListener([self = engine::Ref<SkipSolutionButton>(this)] {
        if (self) self->OnClick();
    });
    if (!shown_) HideButton();
}

void SkipSolutionButton::ShowButton() {
    // Set before the activation, so that a Start following from it finds the request and leaves
    // the button visible.
    shown_ = true;
    gameObject()->SetActive(true);
}

void SkipSolutionButton::HideButton() {
    shown_ = false;
    gameObject()->SetActive(false);
}

void SkipSolutionButton::OnClick() {
    // The lock is not lifted here again, so one tap leads to one win.
    if (skipSolutionButton) skipSolutionButton->interactable = false;
    if (skipSolutionText) engine::DOFade(skipSolutionText, 0.6f, 0.2f);
    if (skipSolutionImage) engine::DOFade(skipSolutionImage, 0.6f, 0.2f);
    PetUnlocks::TryUnlockForActiveScene();
    // Looks only in the button's own scene; if that has no level, the tap just dims the button.
    if (LevelBase* level = SceneComponents::First<LevelBase>(SceneComponents::SceneOf(*this))) level->Win(nullptr);
}

}  // namespace game
