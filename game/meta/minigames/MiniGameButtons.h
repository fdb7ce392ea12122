#pragma once
// The mini-games' inviting play button: squash, jump on the spot, squash back, rest 3 s, again.
#include "engine/core/Transform.h"
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"

namespace game {

struct MiniGameButtons {
    // Endless; the jump is 5 % of a quarter of the screen's height in the parent's units.
    static engine::Sequence Bounce(engine::Transform* t);
    // A pick button pops in: usable, shown from nothing, grown to `size` after a quarter second.
    static void PopIn(engine::Button* button, float size);
    // The indices 0 .. count-1 in a random order: the order the pick buttons pop in.
    static std::vector<int> ShuffledOrder(size_t count);
};

}  // namespace game
