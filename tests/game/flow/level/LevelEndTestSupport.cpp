/*
 * Registers the three scripted levels as components, so scene text can name them.
 */
#include "LevelEndTestSupport.h"

namespace test {
ENGINE_REGISTER_COMPONENT(ScriptedLevel);
ENGINE_REGISTER_COMPONENT(ScriptedStepsLevel);
ENGINE_REGISTER_COMPONENT(PlainLevel);
}  // namespace test
