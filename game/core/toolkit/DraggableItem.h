#pragma once
// The main drag component (see DraggableBase for the drag itself). Beyond the smaller form it
// can move another object (customTarget), hold the item at an offset from the finger while it
// is dragged freely, slide back in local space, and tell when it is switched off.
#include "game/core/toolkit/DraggableBase.h"

namespace game {

class DraggableItem : public DraggableBase {
public:
    enum class Space { World = 0, Local = 1 };

    // Raised when the component becomes inactive while its object is not being destroyed.
    engine::SceneEvent<> DisabledEvent;

    Space autoResetSpace = Space::World;
    // An offset at the finger while dragging freely, as a share of the screen's width and height.
    engine::Vector2 draggingOffsetDistanceInViewPoint;
    engine::Ref<engine::GameObject> customTarget;

    // Adds the common pickup sound to DragStartedEvent / the placing sound to DragEndedEvent;
    // each call adds one more listener.
    void PlayPickupOnDragStart();
    void PlayYerlestirmeOnDragRelease();
    // The canvas place of the start while startPos is as Start left it; startPos once a level
    // wrote it.
    engine::Vector3 StartInWorld() const override;

    // Records the item's present place as the place it slides back to.
    void SetFirstPositionData();

    engine::Vector3 transformPosition() const;
    // Sets x, y and depth 0.
    void setTransformPosition(engine::Vector3 p);

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<DraggableItem>& t);

protected:
    engine::Transform* Moved() const override;
    void BeginDrag() override;
    engine::Vector2 FingerOffset() override;
    engine::Tween SlideBack() override;

private:
    engine::Vector2 _startPosKept;
    engine::Vector2 draggingOffsetDistanceInPixel;
    engine::Vector2 _draggingOffsetDistance;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::DraggableItem::Space, {"World", game::DraggableItem::Space::World},
                  {"Local", game::DraggableItem::Space::Local});
