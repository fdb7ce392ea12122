#pragma once
// The home screen's way to the pets, locked until the first pet is won.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

class Home_PetsButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    // Shown while the first pet is locked (optional).
    engine::Ref<engine::GameObject> lockedIcon;
    engine::Ref<engine::GameObject> unlockPetsPopup;

    // Unlocked: "Pets"; locked: the notice.
    virtual void DecideAction(bool isUnlocked);
    // The first pet's state as read when the scene started.
    bool isUnlocked() const { return isUnlocked_; }

    void Start() override;
    static void Describe(engine::TypeBuilder<Home_PetsButton>& t);

private:
    bool isUnlocked_ = false;
};

}  // namespace game
