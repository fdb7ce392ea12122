/*
 * Keeps the pressed state and raises the matching event for each pointer notification, and
 * registers its events as fields beside interactable.
 */
#include "game/core/toolkit/ButtonTrigger.h"

namespace game {

void ButtonTrigger::OnPointerDown(engine::PointerEventData&) {
    if (!interactable) return;
    pressing_ = true;
    onPress.Invoke();
}

void ButtonTrigger::OnPointerUp(engine::PointerEventData&) {
    if (!interactable) return;
    pressing_ = false;
    onRelease.Invoke();
}

void ButtonTrigger::OnPointerEnter(engine::PointerEventData&) {
    if (interactable) onEnter.Invoke();
}

void ButtonTrigger::OnPointerExit(engine::PointerEventData&) {
    if (interactable) onExit.Invoke();
}

void ButtonTrigger::Describe(engine::TypeBuilder<ButtonTrigger>& t) {
    // onPress is a member of IButton, so its member pointer has the base class's type; naming the
    // field type explicitly lets it convert to one of ButtonTrigger.
    t.Field("interactable", &ButtonTrigger::interactable)
        .template Field<engine::SceneEvent<>>("onPress", &ButtonTrigger::onPress)
        .Field("onEnter", &ButtonTrigger::onEnter)
        .Field("onRelease", &ButtonTrigger::onRelease)
        .Field("onExit", &ButtonTrigger::onExit);
}

ENGINE_REGISTER_COMPONENT(ButtonTrigger);

}  // namespace game
