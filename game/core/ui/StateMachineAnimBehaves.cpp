/*
 * Finds the reel component by type name on entering the state, looks up its step method in the
 * type registry and calls it with an empty argument.
 */
#include "game/core/ui/StateMachineAnimBehaves.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

ENGINE_REGISTER_STATE_BEHAVIOUR(StateMachineAnimBehaves);

void StateMachineAnimBehaves::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    engine::Component* reel = animator.gameObject()->GetComponent(kReelType);
    if (!reel) return;
    const engine::ComponentTypeInfo* info = engine::TypeRegistry::Of(*reel);
    // A missing reel, type entry or method means no step.
    const engine::MethodBinding* step = info ? info->Description().FindMethod(kReelStep) : nullptr;
    if (step) step->call(info->self(reel), engine::MethodArg{});
}

}  // namespace game
