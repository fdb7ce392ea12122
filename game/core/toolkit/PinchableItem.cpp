/*
 * Scales an item by a two-finger touch or by the mouse mode's pinch. Both paths remember the scale
 * at the start of a pinch and multiply it by the relative spread, so errors do not add up from
 * frame to frame. They share initialScale and ApplyScale.
 */
#include "game/core/toolkit/PinchableItem.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "game/core/toolkit/MouseControl.h"

namespace game {

void PinchableItem::OnPointerDown(engine::PointerEventData&) { isPressing = true; }

void PinchableItem::OnPointerUp(engine::PointerEventData&) { isPressing = false; }

// A pinch continued after re-activation starts from the scale the item has then.
void PinchableItem::OnDisable() { pcPaused = true; }

void PinchableItem::Update() {
    if (MouseControl::On()) PcPinch();
    TouchPinch();
}

void PinchableItem::ApplyScale(float factor) {
    // Each axis is clamped by itself, so an unevenly scaled item can change its proportions at a
    // limit.
    engine::Vector3 s{engine::Mathf::Clamp(initialScale.x * factor, scaleMin, scaleMax),
                      engine::Mathf::Clamp(initialScale.y * factor, scaleMin, scaleMax), 0};
    transform()->setLocalScale(s);
}

void PinchableItem::TouchPinch() {
    if (!isPressing || engine::Input::touchCount() != 2) return;
    engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
    float distance = engine::Vector2::Distance(a.position, b.position);
    // A finger that has just landed sets a new base, so the scale does not jump.
    if (a.phase == engine::TouchPhase::Began || b.phase == engine::TouchPhase::Began) {
        initialFingersDistance = distance;
        initialScale = transform()->localScale();
    } else if ((a.phase == engine::TouchPhase::Moved || b.phase == engine::TouchPhase::Moved) &&
               initialFingersDistance > 0) {
        // Fingers 200 apart at the start and 300 now give a factor of 1.5.
        ApplyScale(distance / initialFingersDistance);
    }
}

void PinchableItem::PcPinch() {
    const MouseControl* mouse = MouseControl::On();
    float spread = 1;
    if (!mouse || !mouse->TryGetPinch(gameObject(), spread)) return;
    if (mouse->PinchCount() != pcPinch) {
        pcPinch = mouse->PinchCount();
        initialScale = transform()->localScale();
        pcFrom = 1;
        // NaN marks that no spread of this pinch has been applied yet, so the comparison below
        // cannot skip the first one.
        pcSpread = std::numeric_limits<float>::quiet_NaN();
    } else if (pcPaused) {
        initialScale = transform()->localScale();
        // Measures on from the last applied spread: paused at 1.5 and now at 1.8, the factor is
        // 1.2 on the present scale, not 1.8 on top of growth already made.
        if (!std::isnan(pcSpread)) pcFrom = pcSpread;
    }
    pcPaused = false;
    // A resting pinch writes nothing, so a scale set elsewhere meanwhile stays.
    if (!std::isnan(pcSpread) && engine::Mathf::Approximately(spread, pcSpread)) return;
    pcSpread = spread;
    ApplyScale(spread / pcFrom);
}

void PinchableItem::Describe(engine::TypeBuilder<PinchableItem>& t) {
    t.Base<PointerEventReceiver>()
        .Field("scaleMin", &PinchableItem::scaleMin).Field("scaleMax", &PinchableItem::scaleMax);
}

ENGINE_REGISTER_COMPONENT(PinchableItem);

}  // namespace game
