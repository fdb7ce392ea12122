/*
 * Registers the row layout component; its behaviour comes from the base.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup);

}  // namespace engine
