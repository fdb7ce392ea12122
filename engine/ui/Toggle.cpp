/*
 * Changes a switch's state and keeps its graphic, its group and its listeners in step. Clicks and
 * both setters meet in Set, which may refuse a change; otherwise it stores the state, has the
 * group turn the others off, updates the graphic and raises the event last. Enabling joins the
 * group and disabling leaves it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group.tryGet();
    // The last toggle on in a group that may not be empty stays on.
    if (!on && g && g->isActiveAndEnabled() && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    isOn_ = on;
    // isOn_ is already stored here, so listeners of the toggles being turned off see this one on.
    if (on && g && g->isActiveAndEnabled() && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.tryGet()) {
        Color c = g->rendererColor();
        g->setRendererColor(c.WithAlpha(isOn_ ? 1.0f : 0.0f));
    }
}

// A toggle that is not active only stores the group; OnEnable registers it later.
void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group.tryGet()) old->UnregisterToggle(this);
    group = newGroup;
    if (newGroup && isActiveAndEnabled()) {
        newGroup->RegisterToggle(this);
        if (isOn_) newGroup->NotifyToggleOn(this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group.tryGet()) {
        g->RegisterToggle(this);
        // Passes false, so the toggles turned off by this one being enabled raise no events.
        if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group.tryGet()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group);
}

ENGINE_REGISTER_COMPONENT(Toggle);

}  // namespace engine
