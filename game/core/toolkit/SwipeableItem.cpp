/*
 * Watches a held pointer frame by frame and fires the direction windows it has been dragged into.
 * A press stores the pointer id and start point, and Update measures the present point against
 * that start. Release and disabling both go through EndPress, which clears the sent flags so that
 * the next press can fire again.
 */
#include "game/core/toolkit/SwipeableItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/toolkit/DevicePointer.h"
#include "game/core/util/ExtensionMethods.h"

namespace game {

namespace {

// Counter-clockwise from (1, 0), in (-180, 180]; 0 for a (nearly) zero vector.
float DirectionOf(engine::Vector2 v) {
    // So close to the start a direction means nothing; the limit is on the squared length, so it
    // equals a length of 0.00001.
    if (v.sqrMagnitude() < 1e-10f) return 0;
    float a = engine::Vector2::SignedAngle(engine::Vector2::right(), v);
    // Gives straight left a single value, 180, whichever sign SignedAngle returns.
    return a <= -180.0f ? 180.0f : a;
}

}  // namespace

void SwipeableItem::SwipeOption::Describe(engine::TypeBuilder<SwipeOption>& t) {
    t.Field("angleMin", &SwipeOption::angleMin)
        .Field("angleMax", &SwipeOption::angleMax)
        .Field("dragSize", &SwipeOption::dragSize)
        .Field("onSwiped", &SwipeOption::onSwiped)
        .Field("isEventSent", &SwipeOption::isEventSent);
}

void SwipeableItem::Start() {
    engine::GameObject* c = engine::GameObject::Find("Canvas");
    canvas = c ? c->rectTransform() : nullptr;
    if (!canvas) engine::Log::WarningF("SwipeableItem '{}': no UI rectangle named Canvas; swipes are measured in screen pixels", name());
}

engine::Vector2 SwipeableItem::CanvasPoint() const {
    engine::Vector2 screen = DevicePointer::At(DevicePointer::RawPosition(pointerId));
    return canvas ? ExtensionMethods::ScreenToCanvasPoint(canvas, screen, false) : screen;
}

// Takes the event over from the base, so entries of triggers bound to PointerDown are not run
// here; the same holds for PointerUp.
void SwipeableItem::OnPointerDown(engine::PointerEventData& eventData) {
    isPressing = true;
    // Must come before CanvasPoint, which reads pointerId.
    pointerId = eventData.pointerId;
    startPos = CanvasPoint();
}

void SwipeableItem::OnPointerUp(engine::PointerEventData&) { EndPress(); }

// Otherwise a press cut off by disabling would still count as held once the item is enabled again.
void SwipeableItem::OnDisable() { EndPress(); }

void SwipeableItem::EndPress() {
    isPressing = false;
    isEventSent = false;
    for (auto& option : swipeOptions) option.isEventSent = false;
}

void SwipeableItem::Update() {
    if (!isPressing) return;
    holdVec_ = CanvasPoint() - startPos;
    angle_ = DirectionOf(holdVec_);
    float length = holdVec_.magnitude();
    for (size_t i = 0; i < swipeOptions.size(); ++i) {
        SwipeOption& option = swipeOptions[i];
        // A straight downward drag is -90 for a window of -135..-45 but 270 for one of 225..315,
        // so both match it.
        float test = option.angleMin < 0 ? ExtensionMethods::ClampAngle_180(angle_) : ExtensionMethods::ClampAngle0360(angle_);
        if (option.isEventSent || !(test > option.angleMin && test < option.angleMax) || length < option.dragSize)
            continue;
        option.isEventSent = true;
        option.onSwiped.Invoke();
        // Overlapping windows can both fire in one frame, say 0..90 and 45..135 at 60 degrees; the
        // shared event still goes out once.
        if (!isEventSent) {
            isEventSent = true;
            onSwiped.Invoke();
        }
    }
}

void SwipeableItem::Describe(engine::TypeBuilder<SwipeableItem>& t) {
    t.Base<PointerEventReceiver>()
        .Field("onSwiped", &SwipeableItem::onSwiped)
        .Field("swipeOptions", &SwipeableItem::swipeOptions)
        .Field("isEventSent", &SwipeableItem::isEventSent);
}

ENGINE_REGISTER_COMPONENT(SwipeableItem);

}  // namespace game
