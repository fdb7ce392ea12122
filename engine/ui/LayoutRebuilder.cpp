#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {
namespace {

void RunPass(RectTransform* rect, int axis) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    // A fitter sizes its own rectangle before a group on the same object lays out the children.
    std::vector<ILayoutController*> controllers;
    for (auto& c : go->components()) {
        auto* lc = dynamic_cast<ILayoutController*>(c.get());
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!lc || c->IsDestroyPending() || (b && !b->enabled())) continue;
        if (dynamic_cast<ContentSizeFitter*>(c.get())) controllers.insert(controllers.begin(), lc);
        else controllers.push_back(lc);
    }
    for (auto* lc : controllers) {
        if (axis == 0) lc->SetLayoutHorizontal();
        else lc->SetLayoutVertical();
    }
    for (Transform* child : rect->children())
        if (auto* rc = dynamic_cast<RectTransform*>(child)) RunPass(rc, axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    RunPass(rect, 0);
    RunPass(rect, 1);
}

}  // namespace engine
