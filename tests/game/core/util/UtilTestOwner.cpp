/*
 * Registers the component once, for scene text to name it.
 */
#include "tests/game/core/util/UtilTestOwner.h"

namespace game::testing {
ENGINE_REGISTER_COMPONENT(UtilTestOwner);
}
