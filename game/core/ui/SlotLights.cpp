/*
 * Registers the SlotLights component; no other behaviour is defined here.
 */
#include "game/core/ui/SlotLights.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SlotLights);

}  // namespace game
