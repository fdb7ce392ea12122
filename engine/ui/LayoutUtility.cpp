/*
 * Works out one size for a rectangle from the layout elements on its object. The public getters
 * pick a width or height getter by axis and pass it to LayoutProperty, which settles competing
 * answers.
 */
#include "engine/ui/LayoutUtility.h"

#include <climits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace engine {
namespace {

// The highest priority wins and ties take the larger value, whatever the component order. With 120
// at priority 0 and 80 at priority 1 the result is 80; if the second answers -1, it is 120.
template <class Getter>
float LayoutProperty(const RectTransform* rect, Getter get, float fallback) {
    if (!rect) return fallback;
    float best = fallback;
    int bestPriority = INT_MIN;
    for (auto& c : rect->gameObject()->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || c->IsDestroyPending()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        int priority = e->layoutPriority();
        float v = get(*e);
        // A negative value is skipped before bestPriority changes, so an unset size does not hide
        // a lower priority.
        if (v < 0 || priority < bestPriority) continue;
        if (priority > bestPriority || v > best) best = v;
        bestPriority = priority;
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return LayoutProperty(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = LayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0);
    // A preferred size of 40 with a minimum of 60 gives 60.
    float mn = GetMinSize(rect, axis);
    return pref > mn ? pref : mn;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return LayoutProperty(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }, 0);
}

// rect must not be null here; the size getters return 0 for null.
bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    for (auto* e : rect->gameObject()->GetComponents<LayoutElement>())
        if (e->isActiveAndEnabled() && e->ignoreLayout) return true;
    return false;
}

}  // namespace engine
