/*
 * Keeps the puzzle's progress in which objects are shown: the fire on the wood, the flame on the
 * torch and the lit torch that replaces the loose one in the holder. A tap sends a copy of the
 * arrow at the slime; the lit torch's trigger can switch on the copy's flame during the flight,
 * and the flame is read on landing to decide whether Burn runs. Help moves the stone and the torch
 * by tween, then fires a shot that burns in any case.
 */
#include "game/levels/Level204/Level204.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level204::Describe(engine::TypeBuilder<Level204>& t) {
    t.Base<LevelBase>()
        .Field("monster", &Level204::monster)
        .Field("pickup", &Level204::pickup)
        .Field("belirme", &Level204::belirme)
        .Field("okArrow", &Level204::okArrow)
        .Field("mumyaNo", &Level204::mumyaNo)
        .Field("kenzo", &Level204::kenzo)
        .Field("arrow", &Level204::arrow)
        .Field("slime", &Level204::slime)
        .Field("stone", &Level204::stone)
        .Field("woodFire", &Level204::woodFire)
        .Field("torch", &Level204::torch)
        .Field("torchfire", &Level204::torchfire)
        .Field("torchWithfire", &Level204::torchWithfire)
        .Field("slimeFire", &Level204::slimeFire)
        .Field("handle2", &Level204::handle2);
}
ENGINE_REGISTER_COMPONENT(Level204);

void Level204::Start() {
    engine::Ref<Level204> self(this);
    levels::Sfx(monster);
    kenzo->onPress.AddListener([self] {
        if (self) self->Shoot(false);
    });
    stone->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "wood")) levels::Show(self->woodFire, true);
    });
    // The field holds the emitter, so the drag component is looked up on the same object; without
    // one, no pickup sound is wired.
    if (auto drag = levels::DragOf(torch))
        drag->DragStartedEvent.AddListener([self] {
            if (self) levels::Sfx(self->pickup);
        });
    torch->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->TorchTouches(other);
    });
    torchWithfire->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // Part of the name is enough, so a copied arrow still counts if its name is longer than
        // the template's.
        if (!self || !levels::NameContains(other, "arrow")) return;
        levels::ShowChild(other->transform(), 0, true);
        levels::Sfx(self->belirme);
    });
}

// The jump's target is the current position, so the object lands where it started after 0.5 s.
void Level204::Hop(engine::Transform* t) { engine::DOJump(t, t->position(), 20, 1, 0.5f); }

void Level204::Shoot(bool always) {
    engine::Ref<Level204> self(this);
    // The copy shares the template's parent, and the template itself is neither moved nor
    // destroyed, so each tap can make a new shot while others are in flight.
    engine::Ref<engine::GameObject> shot(engine::Instantiate(arrow.get(), arrow->transform()->parent()));
    levels::Sfx(okArrow);
    engine::DOMove(shot->transform(), slime->position(), kFlightSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, shot, always] {
            // Two seconds pass between launch and landing, and either object may be gone by then.
            if (!self || !shot) return;
            const engine::Transform* t = shot->transform();
            const bool lit = t->childCount() > 0 && t->GetChild(0)->gameObject()->activeSelf();
            // With two lit arrows fired at 0 s and 0.5 s, the first lands at 2 s and calls Burn;
            // the second lands at 2.5 s, finds `over` set and is just destroyed.
            if (always || (!self->over && lit)) self->Burn();
            engine::Destroy(shot);
        });
}

void Level204::Burn() {
    over = true;
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(slime->gameObject()), slimeFire);
    if (slimeFire) engine::DOMoveX(slimeFire->transform(), 500, 1).SetRelative();
    levels::Sfx(mumyaNo);
    Win(1.5f, nullptr);
}

// An unlit torch brought to the holder is not taken.
void Level204::TorchTouches(engine::Collider2D* other) {
    if (levels::Named(other, "fire")) {
        // Nothing here puts the flame out again, so the torch can leave the fire and still pass
        // the holder's test below.
        levels::Show(torchfire, true);
        levels::Sfx(belirme);
        Hop(torch->transform());
    } else if (levels::Named(other, "handle2") && levels::Shown(torchfire)) {
        ExtensionMethods::ReplaceWith(levels::ObjectOf(torch), levels::ObjectOf(torchWithfire));
        AudioManager::PlaySnap();
    }
}

engine::Task<bool> Level204::GetHelp() { return Help(this); }

engine::Task<bool> Level204::Help(engine::Ref<Level204> self) {
    engine::DOMove(self->stone->transform(), self->woodFire->transform()->position(), 1);
    // Each move lasts 1 s, so the 1.3 s waits leave 0.3 s after arrival for the contact to take
    // effect before the next move.
    co_await engine::Delay(1300);
    // Last among its siblings, the torch is drawn over them on its way.
    self->torch->transform()->SetAsLastSibling();
    engine::DOMove(self->torch->transform(), self->woodFire->transform()->position(), 1);
    levels::Sfx(self->pickup);
    co_await engine::Delay(1300);
    engine::DOMove(self->torch->transform(), self->handle2->position(), 1);
    co_await engine::Delay(1300);
    self->Shoot(true);
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
