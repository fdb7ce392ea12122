#pragma once
// An animator state hook of the slot machine: entering the state moves the reel on the
// animator's object one item on.
#include "engine/animation/StateMachineBehaviour.h"

namespace game {

class StateMachineAnimBehaves : public engine::StateMachineBehaviour {
public:
    // The reel component and its step, reached by name: the reel belongs to the mini-games.
    static constexpr const char* kReelType = "SlotMachineGroup";
    static constexpr const char* kReelStep = "ShiftItemsInSockets";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace game
