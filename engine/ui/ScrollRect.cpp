/*
 * Moves a content rectangle behind a view in response to dragging, the wheel, scrollbars and its
 * own momentum. Limits and steps are worked out in the view's local space, then converted to the
 * content's anchored position. Pointer handlers move the content at once, while LateUpdate adds
 * spring-back and coasting, measures drag velocity and finally reports any change to scrollbars
 * and listeners. Drag, wheel and coasting share one pattern: move the content freely, read where
 * it landed, put it back, then apply that target through the filter for disabled axes.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

// Tolerance for edge comparisons, so rounding in the transforms does not count as a gap.
constexpr float kEpsilon = 1e-3f;

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far past the view edge the content follows the finger, spring-like.
float RubberDelta(float overStretching, float viewSize) {
    // Avoids dividing by zero for a collapsed view.
    if (viewSize <= 0) return 0;
    // Grows ever more slowly and stays below the view size: with a view of 100, an overshoot of 50
    // shows as about 21.6 and one of 100 as about 35.5.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side; it then lands exactly
    // there and stops instead of oscillating.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

Camera* ScrollRectCamera(const Component* c) { return RectTransformUtility::EventCameraOf(c); }

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.tryGet()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::viewBounds() const {
    RectTransform* v = viewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
    RectTransform* c = content.tryGet();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    // All corners are converted because a rotated or scaled content needs a box around them in
    // view space.
    auto corners = c->GetWorldCorners();
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
    for (const Vector3& w : corners) {
        Vector3 p = v->InverseTransformPoint(w);
        lo = Vector2::Min(lo, {p.x, p.y});
        hi = Vector2::Max(hi, {p.x, p.y});
    }
    Rect b = Rect::MinMax(lo, hi);
    // Content smaller than the view counts as the view's size, grown around its pivot.
    Rect view = viewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 100 and a content 60 wide starting at 10 with pivot 0.5, the excess is 40
        // and the box becomes 100 wide starting at -10. Later code can thus rely on the content
        // being at least as large as the view.
        float excess = At(view.size(), axis) - At(b.size(), axis);
        if (excess <= 0) continue;
        float pivot = At(c->pivot(), axis);
        if (axis == 0) b = {b.x - excess * pivot, b.y, view.width, b.height};
        else b = {b.x, b.y - excess * pivot, b.width, view.height};
    }
    return b;
}

// 0 means the left or bottom edges meet, 1 the right or top edges. A content of 300 starting 50
// before a view of 100 gives 50 / 200 = 0.25. Overshoot gives values outside 0 to 1.
float ScrollRect::NormalizedPosition(int axis) const {
    Rect vb = viewBounds(), cb = contentBounds();
    float cs = At(cb.size(), axis), vs = At(vb.size(), axis);
    float cmin = At(cb.min(), axis), vmin = At(vb.min(), axis);
    // Nothing is hidden here, so the division below would be by about zero.
    if (cs <= vs + kEpsilon) return vmin > cmin + kEpsilon ? 1.0f : 0.0f;
    return (vmin - cmin) / (cs - vs);
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

// Inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's start 50 before the
// view's. It bypasses the horizontal and vertical switches and does not clamp the value. Listeners
// hear of the move from the next LateUpdate.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    Rect vb = viewBounds(), cb = contentBounds();
    float hidden = At(cb.size(), axis) - At(vb.size(), axis);
    float wantedMin = At(vb.min(), axis) - value * hidden;
    Vector2 delta{};
    At(delta, axis) = wantedMin - At(cb.min(), axis);
    if (std::fabs(At(delta, axis)) > 0.01f) MoveContentInView(delta);
}

void ScrollRect::MoveContentInView(Vector2 viewDelta) {
    RectTransform* c = content.tryGet();
    RectTransform* v = viewRect();
    if (!c || !v) return;
    // The anchored position is measured in the parent's space, so the delta goes from view to
    // world to parent. Disabled axes are not filtered here.
    Vector3 world = v->TransformVector({viewDelta.x, viewDelta.y, 0});
    Vector3 local = c->parent() ? c->parent()->InverseTransformVector(world) : world;
    c->setAnchoredPosition(c->anchoredPosition() + Vector2{local.x, local.y});
}

// Returns the correction that would close a gap at the view's edge if the content moved by
// `delta`. For a view 0 to 100 and a content 0 to 300, moving by +20 leaves a gap of 20 on the
// left, so x is -20. Disabled axes stay 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Rect vb = viewBounds(), cb = contentBounds();
    Vector2 mn = cb.min() + delta, mx = cb.max() + delta;
    if (horizontal) {
        if (mn.x > vb.xMin() + kEpsilon) offset.x = vb.xMin() - mn.x;
        else if (mx.x < vb.xMax() - kEpsilon) offset.x = vb.xMax() - mx.x;
    }
    if (vertical) {
        if (mx.y < vb.yMax() - kEpsilon) offset.y = vb.yMax() - mx.y;
        else if (mn.y > vb.yMin() + kEpsilon) offset.y = vb.yMin() - mn.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.tryGet();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (!(position == now)) c->setAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // Stops coasting content before a drag has actually begun.
    if (e.button == InputButton::Left) velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content.tryGet();
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !c) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, ScrollRectCamera(this), local)) return;
    // Both starting points are kept so that OnDrag can work from the total movement; `dragging_`
    // is set last, once they are valid.
    pointerStart_ = local;
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.tryGet();
    if (!dragging_ || e.button != InputButton::Left || !isActiveAndEnabled() || !c) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, ScrollRectCamera(this), local)) return;
    Vector2 before = c->anchoredPosition();
    // Follow the finger from where the drag began, in the view's space.
    c->setAnchoredPosition(contentStart_);
    Vector2 viewDelta = local - pointerStart_;
    Vector2 offset = CalculateOffset(viewDelta);
    // This alone stops the content at the edge. In elastic mode part of the overshoot is then
    // given back: 50 past the edge of a view of 100 leaves about 21.6 visible.
    viewDelta += offset;
    if (movementType == MovementType::Elastic) {
        Vector2 view = viewBounds().size();
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0) At(viewDelta, axis) -= RubberDelta(At(offset, axis), At(view, axis));
    }
    MoveContentInView(viewDelta);
    Vector2 target = c->anchoredPosition();
    // The old position must be back first, since the filter takes disabled axes from the current
    // one.
    c->setAnchoredPosition(before);
    SetContentAnchoredPosition(target);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.tryGet();
    if (!isActiveAndEnabled() || !c) return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;  // the wheel turned up shows what lies above
    if (vertical && !horizontal) {
        // With one scrolling axis the stronger wheel direction drives it, so a sideways wheel also
        // scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 before = c->anchoredPosition();
    Vector2 viewDelta = delta * scrollSensitivity;
    // Elastic content may pass the edge here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) viewDelta += CalculateOffset(viewDelta);
    MoveContentInView(viewDelta);
    Vector2 target = c->anchoredPosition();
    c->setAnchoredPosition(before);
    SetContentAnchoredPosition(target);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.tryGet();
    if (!c) return;
    // Unscaled time keeps scrolling independent of the game's time scale.
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (!(offset == Vector2{}) || !(velocity == Vector2{}))) {
        Vector2 before = c->anchoredPosition();
        Vector2 step{};
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                // The spring runs from 0 to the offset, so its result is directly this frame's
                // step. It works even with inertia off.
                float pos = 0;
                At(step, axis) = SmoothDamp(pos, At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate: a
                // rate of 0.25 over 0.5 seconds halves it.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(step, axis) = v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) step += CalculateOffset(step);
        MoveContentInView(step);
        Vector2 target = c->anchoredPosition();
        c->setAnchoredPosition(before);
        SetContentAnchoredPosition(target);
    }
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        // Velocity in the view's space: the same units the coasting step moves in.
        Vector3 world = c->parent() ? c->parent()->TransformVector(Vector3(c->anchoredPosition() - previousPosition_))
                                    : Vector3(c->anchoredPosition() - previousPosition_);
        Vector3 inView = viewRect()->InverseTransformVector(world);
        Vector2 newVelocity = Vector2{inView.x, inView.y} / dt;
        // Blending smooths out uneven pointer movement: at dt 0.02 a fifth of the new velocity is
        // taken, from 0.1 seconds all of it. Holding still lets the speed fade before release.
        velocity = Vector2::LerpUnclamped(velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    // Must come after the velocity measurement, which needs the previous position that this call
    // overwrites.
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* c = content.tryGet();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (hasPrevious_ && now == previousPosition_) return;
    // The first call after enabling sets the baseline and the scrollbars without raising the
    // event.
    bool first = !hasPrevious_;
    previousPosition_ = now;
    hasPrevious_ = true;
    UpdateScrollbars();
    if (!first) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::UpdateScrollbars() {
    Rect vb = viewBounds(), cb = contentBounds();
    Vector2 offset = CalculateOffset({});
    auto update = [&](Scrollbar* sb, int axis) {
        if (!sb) return;
        float cs = At(cb.size(), axis);
        // The handle shrinks during overshoot: a view of 100, content of 300 and offset of 20 give
        // 80 / 300, about 0.27. Empty content gives a full handle.
        sb->setSize(cs > 0 ? Mathf::Clamp01((At(vb.size(), axis) - std::fabs(At(offset, axis))) / cs) : 1.0f);
        // Setting it silently keeps the scrollbar's listener from moving the content in return.
        sb->SetValueWithoutNotify(NormalizedPosition(axis));
    };
    update(horizontalScrollbar.tryGet(), 0);
    update(verticalScrollbar.tryGet(), 1);
}

void ScrollRect::OnEnable() {
    if (Scrollbar* h = horizontalScrollbar.tryGet()) {
        hListener_ = h->onValueChanged.AddListener([this](float v) { SetNormalizedPosition(v, 0); });
        // Remembers which scrollbar got the listener, so OnDisable removes it from that one even
        // if the field has since changed.
        hListening_ = h;
    }
    if (Scrollbar* v = verticalScrollbar.tryGet()) {
        vListener_ = v->onValueChanged.AddListener([this](float value) { SetNormalizedPosition(value, 1); });
        vListening_ = v;
    }
    hasPrevious_ = false;
    NotifyIfMoved();
}

void ScrollRect::OnDisable() {
    // The listener captures `this`, so it must not outlive the enabled state; a scrollbar already
    // destroyed is skipped.
    if (Scrollbar* h = hListening_.tryGet()) h->onValueChanged.RemoveListener(hListener_);
    if (Scrollbar* v = vListening_.tryGet()) v->onValueChanged.RemoveListener(vListener_);
    hListening_.reset();
    vListening_.reset();
    dragging_ = false;
    velocity = {};
}

void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
    // These strings are the names scene files use, so renaming one breaks existing scenes.
    // StopMovement becomes callable from scene-bound events.
    t.Field("content", &ScrollRect::content)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement);
}

ENGINE_REGISTER_COMPONENT(ScrollRect);

}  // namespace engine
