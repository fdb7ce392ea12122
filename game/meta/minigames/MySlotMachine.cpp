/*
 * Connects the slot machine's core through BindToGame, then gives each reel in the list its own
 * sound listener.
 */
#include "game/meta/minigames/MySlotMachine.h"

namespace game {

void MySlotMachine::Describe(engine::TypeBuilder<MySlotMachine>& t) {
    t.Field("slotMachine", &MySlotMachine::slotMachine).Field("slotMachineGroups", &MySlotMachine::slotMachineGroups);
}
ENGINE_REGISTER_COMPONENT(MySlotMachine);

void MySlotMachine::Awake() {
    if (SlotMachine* core = slotMachine.tryGet()) core->BindToGame();
    // Reels raise their own PlayAudioClip; empty entries in the list are skipped.
    for (auto& reel : slotMachineGroups)
        if (reel) reel->PlayAudioClip.AddListener([](engine::AudioClip clip) { MiniGameCore::PlaySound(clip); });
}

}  // namespace game
