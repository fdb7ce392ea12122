/*
 * Maps a pointer position along the slider to a value between the two limits, and maps the value
 * back to the anchors of the fill and the handle. A press or drag goes through UpdateDrag to a
 * fraction from 0 to 1, then through setNormalizedValue to Set, which clamps, stores, redraws and
 * notifies in that order. OnPointerDown decides the grip offset that later drags subtract.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiAxis.h"

namespace engine {
namespace {

Camera* SliderCamera(const Component* c) { return RectTransformUtility::EventCameraOf(c); }


}  // namespace

float Slider::ClampValue(float v) const {
    // The limits may be given in descending order and are sorted only for clamping.
    // setNormalizedValue keeps their order, so with 10 to 0 a fraction of 0.25 gives 7.5.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    float c = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(c) : c;
}

float Slider::normalizedValue() const {
    // Equal limits leave no span to divide by, so the slider counts as being at its start.
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::setNormalizedValue(float v) { setValue(Mathf::Lerp(minValue, maxValue, v)); }

void Slider::Set(float v, bool notify) {
    float next = ClampValue(v);
    bool changed = next != value();
    value_ = next;
    // Reads the value back through value_, so it has to follow the assignment; listeners then find
    // the visuals already moved.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(next);
}

void Slider::UpdateVisuals() {
    // For 25 in 0 to 100 the fill spans 0 to 0.25 and the handle sits at 0.25; reversed, the fill
    // spans 0.75 to 1 and the handle sits at 0.75.
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.tryGet()) {
        Vector2 amin{0, 0}, amax{1, 1};
        if (reversed()) SetAxis(amin, a, 1 - n);
        else SetAxis(amax, a, n);
        fill->setAnchorMin(amin);
        fill->setAnchorMax(amax);
    }
    if (RectTransform* handle = handleRect.tryGet()) {
        Vector2 amin{0, 0}, amax{1, 1};
        float at = reversed() ? 1 - n : n;
        SetAxis(amin, a, at);
        SetAxis(amax, a, at);
        handle->setAnchorMin(amin);
        handle->setAnchorMax(amax);
    }
}

// Prefers the area the handle travels in, then the fill's, then the slider's own. A parent that is
// not a RectTransform gives null without trying the next choice, and UpdateDrag then does nothing.
RectTransform* Slider::clickRect() const {
    if (RectTransform* h = handleRect.tryGet(); h && h->parent()) return dynamic_cast<RectTransform*>(h->parent());
    if (RectTransform* f = fillRect.tryGet(); f && f->parent()) return dynamic_cast<RectTransform*>(f->parent());
    return dynamic_cast<RectTransform*>(transform());
}

bool Slider::MayDrag(const PointerEventData& e) const {
    return isActiveAndEnabled() && IsInteractable() && e.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = clickRect();
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, SliderCamera(this), local)) return;
    Rect r = area->rect();
    float size = GetAxis(r.size(), axis());
    if (size <= 0) return;
    // In an area 200 long, a pointer 50 from the start gives 0.25, which is 2.5 on a range of 0 to
    // 10, or 3 with wholeNumbers.
    float along = GetAxis(local - r.position() - offset_, axis());
    float t = Mathf::Clamp01(along / size);
    setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!MayDrag(e)) return;
    // Drops the grip of an earlier press, which would otherwise shift this one.
    offset_ = {};
    Camera* cam = SliderCamera(this);
    RectTransform* handle = handleRect.tryGet();
    // Pressed on the handle: it keeps its grip point instead of jumping under the pointer.
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, cam)) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, cam, local)) offset_ = local;
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
    if (MayDrag(e)) UpdateDrag(e);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The limits and the value are separate fields that can be loaded in disagreement; this
    // settles them without raising an event.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

ENGINE_REGISTER_COMPONENT(Slider);

}  // namespace engine
