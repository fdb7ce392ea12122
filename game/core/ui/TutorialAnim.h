#pragma once
// An animator state hook of the tutorial finger: leaving the state hides the finger.
#include "engine/animation/StateMachineBehaviour.h"

namespace game {

class TutorialAnim : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace game
