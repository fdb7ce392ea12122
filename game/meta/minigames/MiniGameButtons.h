#pragma once
// The mini-games' inviting play button: squash, jump on the spot, squash back, rest 3 s, again.
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

namespace game {

struct MiniGameButtons {
    // Endless; the jump is 5 % of a quarter of the screen's height in the parent's units.
    static engine::Sequence Bounce(engine::Transform* t);
};

}  // namespace game
