/*
 * Fixes the pin to the map on contact and plays a short landing before the win. The trigger
 * handler starts Stick, and the help only moves the pin, so it reaches Stick through that same
 * handler.
 */
#include "game/levels/Level143/Level143.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level143::Describe(engine::TypeBuilder<Level143>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level143::pickup)
        .Field("belirme", &Level143::belirme)
        .Field("pin", &Level143::pin)
        .Field("map", &Level143::map);
}
ENGINE_REGISTER_COMPONENT(Level143);

void Level143::Start() {
    engine::Ref<Level143> self(this);
    levels::DragOf(pin)->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->pickup);
    });
    pin->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "map")) engine::Forget(Stick(self, other->transform()->position()), "Level143 pin");
    });
}

// centre is a copy of the map's position, so it stays valid across the wait.
engine::Task<> Level143::Stick(engine::Ref<Level143> self, engine::Vector3 centre) {
    levels::Sfx(self->belirme);
    self->pin->setEnabled(false);
    levels::StopDragHere(levels::DragOf(self->pin).tryGet());
    engine::Transform* t = self->pin->transform();
    t->setPosition(centre);
    engine::DORotate(t, {0, 0, 180}, 0.5f);
    // Lets the 0.5 s turn finish before the hop starts.
    co_await engine::Delay(500);
    if (!self) co_return;
    // Start and end are the same point, so the pin only rises 30 units and comes back. Two passes
    // of 0.7 s make 1.4 s of hopping.
    engine::DOJump(self->pin->transform(), centre, 30, 1, 0.7f).SetEase(engine::Ease::InSine).SetLoops(2, engine::LoopType::Yoyo);
    self->Win(2.5f, nullptr);
}

engine::Task<bool> Level143::GetHelp() { return Help(this); }

engine::Task<bool> Level143::Help(engine::Ref<Level143> self) {
    levels::Sfx(self->pickup);
    co_await engine::DOMove(self->pin->transform(), self->map->position(), 1);
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
