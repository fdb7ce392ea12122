/*
 * Answers how a graphic is coloured, whether a point hits it, what clips it and where it lies in
 * the drawing order. Nothing is cached here: the answers are worked out on demand from the
 * graphic's own fields, its ancestors and the CanvasSystem's draw order. Raycast and clippingRects
 * share one upward walk, so both stop at the same override-sorting canvas.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ComponentWalk.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Calls fn for each ancestor object (this one first) up to and including the first with an
// override-sorting canvas: what lies above such a canvas does not clip or block it.
template <class Fn>
void ForEachFilterLevel(const Transform* start, Fn fn) {
    for (const Transform* t = start; t; t = t->parent()) {
        if (!fn(t->gameObject())) return;
        // Tested after fn has run, so the masks and groups on the canvas object itself still
        // count. A root canvas does not end the walk here.
        if (Canvas* c = Canvas::EnabledOn(t->gameObject()); c && c->overrideSorting && !c->isRootCanvas()) return;
    }
}

}  // namespace

RectTransform* Graphic::rectTransform() const { return transform()->asRectTransform(); }

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (Canvas* c = Canvas::EnabledOn(t->gameObject())) return c;
    return nullptr;
}

Color Graphic::drawColor() const {
    Color c{color_.r * rendererColor_.r, color_.g * rendererColor_.g, color_.b * rendererColor_.b,
            color_.a * rendererColor_.a};
    // Alphas multiply: 0.5 in color_, 0.5 in rendererColor_ and a group alpha of 0.5 draw at
    // 0.125.
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

bool Graphic::isDrawn() const {
    if (!isActiveAndEnabled() || !canvas()) return false;
    auto* mask = GetComponent<Mask>();
    return !(mask && mask->enabled() && !mask->showMaskGraphic);
}

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) const {
    if (!isActiveAndEnabled() || IsDestroyPending()) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera)) return false;
    if (!IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    bool valid = true;
    // Set by a group with ignoreParentGroups: that group still has its say, groups on higher
    // objects do not, and the walk goes on for the masks.
    bool groupsDone = false;
    ForEachFilterLevel(transform(), [&](GameObject* go) {
        if (!groupsDone) {
            ForEachComponentOn<CanvasGroup>(go, [&](CanvasGroup* g) {
                if (!g->enabled()) return;
                if (!g->blocksRaycasts) valid = false;
                if (g->ignoreParentGroups) groupsDone = true;
            });
        }
        // A mask does not filter the graphic on its own object, only those below it.
        if (maskable && go != gameObject()) {
            ForEachComponentOn<Mask>(go, [&](Mask* m) {
                if (!m->IsRaycastLocationValid(screenPoint, eventCamera)) valid = false;
            });
            ForEachComponentOn<RectMask2D>(go, [&](RectMask2D* m) {
                if (!m->IsRaycastLocationValid(screenPoint, eventCamera)) valid = false;
            });
        }
        return valid;
    });
    return valid;
}

// Counts through the batches as one list: with batches of 3 and 2 graphics, the second graphic of
// the second batch answers 4. The search is linear, so avoid calling it per graphic in a loop.
int Graphic::depth() const {
    auto* sys = CanvasSystem::Current();
    if (!sys) return -1;
    const CanvasDrawOrder& order = sys->drawOrder();
    int index = 0;
    for (size_t b = 0; b < order.batchCount(); ++b)
        for (const Graphic* g : order.batch(b).graphics) {
            if (g == this) return index;
            ++index;
        }
    return -1;
}

std::vector<RectTransform*> Graphic::clippingRects() const {
    std::vector<RectTransform*> out;
    if (!maskable) return out;
    ForEachFilterLevel(transform(), [&](GameObject* go) {
        // Returning true only skips this object; the walk continues to the parents.
        if (go == gameObject()) return true;
        ForEachComponentOn<Mask>(go, [&](Mask* m) {
            if (m->MaskEnabled()) out.push_back(m->rectTransform());
        });
        ForEachComponentOn<RectMask2D>(go, [&](RectMask2D* m) {
            if (m->isActiveAndEnabled()) out.push_back(m->rectTransform());
        });
        return true;
    });
    return out;
}

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget).Field("maskable", &Graphic::maskable);
}

}  // namespace engine
