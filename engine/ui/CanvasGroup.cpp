/*
 * Combines the canvas groups at and above an object into one alpha or one yes-or-no answer. Both
 * static queries share a single upward walk that stores nothing, so each call reads the hierarchy
 * and the groups' flags afresh.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ComponentWalk.h"

namespace engine {
namespace {

// Calls fn for every enabled group from `go` upwards, stopping after one that ignores its parents.
template <class Fn>
void ForEachGroup(const GameObject* go, Fn fn) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        ForEachComponentOn<CanvasGroup>(t->gameObject(), [&](CanvasGroup* g) {
            if (!g->enabled()) return;
            fn(*g);
            // Only noted here: the other groups on the same object still count before the walk
            // ends.
            stop = stop || g->ignoreParentGroups;
        });
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::alpha() const { return Mathf::Clamp01(alpha_); }

void CanvasGroup::setAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1;
    // Nested alphas of 0.5 and 0.4 give 0.2; a null object or no enabled group leaves 1.
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

ENGINE_REGISTER_COMPONENT(CanvasGroup);

}  // namespace engine
