#pragma once
// Looking up an animation clip of an animator by name.
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"

namespace game {

class AnimatorExtensions {
public:
    // The first clip of the animator's controller whose name is exactly `name`, in the
    // controller's clip order; null when none has it (or no controller is set). A missing
    // animator throws MissingReferenceError.
    static const engine::AnimationClip* FindAnimation(const engine::Ref<engine::Animator>& animator,
                                                      std::string_view name);
};

}  // namespace game
