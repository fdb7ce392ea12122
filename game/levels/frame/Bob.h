#pragma once
// The little hop that shows a thing has just appeared or been used: up by `height` (relative,
// world units) and back down, in `seconds` each way.
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game::levels {

inline engine::Tween Bob(engine::Transform* t, float height = 20, float seconds = 0.5f) {
    return engine::DOMoveY(t, height, seconds).SetRelative().SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace game::levels
