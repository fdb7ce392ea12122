#pragma once
// An event whose listeners receive the pointer data (position, pointer id, button) of a press
// or release.
#include "engine/ui/PointerEvents.h"
#include "engine/ui/SceneEvent.h"

namespace game {

using PointerEvent = engine::SceneEvent<const engine::PointerEventData&>;

}  // namespace game
