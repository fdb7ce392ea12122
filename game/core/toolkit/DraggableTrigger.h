#pragma once
// A bare drag for an object with a 2D collider: a press on the collider picks it up, it
// follows the pointer seen through the main camera while the press is held, and the release
// drops it.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/SceneEvent.h"

namespace game {

class DraggableTrigger : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::SceneEvent<> DragStartedEvent;
    engine::SceneEvent<> DragEndedEvent;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<DraggableTrigger>& t);

private:
    engine::Vector3 PointerInWorld();

    engine::Ref<engine::Camera> cam;
    engine::Vector3 offset;
    bool held = false;
};

}  // namespace game
