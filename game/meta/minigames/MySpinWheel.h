#pragma once
// Binds the spin wheel's events to the game when the screen is created.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/meta/minigames/WheelPanel.h"

namespace game {

class MySpinWheel : public engine::Behaviour {
public:
    engine::Ref<WheelPanel> spinWheel;

    void Awake() override;
    static void Describe(engine::TypeBuilder<MySpinWheel>& t);
};

}  // namespace game
