#pragma once
// The smaller form of DraggableItem that some scenes use: no offset at the finger, no local
// slide-back space (the slide back always follows the canvas), no other object to move and no
// disable event; it can clamp its present position into its area on demand.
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

class DraggableItemV2 : public PointerEventReceiver {
public:
    enum class DragType { Horizontal = 0, Vertical = 1, Both = 2 };

    engine::SceneEvent<> DragStartedEvent;
    engine::SceneEvent<> DragEndedEvent;

    DragType dragType = DragType::Both;
    bool constrainPosition = false;
    engine::Ref<engine::RectTransform> constaintsRect;
    bool dragging = false;
    bool useRb2d = false;
    bool canvasScreenSpace = false;
    bool supportMultiTouch = false;
    bool autoResetPosOnRelease = false;
    float autoResetDur = 1;
    engine::AudioClip autoResetSound;
    bool moveFrontOnDrag = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerUp();

    void Enable();
    // Disables the component, then ends the drag (DragEndedEvent, no slide back).
    void Disable();
    void ResetPosition();
    engine::Vector3 StartInWorld() const;
    // Clamps the present position into the constraint area once; nothing when unconstrained.
    void ConstraintUpdate();

    engine::Vector2 pos();
    void setPos(engine::Vector2 p);
    engine::Camera* mainCam();
    engine::Vector2 fingerPos() const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<DraggableItemV2>& t);

private:
    void MeasureArea();
    engine::Vector2 FollowTarget();
    void Release();

    DragSupport::Area constrantsRect2;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vector2 startPos;
    engine::Ref<engine::GameObject> _startCanvas;
    engine::Vector3 _startInCanvas;
    engine::Vector2 offset;
    engine::Ref<engine::Camera> _mainCam;
    int pointerId = -1;
    engine::Ref<engine::GameObject> canvas;
    engine::Tween t;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::DraggableItemV2::DragType, {"Horizontal", game::DraggableItemV2::DragType::Horizontal},
                  {"Vertical", game::DraggableItemV2::DragType::Vertical},
                  {"Both", game::DraggableItemV2::DragType::Both});
