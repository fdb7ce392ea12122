/*
 * Turns pointer notifications into button events, raising the plain event before the one that
 * carries the pointer data.
 */
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

void ButtonExtended::OnPointerDown(engine::PointerEventData& eventData) {
    // Checked only on entry: a listener that clears interactable does not stop the rest of this
    // press.
    if (!interactable) return;
    onPress.Invoke();
    onPressExtended.Invoke(eventData);
    pressing_ = true;
}

void ButtonExtended::OnPointerUp(engine::PointerEventData& eventData) {
    if (!interactable) return;
    onRelease.Invoke();
    onReleaseExtended.Invoke(eventData);
    pressing_ = false;
}

void ButtonExtended::OnPointerEnter(engine::PointerEventData&) {
    if (interactable) onEnter.Invoke();
}

void ButtonExtended::OnPointerExit(engine::PointerEventData&) {
    if (interactable) onExit.Invoke();
}

void ButtonExtended::Describe(engine::TypeBuilder<ButtonExtended>& t) {
    t.Field("interactable", &ButtonExtended::interactable);
}

ENGINE_REGISTER_COMPONENT(ButtonExtended);

}  // namespace game
