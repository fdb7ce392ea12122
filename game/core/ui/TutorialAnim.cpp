/*
 * Switches off the animator's whole object on leaving the state, so it stays hidden until
 * something activates it again.
 */
#include "game/core/ui/TutorialAnim.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

ENGINE_REGISTER_STATE_BEHAVIOUR(TutorialAnim);

void TutorialAnim::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    animator.gameObject()->SetActive(false);
}

}  // namespace game
