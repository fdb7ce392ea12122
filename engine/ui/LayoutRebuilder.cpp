/*
 * Keeps a list of the live layout controllers and runs those under a given rectangle. Controllers
 * enter the list in their constructors and leave it in their destructor. A rebuild collects the
 * matching ones once, sorts them, and uses that same list for both passes.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {
namespace {

std::vector<ILayoutController*>& Registry() {
    // A local static exists from its first use, so a controller built during static initialization
    // can register too.
    static std::vector<ILayoutController*> all;
    return all;
}

struct Pending {
    int depth;
    bool fitter;
    size_t made;
    ILayoutController* controller;
};

// Levels below `root` of a live controller inside its active, rect-only subtree; -1 outside.
int DepthUnder(const Behaviour& b, const RectTransform* root) {
    if (b.IsDestroyPending() || !b.enabled() || !b.gameObject()->activeInHierarchy()) return -1;
    // With root > A > B, a controller on B gets 2 and one on root gets 0. A plain Transform on the
    // way up cuts the branch off.
    int depth = 0;
    for (const Transform* t = b.transform(); t; t = t->parent(), ++depth) {
        if (!t->asRectTransform()) return -1;
        if (t == root) return depth;
    }
    return -1;
}

// Parents before their children; on one object a fitter sizes its own rectangle before a
// group lays out the children.
std::vector<Pending> ControllersUnder(const RectTransform* root) {
    std::vector<Pending> out;
    const auto& all = Registry();
    for (size_t i = 0; i < all.size(); ++i) {
        // The registry holds interface pointers, so this casts across to the component that
        // implements them.
        auto* b = dynamic_cast<Behaviour*>(all[i]);
        if (!b) continue;
        int depth = DepthUnder(*b, root);
        if (depth < 0) continue;
        out.push_back({depth, dynamic_cast<ContentSizeFitter*>(b) != nullptr, i, all[i]});
    }
    std::sort(out.begin(), out.end(), [](const Pending& a, const Pending& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        if (a.fitter != b.fitter) return a.fitter;
        // std::sort is not stable; the registration index keeps the order of equals fixed.
        return a.made < b.made;
    });
    return out;
}

}  // namespace

ILayoutController::ILayoutController() { Registry().push_back(this); }
// A copied controller is a new object and must register itself as well.
ILayoutController::ILayoutController(const ILayoutController&) { Registry().push_back(this); }
ILayoutController::~ILayoutController() { std::erase(Registry(), this); }
const std::vector<ILayoutController*>& ILayoutController::All() { return Registry(); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || Registry().empty()) return;
    // These are raw pointers, so no controller in the list may be destroyed until both passes are
    // over.
    auto pending = ControllersUnder(rect);
    for (auto& p : pending) p.controller->SetLayoutHorizontal();
    for (auto& p : pending) p.controller->SetLayoutVertical();
}

}  // namespace engine
