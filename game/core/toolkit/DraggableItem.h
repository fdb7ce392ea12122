#pragma once
// The main drag component: from a press on the item to its release it follows that pointer
// horizontally, vertically or freely, optionally inside a rectangle, optionally moving the
// object's 2D body at physics steps instead of the object, optionally sliding back to where it
// started when released. Levels listen to its events, read `dragging`, switch it with Enable /
// Disable and send it back with ResetPosition; they never move it while it is dragged.
//
// Working space ("pos"): the moved object's world x, y, which for an item on a screen-overlay
// canvas are screen pixels; with canvasScreenSpace the world position seen through the main
// camera as screen pixels. The moved object is customTarget when set, else the item's own.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SceneEvent.h"
#include "game/core/toolkit/DragSupport.h"
#include "game/core/toolkit/PointerEventReceiver.h"

namespace game {

class DraggableItem : public PointerEventReceiver {
public:
    enum class DragType { Horizontal = 0, Vertical = 1, Both = 2 };
    enum class Space { World = 0, Local = 1 };

    // Raised when a press starts a drag (dragging is already true).
    engine::SceneEvent<> DragStartedEvent;
    // Raised when the drag ends: a release, or Disable (also with no drag in progress).
    engine::SceneEvent<> DragEndedEvent;
    // Raised when the component becomes inactive while its object is not being destroyed.
    engine::SceneEvent<> DisabledEvent;

    DragType dragType = DragType::Both;
    bool constrainPosition = false;
    engine::Ref<engine::RectTransform> constaintsRect;
    bool dragging = false;
    bool useRb2d = false;
    bool canvasScreenSpace = false;
    bool supportMultiTouch = false;
    bool autoResetPosOnRelease = false;
    Space autoResetSpace = Space::World;
    float autoResetDur = 1;
    engine::AudioClip autoResetSound;
    bool moveFrontOnDrag = false;
    // Where the slide back goes: local or world x, y by autoResetSpace. A level may write it.
    engine::Vector2 startPos;
    // An offset at the finger while dragging freely, as a share of the screen's width and height.
    engine::Vector2 draggingOffsetDistanceInViewPoint;
    engine::Ref<engine::GameObject> customTarget;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // The release without pointer data, as level code ends a drag.
    void OnPointerUp();

    void Enable();
    // Disables the component, then ends the drag: DisabledEvent, then DragEndedEvent, and no
    // slide back.
    void Disable();
    // Slides back to the start over autoResetDur (the tween library's default ease).
    void ResetPosition();
    // Adds the common pickup sound to DragStartedEvent / the placing sound to DragEndedEvent;
    // each call adds one more listener.
    void PlayPickupOnDragStart();
    void PlayYerlestirmeOnDragRelease();
    // The world point the world-space slide back aims at.
    engine::Vector3 StartInWorld() const;

    engine::Vector3 transformPosition() const;
    // Sets x, y and depth 0.
    void setTransformPosition(engine::Vector3 p);
    engine::Vector2 pos();
    void setPos(engine::Vector2 p);
    engine::Camera* mainCam();
    engine::Vector2 fingerPos() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<DraggableItem>& t);

private:
    engine::Transform* Moved() const;
    void MeasureArea();
    engine::Vector2 FollowTarget();
    void Release();

    DragSupport::Area constrantsRect2;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::GameObject> _startCanvas;
    engine::Vector3 _startInCanvas;
    engine::Vector2 _startPosKept;
    engine::Vector2 offset;
    engine::Ref<engine::Camera> _mainCam;
    int pointerId = -1;
    engine::Ref<engine::GameObject> canvas;
    engine::Vector2 draggingOffsetDistanceInPixel;
    engine::Vector2 _draggingOffsetDistance;
    engine::Tween t;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::DraggableItem::DragType, {"Horizontal", game::DraggableItem::DragType::Horizontal},
                  {"Vertical", game::DraggableItem::DragType::Vertical}, {"Both", game::DraggableItem::DragType::Both});
ENGINE_ENUM_NAMES(game::DraggableItem::Space, {"World", game::DraggableItem::Space::World},
                  {"Local", game::DraggableItem::Space::Local});
