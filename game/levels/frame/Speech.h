#pragma once
// Liora saying a line: she talks while the text plays and stops when it has played.
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "game/core/text/AnimatingText.h"

namespace game::levels {

// Ends when the text has played; never, like the text's own play, when the text goes first.
engine::Task<> Say(engine::Ref<AnimatingText> text);

}  // namespace game::levels
