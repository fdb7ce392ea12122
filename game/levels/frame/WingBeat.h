#pragma once
// A bat's wing beat: the timer runs up to the flap time and back down to 0, turning the wings
// up to 90 degrees either way and bobbing the body 30 units for each second of the timer.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game::levels {

struct WingBeat {
    float timer = 0;
    float direction = 1;

    // One frame of `dt` seconds; missing parts are left out.
    void Step(float dt, float flapTime, const engine::Ref<engine::GameObject>& rightWing,
              const engine::Ref<engine::GameObject>& leftWing, const engine::Ref<engine::GameObject>& body);
};

}  // namespace game::levels
