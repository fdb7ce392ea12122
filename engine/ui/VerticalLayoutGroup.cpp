/*
 * Registers the vertical layout group as a component type.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup);

}  // namespace engine
