/*
 * Registers the SetExactSize component; no other behaviour is defined here.
 */
#include "game/core/ui/SetExactSize.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SetExactSize);

}  // namespace game
