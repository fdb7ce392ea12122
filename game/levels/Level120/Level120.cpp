/*
 * A drag-and-drop puzzle run by events: Start listens to the cone's drag and trigger, and contact
 * with the collider named "liora" starts CallForHelp, which swaps her picture, waits and wins.
 * Help only slides the cone onto her and calls no win itself, so it depends on the same trigger
 * listener as the player's drag.
 */
#include "game/levels/Level120/Level120.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level120::Describe(engine::TypeBuilder<Level120>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level120::pickup)
        .Field("lioraHelp", &Level120::lioraHelp)
        .Field("oldmanLaugh", &Level120::oldmanLaugh)
        .Field("cone", &Level120::cone)
        .Field("lioras", &Level120::lioras)
        .Field("powerman", &Level120::powerman)
        .Field("powermanLp", &Level120::powermanLp);
}
ENGINE_REGISTER_COMPONENT(Level120);

void Level120::Start() {
    engine::Ref<Level120> self(this);
    levels::DragOf(cone)->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->pickup);
    });
    cone->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "liora")) engine::Forget(CallForHelp(self), "Level120 call");
    });
}

engine::Task<> Level120::CallForHelp(engine::Ref<Level120> self) {
    // Hidden before the wait, as the picture that comes next already shows her with the cone.
    self->cone->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(self->lioras.at(0), self->lioras.at(1));
    levels::Sfx(self->lioraHelp);
    co_await engine::Delay(1000);
    // The level can be gone after the wait, so the Ref is tested before its fields are used again.
    if (!self) co_return;
    engine::DOMoveX(self->powerman, self->powermanLp->position().x, 1);
    levels::Sfx(self->oldmanLaugh);
    self->Win(2, nullptr);
}

engine::Task<bool> Level120::GetHelp() { return Help(this); }

engine::Task<bool> Level120::Help(engine::Ref<Level120> self) {
    levels::Sfx(self->pickup);
    self->cone->transform()->SetAsLastSibling();
    engine::DOMove(self->cone->transform(), self->lioras.at(0)->transform()->position(), 1);
    // Covers the 1 s slide, the 1 s wait in CallForHelp and the 2 passed to Win.
    co_await engine::Delay(4000);
    co_return true;
}

}  // namespace game
