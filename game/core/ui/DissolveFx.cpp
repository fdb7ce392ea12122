/*
 * Registers the DissolveFx component; no other behaviour is defined here.
 */
#include "game/core/ui/DissolveFx.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DissolveFx);

}  // namespace game
