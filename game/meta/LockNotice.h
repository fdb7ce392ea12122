#pragma once
// A locked control's notice: shown for 2 s of game time with the control's button off.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

class LockNotice {
public:
    static constexpr float Seconds = 2;

    // The wait runs on `owner` and ends with it.
    static void Show(engine::Behaviour& owner, const engine::Ref<engine::Button>& button,
                     const engine::Ref<engine::GameObject>& notice);
};

}  // namespace game
