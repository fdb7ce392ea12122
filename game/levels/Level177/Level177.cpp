/*
 * Opens a bag on a press and connects the phone when its collider enters the cable's trigger.
 * OpenBag and Connect do the work for the player, and the help uses both, the first by a direct
 * call and the second by moving the phone into the trigger. The inherited over flag lets one
 * connection through.
 */
#include "game/levels/Level177/Level177.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level177::Describe(engine::TypeBuilder<Level177>& t) {
    t.Base<LevelBase>()
        .Field("vuraComplaining", &Level177::vuraComplaining)
        .Field("clothes", &Level177::clothes)
        .Field("pickup", &Level177::pickup)
        .Field("bag", &Level177::bag)
        .Field("bagOpen", &Level177::bagOpen)
        .Field("cable", &Level177::cable)
        .Field("phone", &Level177::phone)
        .Field("phone2", &Level177::phone2)
        .Field("vuras", &Level177::vuras);
}
ENGINE_REGISTER_COMPONENT(Level177);

void Level177::Start() {
    // Twice, back to back.
    levels::Sfx(vuraComplaining);
    // The delay is the clip's own length: a clip of 1.5 s starts again at 1.5 s.
    ExtensionMethods::Play(vuraComplaining, vuraComplaining.length());
    engine::Ref<Level177> self(this);
    bag->onPress.AddListener([self] {
        if (self) self->OpenBag();
    });
    phone->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->pickup);
    });
    cable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Connect(other);
    });
}

void Level177::OpenBag() {
    ExtensionMethods::ReplaceWith(bag->gameObject(), bagOpen);
    levels::Sfx(clothes);
}

void Level177::Connect(engine::Collider2D* other) {
    // Further entries after the first connection are dropped, so the pictures are swapped and the
    // win is called once.
    if (over || !levels::Named(other, "phone")) return;
    over = true;
    // Swaps the object that owns the collider, which is the one that carries the name tested
    // above.
    ExtensionMethods::ReplaceWith(other->gameObject(), phone2);
    ExtensionMethods::ReplaceWith(vuras[0], vuras[1]);
    Win(2, nullptr);
}

engine::Task<bool> Level177::GetHelp() { return Help(this); }

engine::Task<bool> Level177::Help(engine::Ref<Level177> self) {
    self->OpenBag();
    // Leaves the open bag in view for a second before the phone sets off.
    co_await engine::Delay(1000);
    if (!self) co_return true;
    engine::DOMove(self->phone->transform(), self->cable->transform()->position(), 1);
    levels::Sfx(self->pickup);
    // Two seconds remain after the move for the new pictures and the win.
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
