#pragma once
// The home screen's way into the action levels, locked until level 20 is reached.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

class Home_ActionButton : public engine::Behaviour {
public:
    // The last reached level above which the button opens.
    static constexpr int LockedUpTo = 19;

    engine::Ref<engine::Button> button;
    // Shown while locked (optional).
    engine::Ref<engine::GameObject> lockedIcon;
    engine::Ref<engine::GameObject> unlockActionPopup;

    void OnTap();

    void Start() override;
    static void Describe(engine::TypeBuilder<Home_ActionButton>& t);
};

}  // namespace game
