// Two markers of the debug set-up that carry no behaviour: a device set as a test device and
// the debug button's indicator.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class SetDeviceAsTestDevice : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SetDeviceAsTestDevice>&) {}
};
ENGINE_REGISTER_COMPONENT(SetDeviceAsTestDevice);

class DebugButtonIndicator : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<DebugButtonIndicator>&) {}
};
ENGINE_REGISTER_COMPONENT(DebugButtonIndicator);

}  // namespace game
