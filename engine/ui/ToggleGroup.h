#pragma once
// At most one toggle of the group is on; with allowSwitchOff false, clicking the one that is on
// leaves it on.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

    static void Describe(TypeBuilder<ToggleGroup>& t);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
