/*
 * Tracks the pointer over a control and fades the target graphic's tint to match the resulting
 * state. The pointer handlers only set flags; Update works out the state from them and moves the
 * tint along. OnEnable applies the tint at once, while OnDisable clears the flags and restores the
 * normal tint. A subclass that overrides one of these methods has to call the base version to keep
 * this going.
 */
#include "engine/ui/Selectable.h"

#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"

namespace engine {

void ColorBlock::Describe(TypeBuilder<ColorBlock>& t) {
    t.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

bool Selectable::IsInteractable() const { return interactable && groups_.AllowsInteraction(gameObject()); }

// The order decides: refused interaction outranks the pointer flags, and a press counts only while
// the pointer is inside. Sliding off a held control gives Normal, and sliding back gives Pressed
// again.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TintFor(SelectionState state) const {
    Color c = colors.normalColor;
    switch (state) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    float m = colors.colorMultiplier;
    // Alpha is scaled too: a multiplier of 0.5 turns the default disabled alpha of 0.5 into 0.25.
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::ApplyTint(bool instant) {
    Graphic* g = targetGraphic.tryGet();
    if (!g || transition != Transition::ColorTint) return;
    Color target = TintFor(currentSelectionState());
    if (instant || colors.fadeDuration <= 0) {
        // Both ends take the target, so the next Update finds nothing new and starts no fade.
        fadeFrom_ = fadeTo_ = target;
        fadeElapsed_ = colors.fadeDuration;
        g->setRendererColor(target);
        tintApplied_ = true;
        return;
    }
    if (!(target == fadeTo_)) {
        // Starts from the colour now showing, so a state change in the middle of a fade causes no
        // jump.
        fadeFrom_ = g->rendererColor();
        fadeTo_ = target;
        fadeElapsed_ = 0;
    }
    // fadeDuration is above zero here, as the branch above took the rest. After 0.05 of 0.1
    // seconds the tint is halfway.
    fadeElapsed_ += Time::unscaledDeltaTime();
    g->setRendererColor(Color::Lerp(fadeFrom_, fadeTo_, fadeElapsed_ / colors.fadeDuration));
    tintApplied_ = true;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button == InputButton::Left) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button == InputButton::Left) pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }

void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(true); }

void Selectable::OnDisable() {
    // Keeps an old hover or press from showing when the control is enabled again.
    pointerInside_ = pointerDown_ = false;
    // A graphic that this control has not tinted keeps its renderer colour.
    if (tintApplied_)
        if (Graphic* g = targetGraphic.tryGet()) g->setRendererColor(TintFor(SelectionState::Normal));
}

void Selectable::Update() { ApplyTint(false); }

void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic);
}

}  // namespace engine
