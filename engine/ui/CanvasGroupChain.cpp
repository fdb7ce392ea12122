#include "engine/ui/CanvasGroupChain.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentWalk.h"

namespace engine {

void CanvasGroupChain::Refresh(const GameObject* go) {
    std::uint64_t version = Engine::hierarchyVersion();
    if (go == of_ && version == version_) return;
    of_ = go;
    version_ = version;
    groups_.clear();
    // All the way up: where an ignoreParentGroups cuts the chain is a flag, read per call.
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        ForEachComponentOn<CanvasGroup>(t->gameObject(), [&](CanvasGroup* g) {
            if (g->enabled()) groups_.push_back(g);
        });
}

bool CanvasGroupChain::AllowsInteraction(const GameObject* go) {
    Refresh(go);
    // The groups above an object whose group ignores its parents do not count.
    const GameObject* cut = nullptr;
    for (const CanvasGroup* g : groups_) {
        if (cut && g->gameObject() != cut) break;
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) cut = g->gameObject();
    }
    return true;
}

}  // namespace engine
