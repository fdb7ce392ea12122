/*
 * Ticks the listed Animators, then the Animations, each time AfterTasks runs. Add lists a
 * component once, and the sweep that ends AfterTasks drops those that are gone or not active and
 * enabled, so these must be added again to be updated.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_SYSTEM(AnimatorSystem);

AnimatorSystem* AnimatorSystem::Current() {
    Engine* e = Engine::Current();
    return e ? e->System<AnimatorSystem>() : nullptr;
}

void AnimatorSystem::Add(Animator* animator) {
    // Keeps a component that is disabled and enabled again before the sweep from being ticked
    // twice a frame.
    auto same = [&](const Ref<Animator>& r) { return r.tryGet() == animator; };
    if (std::find_if(animators_.begin(), animators_.end(), same) == animators_.end()) animators_.emplace_back(animator);
}

void AnimatorSystem::Add(Animation* animation) {
    auto same = [&](const Ref<Animation>& r) { return r.tryGet() == animation; };
    if (std::find_if(animations_.begin(), animations_.end(), same) == animations_.end()) animations_.emplace_back(animation);
}

void AnimatorSystem::AfterTasks() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Entries added by a callback during the walk start at the next frame.
    const size_t animators = animators_.size();
    // Walks by index because a Tick may lead to Add, and growing the vector would invalidate
    // iterators.
    for (size_t i = 0; i < animators; ++i) {
        Animator* a = animators_[i].tryGet();
        if (a && a->isActiveAndEnabled()) Engine::Guard("animator update", [&] { a->Tick(scaled, unscaled); });
    }
    const size_t animations = animations_.size();
    for (size_t i = 0; i < animations; ++i) {
        Animation* a = animations_[i].tryGet();
        if (a && a->isActiveAndEnabled()) Engine::Guard("animation update", [&] { a->Tick(scaled); });
    }
    // Erasing waits until both walks are over, so indices and counts stay valid during them.
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r || !r->isActiveAndEnabled(); });
    std::erase_if(animations_, [](const Ref<Animation>& r) { return !r || !r->isActiveAndEnabled(); });
}

}  // namespace engine
