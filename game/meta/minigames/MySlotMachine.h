#pragma once
// Binds the slot machine's events, and the sounds of its reels, to the game when the screen is created.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/meta/minigames/SlotMachine.h"
#include "game/meta/minigames/SlotMachineGroup.h"

namespace game {

class MySlotMachine : public engine::Behaviour {
public:
    engine::Ref<SlotMachine> slotMachine;
    std::vector<engine::Ref<SlotMachineGroup>> slotMachineGroups;

    void Awake() override;
    static void Describe(engine::TypeBuilder<MySlotMachine>& t);
};

}  // namespace game
