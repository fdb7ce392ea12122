#pragma once
// The turned level view of the mouse control mode. No such view exists yet, so screen points
// pass unchanged.
#include "engine/math/Vector2.h"

namespace game {

class PcLevelView {
public:
    // The point as seen through the current PC level view; unchanged while none is live.
    static engine::Vector2 ToLevel(engine::Vector2 screenPoint) { return screenPoint; }
};

}  // namespace game
