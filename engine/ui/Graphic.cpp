#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

Canvas* EnabledCanvasOn(const GameObject* go) {
    for (auto* c : go->GetComponents<Canvas>())
        if (c->enabled()) return c;
    return nullptr;
}

// Calls fn for each ancestor object (this one first) up to and including the first with an
// override-sorting canvas: what lies above such a canvas does not clip or block it.
template <class Fn>
void ForEachFilterLevel(const Transform* start, Fn fn) {
    for (const Transform* t = start; t; t = t->parent()) {
        if (!fn(t->gameObject())) return;
        if (Canvas* c = EnabledCanvasOn(t->gameObject()); c && c->overrideSorting && !c->isRootCanvas()) return;
    }
}

}  // namespace

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (Canvas* c = EnabledCanvasOn(t->gameObject())) return c;
    return nullptr;
}

Color Graphic::drawColor() const {
    Color c{color_.r * rendererColor_.r, color_.g * rendererColor_.g, color_.b * rendererColor_.b,
            color_.a * rendererColor_.a};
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
    bool groupsDone = false;
    ForEachFilterLevel(transform(), [&](GameObject* go) {
        if (!groupsDone) {
            for (auto* g : go->GetComponents<CanvasGroup>()) {
                if (!g->enabled()) continue;
                if (!g->blocksRaycasts) valid = false;
                if (g->ignoreParentGroups) groupsDone = true;
            }
        }
        if (maskable && go != gameObject()) {
            for (auto* m : go->GetComponents<Mask>())
                if (!m->IsRaycastLocationValid(screenPoint, eventCamera)) valid = false;
            for (auto* m : go->GetComponents<RectMask2D>())
                if (!m->IsRaycastLocationValid(screenPoint, eventCamera)) valid = false;
        }
        return valid;
    });
    return valid;
}

int Graphic::depth() const {
    auto order = GraphicRaycaster::DrawOrder();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == this) return static_cast<int>(i);
    return -1;
}

std::vector<RectTransform*> Graphic::clippingRects() const {
    std::vector<RectTransform*> out;
    if (!maskable) return out;
    ForEachFilterLevel(transform(), [&](GameObject* go) {
        if (go == gameObject()) return true;
        for (auto* m : go->GetComponents<Mask>())
            if (m->MaskEnabled()) out.push_back(m->rectTransform());
        for (auto* m : go->GetComponents<RectMask2D>())
            if (m->isActiveAndEnabled()) out.push_back(m->rectTransform());
        return true;
    });
    return out;
}

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget).Field("maskable", &Graphic::maskable);
}

}  // namespace engine
