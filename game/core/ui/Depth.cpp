#include "game/core/ui/Depth.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Depth);

}  // namespace game
