#pragma once
// Forwards its object's 2D trigger and collision contacts as events, so that level code can
// listen to a dragged item meeting its target. Silent while disabled; the contacts themselves
// go on. A trigger contact that an item sliding back to its start runs into is not told
// (ReturnTrip).
#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/SceneEvent.h"

namespace game {

// Listeners receive the other object's collider.
using Collider2DEvent = engine::SceneEvent<engine::Collider2D*>;
// Listeners receive the collision as this object sees it.
using Collision2DEvent = engine::SceneEvent<const engine::Collision2D&>;

class TriggerEmitter : public engine::Behaviour {
public:
    Collider2DEvent OnTriggerEnter2d;
    Collider2DEvent OnTriggerStay2d;
    Collider2DEvent OnTriggerExit2d;
    Collision2DEvent OnCollisionEnter2d;
    Collision2DEvent OnCollisionStay2d;
    Collision2DEvent OnCollisionExit2d;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

    static void Describe(engine::TypeBuilder<TriggerEmitter>& t);
};

}  // namespace game
