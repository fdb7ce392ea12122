#include "app/Player.h"

#include "engine/input/InputDriver.h"
#include "game/core/loader/Intro.h"

namespace app {

bool Player::CanTap(const engine::GameObject* target) {
    if (!target || !target->activeInHierarchy()) return false;
    for (const engine::Transform* t = target->transform(); t; t = t->parent()) {
        engine::Vector3 s = t->localScale();
        if (s.x < 0.99f || s.y < 0.99f) return false;
    }
    return true;
}

bool Player::CanTap(const engine::Button* button) {
    return button && button->isActiveAndEnabled() && button->IsInteractable() && CanTap(button->gameObject());
}

void Player::Tap(const engine::GameObject* target) { engine::InputDriver().Tap(engine::InputDriver::ScreenPointOf(target)); }

bool Player::PassIntro() {
    if (engine::SceneManager::GetActiveScene().name() != "Intro") return false;
    game::Intro* intro = Find<game::Intro>();
    if (!intro || !intro->isFinished()) return false;
    game::ButtonExtended* button = intro->button.tryGet();
    if (!button || !button->interactable || !CanTap(button->gameObject())) return false;
    Tap(button->gameObject());
    return true;
}

}  // namespace app
