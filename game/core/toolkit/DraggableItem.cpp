/*
 * Adds an optional second object to move, an eased offset from the finger and a choice of
 * slide-back space to the shared drag. Start records the start position that StartInWorld and
 * SlideBack aim at later. Each press clears the offset in BeginDrag, and FingerOffset then builds
 * it up again frame by frame while the drag runs.
 */
#include "game/core/toolkit/DraggableItem.h"

#include <memory>
#include <optional>

#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/ReturnTrip.h"

namespace game {

namespace {

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace

engine::Transform* DraggableItem::Moved() const {
    if (engine::GameObject* target = customTarget.tryGet()) return target->transform();
    return transform();
}

engine::Vector3 DraggableItem::transformPosition() const { return Moved()->position(); }

void DraggableItem::setTransformPosition(engine::Vector3 p) { Moved()->setPosition({p.x, p.y, 0}); }

engine::Vector3 DraggableItem::StartInWorld() const {
    // A squared distance below 1e-10, a gap under about 0.00001 units, counts as untouched and
    // keeps the start tied to the canvas. A larger gap means startPos was written after it was
    // recorded, and that value wins.
    if (_startCanvas && (startPos - _startPosKept).sqrMagnitude() < 1e-10f) return DraggableBase::StartInWorld();
    return {startPos.x, startPos.y, 0};
}

void DraggableItem::Awake() {
    draggingOffsetDistanceInPixel = engine::Vector2::Scale(draggingOffsetDistanceInViewPoint, ScreenSize());
}

void DraggableItem::Start() {
    PrepareDrag();
    SetFirstPositionData();
}

void DraggableItem::SetFirstPositionData() {
    engine::Vector3 p = autoResetSpace == Space::Local ? transform()->localPosition() : transform()->position();
    startPos = {p.x, p.y};
    // The canvas place is taken from the world position even when startPos holds local
    // coordinates.
    RememberCanvasPlace(transform()->position());
    // Must follow every recording of startPos here; otherwise StartInWorld would take the new
    // start for one written by a level.
    _startPosKept = startPos;
}

void DraggableItem::OnDisable() {
    // Not while the object or this component is on its way out.
    if (gameObject()->IsDestroyPending() || IsDestroyPending()) return;
    DisabledEvent.Invoke();
}

// Rescaled at each press, so a screen size changed since Awake counts: a share of 0.1 on a height
// of 1920 gives 192 pixels.
void DraggableItem::BeginDrag() {
    draggingOffsetDistanceInPixel = engine::Vector2::Scale(draggingOffsetDistanceInViewPoint, ScreenSize());
    _draggingOffsetDistance = {};
}

// Eases towards the offset over the first frames of a free drag.
engine::Vector2 DraggableItem::FingerOffset() {
    if (dragType == DragType::Both) {
        // At 60 frames a second this closes about a sixth of the remaining gap per frame. From 0.1
        // seconds per frame on it is 1, and the clamp keeps the unclamped lerp from overshooting.
        float k = engine::Mathf::Clamp01(10.0f * engine::Time::deltaTime());
        _draggingOffsetDistance = engine::Vector2::LerpUnclamped(_draggingOffsetDistance, draggingOffsetDistanceInPixel, k);
    }
    return _draggingOffsetDistance;
}

engine::Tween DraggableItem::SlideBack() {
    if (autoResetSpace != Space::Local) return DraggableBase::SlideBack();
    // From where it is at its first step: a level may put it in another parent first.
    auto from = std::make_shared<std::optional<engine::Vector3>>();
    // Fixed when the slide begins, so a later write to startPos does not redirect it.
    const engine::Vector3 to{startPos.x, startPos.y, 0};
    return ReturnTrip::Start(this, autoResetDur, [from, to](engine::Component* item, float k) {
        if (!*from) *from = item->transform()->localPosition();
        item->transform()->setLocalPosition(**from + (to - **from) * k);
    });
}

void DraggableItem::PlayPickupOnDragStart() {
    DragStartedEvent.AddListener([] { AudioManager::PlayPickup(); });
}

void DraggableItem::PlayYerlestirmeOnDragRelease() {
    DragEndedEvent.AddListener([] { AudioManager::PlayYerlestirme(); });
}

void DraggableItem::Describe(engine::TypeBuilder<DraggableItem>& t) {
    t.Base<DraggableBase>()
        .Field("DisabledEvent", &DraggableItem::DisabledEvent)
        .Field("autoResetSpace", &DraggableItem::autoResetSpace)
        .Field("startPos", static_cast<engine::Vector2 DraggableItem::*>(&DraggableBase::startPos))
        .Field("draggingOffsetDistanceInViewPoint", &DraggableItem::draggingOffsetDistanceInViewPoint)
        .Field("customTarget", &DraggableItem::customTarget);
}

ENGINE_REGISTER_COMPONENT(DraggableItem);

}  // namespace game
