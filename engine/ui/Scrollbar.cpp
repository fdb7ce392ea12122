/*
 * Turns presses and drags on a bar into a value from 0 to 1 and places the handle to match. Both
 * gestures end in Set, which snaps and stores the value, moves the handle's anchors and then
 * raises onValueChanged. OnBeginDrag records in offset_ where the handle was gripped, and the
 * OnDrag calls after it depend on that. Positions are worked out along one axis and mirrored for
 * the reversed directions.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiAxis.h"

namespace engine {
namespace {

Camera* ScrollbarCamera(const Component* c) { return RectTransformUtility::EventCameraOf(c); }


}  // namespace

// Rounds to the nearest of numberOfSteps values, both ends included: with 5 steps, 0.6 becomes
// round(2.4) / 4 = 0.5. A count of 1 or less leaves the value continuous, which also keeps the
// divisor above zero.
float Scrollbar::Stepped(float v) const {
    v = Mathf::Clamp01(v);
    if (numberOfSteps > 1) v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    return v;
}

float Scrollbar::value() const { return Stepped(value_); }

void Scrollbar::setSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    float next = Stepped(v);
    // Compared after snapping, so moving within one step raises no event. value_ is stored before
    // the event, so a listener that sets the same value again raises no second one.
    bool changed = next != value();
    value_ = next;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(next);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.tryGet();
    if (!handle) return;
    float s = Mathf::Clamp01(size_);
    // The handle travels over what its length leaves free: size 0.2 and value 0.5 give anchors 0.4
    // to 0.6. Reversed, value 0 gives 0.8 to 1.
    float start = (1 - s) * value();
    Vector2 amin{0, 0}, amax{1, 1};
    int a = axis();
    if (reversed()) {
        SetAxis(amin, a, 1 - start - s);
        SetAxis(amax, a, 1 - start);
    } else {
        SetAxis(amin, a, start);
        SetAxis(amax, a, start + s);
    }
    handle->setAnchorMin(amin);
    handle->setAnchorMax(amax);
}

RectTransform* Scrollbar::container() const {
    RectTransform* h = handleRect.tryGet();
    return h ? dynamic_cast<RectTransform*>(h->parent()) : nullptr;
}

bool Scrollbar::MayDrag(const PointerEventData& e) const {
    return isActiveAndEnabled() && IsInteractable() && e.button == InputButton::Left;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    RectTransform* handle = handleRect.tryGet();
    if (!MayDrag(e) || !handle) return;
    Camera* cam = ScrollbarCamera(this);
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, cam)) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, cam, local)) return;
    // Beside the handle: one handle length towards the press.
    float towards = GetAxis(local - handle->rect().center(), axis()) > 0 ? 1.0f : -1.0f;
    if (reversed()) towards = -towards;
    // A handle of zero length would make the press move nothing, so a tenth of the range stands
    // in.
    float step = size() > 0 ? size() : 0.1f;
    setValue(value() + towards * step);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    // Cleared before the checks, so a drag begun beside the handle centres it on the pointer
    // instead of reusing an old grip.
    offset_ = {};
    RectTransform* handle = handleRect.tryGet();
    if (!MayDrag(e) || !handle) return;
    Camera* cam = ScrollbarCamera(this);
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, e.pressPosition, cam) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.pressPosition, cam, local))
        offset_ = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
    RectTransform* handle = handleRect.tryGet();
    RectTransform* area = container();
    if (!MayDrag(e) || !handle || !area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, ScrollbarCamera(this), local)) return;
    int a = axis();
    Rect r = area->rect();
    float handleLength = GetAxis(r.size(), a) * Mathf::Clamp01(size_);
    float remaining = GetAxis(r.size(), a) - handleLength;
    // A handle as long as its container has no room to move, and the division below needs a
    // positive length.
    if (remaining <= 0) return;
    // Where the handle's near edge would sit for the pointer to hold the same grip point.
    float edge = GetAxis(local - offset_ - r.position(), a) - handleLength * 0.5f;
    // In a container 200 long with size 0.2, the handle takes 40 and leaves 160; a pointer at 100
    // with no offset gives edge 80 and value 0.5.
    float v = Mathf::Clamp01(edge / remaining);
    setValue(reversed() ? 1 - v : v);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

// "value" and "size" bind the raw fields, so loading them raises no event; OnEnable brings the
// handle into line.
void Scrollbar::Describe(TypeBuilder<Scrollbar>& t) {
    t.Base<Selectable>()
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size_)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValueWithoutNotify", &Scrollbar::SetValueWithoutNotify);
}

ENGINE_REGISTER_COMPONENT(Scrollbar);

}  // namespace engine
