/*
 * Turns the movement of a pointer into rotation, one small step per frame. A press stores the
 * vector from the item to the pointer; while the button is held, Update adds the signed angle from
 * the stored vector to the present one, then stores the present one. The running total is read
 * afresh from the transform at Start, in Init and on each press.
 */
#include "game/core/toolkit/RotateableItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/core/toolkit/DevicePointer.h"
#include "game/core/toolkit/IButton.h"
#include "game/core/util/ExtensionMethods.h"

namespace game {

void RotateableItem::Start() {
    rt = gameObject()->rectTransform();
    engine::GameObject* c = engine::GameObject::Find("Canvas");
    canvas = c ? c->rectTransform() : nullptr;
    btn = GetComponent<IButton>();
    // btn is a plain pointer and cannot show that its component is gone; this Ref to the same
    // object can, and Update checks it first.
    btnComponent = dynamic_cast<engine::Component*>(btn);
    angle_ = ReadRotation();
    if (!btn) {
        engine::Log::ErrorF("RotateableItem '{}' needs a button (ButtonExtended or ButtonTrigger) on its object", name());
        return;
    }
    // The listener holds a Ref, so a press after this item is gone does nothing.
    engine::Ref<RotateableItem> self(this);
    btn->onPress.AddListener([self] {
        if (RotateableItem* r = self.tryGet()) r->OnPress();
    });
}

float RotateableItem::ReadRotation() const { return transform()->localEulerAngles().z; }

void RotateableItem::Init() { angle_ = ReadRotation(); }

void RotateableItem::setAngle(float degrees) {
    angle_ = degrees;
    transform()->setLocalRotation(engine::Quaternion::Euler(0, 0, angle_));
}

engine::Vector2 RotateableItem::GetWorldAnchoredPos(const engine::RectTransform* rectTransform) const {
    engine::Vector2 sum;
    const engine::RectTransform* canvasRect = canvas.tryGet();
    // With no canvas the walk goes on to the root.
    for (const engine::Transform* t = rectTransform; t && t != canvasRect; t = t->parent())
        if (auto* r = dynamic_cast<const engine::RectTransform*>(t)) sum += r->anchoredPosition();
    return sum;
}

engine::Vector2 RotateableItem::mousePosCanvas() const {
    // The first finger, as on the phone; with no finger down (a mouse on the desktop) the mouse
    // position, as the other toolkit components read it.
    engine::Vector2 screen = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                                             : DevicePointer::RawMousePosition();
    screen = DevicePointer::At(screen);
    if (!canvas) return screen;
    return ExtensionMethods::ScreenToCanvasPoint(canvas, screen, isScreenSpace);
}

void RotateableItem::OnPress() {
    dragStartVec = mousePosCanvas() - anchoredPos();
    // Picks up any turn made by other code since the last press.
    angle_ = ReadRotation();
}

void RotateableItem::Update() {
    if (!btn || !btnComponent || !btn->isPressing()) return;
    engine::Vector2 v = mousePosCanvas() - anchoredPos();
    // Summing steps lets the total pass the half turn at which a single SignedAngle wraps: 170
    // plus a step of 20 gives 190.
    angle_ += engine::Vector2::SignedAngle(dragStartVec, v);
    if (clampAngle) {
        // A negative minimum needs the angle in -180..180 before the clamp. For limits -45..45,
        // 350 becomes -10 and is kept; clamped directly it would jump to 45.
        if (angleMin < 0) angle_ = ExtensionMethods::ClampAngle_180(angle_);
        angle_ = engine::Mathf::Clamp(angle_, angleMin, angleMax);
    }
    transform()->setLocalRotation(engine::Quaternion::Euler(0, 0, angle_));
    dragStartVec = v;
}

void RotateableItem::Describe(engine::TypeBuilder<RotateableItem>& t) {
    t.Field("clampAngle", &RotateableItem::clampAngle)
        .Field("isScreenSpace", &RotateableItem::isScreenSpace)
        .Field("angleMin", &RotateableItem::angleMin)
        .Field("angleMax", &RotateableItem::angleMax);
}

ENGINE_REGISTER_COMPONENT(RotateableItem);

}  // namespace game
