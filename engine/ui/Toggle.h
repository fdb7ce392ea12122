#pragma once
// An on/off switch: a click flips isOn (within its group's rules) and raises onValueChanged.
// Its check-mark graphic is shown (renderer alpha 1) while on and hidden (0) while off.
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    using ToggleEvent = SceneEvent<bool>;
    ToggleEvent onValueChanged;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes.
    void setIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Toggle>& t);

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
};

}  // namespace engine
