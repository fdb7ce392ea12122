#pragma once
// The levels' tap anywhere: the first pointer (the first touch, or the left mouse button) went
// down in this frame.
#include "engine/input/Input.h"

namespace game::levels {

inline bool FirstPointerWentDown() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

}  // namespace game::levels
