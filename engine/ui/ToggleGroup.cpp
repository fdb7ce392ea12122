/*
 * Keeps the list of member toggles and turns the others off when one comes on. It writes isOn_
 * directly instead of calling Toggle::Set, so the rule that keeps the last toggle on does not
 * interfere and no further group notification starts.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& t : toggles_)
        if (t == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return t == toggle || t == nullptr; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Loops over a copy, because a listener may register or unregister toggles and so change
    // toggles_ meanwhile.
    auto snapshot = toggles_;
    for (auto& r : snapshot) {
        Toggle* t = r.tryGet();
        if (!t || t == toggle || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.tryGet(); t && t->isOn()) out.push_back(t);
    return out;
}

// Ignores allowSwitchOff: the group can end with none on.
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* t : ActiveToggles()) {
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

ENGINE_REGISTER_COMPONENT(ToggleGroup);

}  // namespace engine
