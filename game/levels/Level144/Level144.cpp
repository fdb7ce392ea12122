/*
 * Chains the level from three events: a press swaps the plain horn for the shining one, that horn
 * meeting the wheel starts SetWheel, and the truck's own trigger clears minions while SetWheel
 * drives it. Sweep is not called by the sequence; it depends on the truck really touching the
 * minions. The help enters at Shine and lets the wheel contact start the rest.
 */
#include "game/levels/Level144/Level144.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level144::Describe(engine::TypeBuilder<Level144>& t) {
    t.Base<LevelBase>()
        .Field("yildiz", &Level144::yildiz)
        .Field("bulutAppear", &Level144::bulutAppear)
        .Field("truckMoving", &Level144::truckMoving)
        .Field("kapiyiAcma", &Level144::kapiyiAcma)
        .Field("blipDisappear", &Level144::blipDisappear)
        .Field("zelvoHorn", &Level144::zelvoHorn)
        .Field("zelvoHornShiny", &Level144::zelvoHornShiny)
        .Field("truck", &Level144::truck)
        .Field("truckTarget", &Level144::truckTarget)
        .Field("doors", &Level144::doors)
        .Field("lioraDorvin", &Level144::lioraDorvin)
        .Field("wheel", &Level144::wheel);
}
ENGINE_REGISTER_COMPONENT(Level144);

void Level144::Start() {
    engine::Ref<Level144> self(this);
    zelvoHorn->onPress.AddListener([self] {
        if (self) self->Shine();
    });
    zelvoHornShiny->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "wheel"))
            engine::Forget(SetWheel(self, engine::Ref<engine::GameObject>(other->gameObject())), "Level144 wheel");
    });
    truck->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Sweep(other);
    });
}

void Level144::Shine() {
    ExtensionMethods::ReplaceWith(levels::ObjectOf(zelvoHorn), levels::ObjectOf(zelvoHornShiny));
    levels::Sfx(yildiz);
}

engine::Task<> Level144::SetWheel(engine::Ref<Level144> self, engine::Ref<engine::GameObject> place) {
    levels::Sfx(self->bulutAppear);
    if (auto drag = levels::DragOf(self->zelvoHornShiny)) {
        drag->Disable();
        drag->ResetPosition();
    }
    // The wheel object is there from the start for the horn to touch; only its picture is switched
    // on.
    if (auto* image = place->GetComponent<engine::Image>()) image->setEnabled(true);
    engine::DOMove(self->truck->transform(), self->truckTarget->position(), 2).SetEase(engine::Ease::InSine);
    levels::Sfx(self->truckMoving);
    // As long as the drive, so the doors open when the truck has arrived.
    co_await engine::Delay(2000);
    if (!self) co_return;
    ExtensionMethods::ReplaceWith(self->doors.at(0), self->doors.at(1));
    levels::Sfx(self->kapiyiAcma);
    engine::DOMove(self->lioraDorvin, self->doors.at(1)->transform()->position(), 1);
    self->Win(2, nullptr);
}

void Level144::Sweep(engine::Collider2D* other) {
    // A part of the name is enough here, so minions with differing suffixes go too, while the
    // wheel or the horn is ignored.
    if (!levels::NameContains(other, "minion")) return;
    other->gameObject()->SetActive(false);
    levels::Sfx(blipDisappear);
}

engine::Task<bool> Level144::GetHelp() { return Help(this); }

engine::Task<bool> Level144::Help(engine::Ref<Level144> self) {
    self->Shine();
    co_await engine::DOMove(self->zelvoHornShiny->transform(), self->wheel->position(), 1);
    // SetWheel calls Win about 2 s after the contact, so this covers the drive and the opening
    // doors. self is not used afterwards and needs no test.
    co_await engine::Delay(4000);
    co_return true;
}

}  // namespace game
