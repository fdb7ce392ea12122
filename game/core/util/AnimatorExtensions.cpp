/*
 * Compares clip names in list order and returns the address of the first match, so a later
 * namesake is never reached.
 */
#include "game/core/util/AnimatorExtensions.h"

namespace game {

const engine::AnimationClip* AnimatorExtensions::FindAnimation(const engine::Ref<engine::Animator>& animator,
                                                               std::string_view name) {
    for (const engine::AnimationClip& clip : animator->animationClips())
        if (clip.name == name) return &clip;
    return nullptr;
}

}  // namespace game
