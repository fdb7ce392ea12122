/*
 * Chains the attacks so that each catch schedules the next one. Start runs Begin, which hooks up
 * the triggers and grows the bolt; LightningHit leads to Spell1, SpellHit to Spell2, and Spell2
 * decides the level. Each attack is a tween whose completion loses, so a catch works by killing
 * that tween in time. The coroutines and callbacks hold a Ref to the level and most test it after
 * a wait, as the level may be gone by then.
 */
#include "game/levels/Level150/Level150.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

// bolt_ is not listed, because Begin derives it from the parent of lighting.
void Level150::Describe(engine::TypeBuilder<Level150>& t) {
    t.Base<LevelBase>()
        .Field("spiderwebShoot", &Level150::spiderwebShoot)
        .Field("electric", &Level150::electric)
        .Field("thorSound", &Level150::thorSound)
        .Field("spellSound", &Level150::spellSound)
        .Field("hulkRoar", &Level150::hulkRoar)
        .Field("spider", &Level150::spider)
        .Field("web", &Level150::web)
        .Field("lokiHeads", &Level150::lokiHeads)
        .Field("lighting", &Level150::lighting)
        .Field("thorLastPos", &Level150::thorLastPos)
        .Field("spell1", &Level150::spell1)
        .Field("spell2", &Level150::spell2)
        .Field("liora", &Level150::liora)
        .Field("bulkLastPos", &Level150::bulkLastPos)
        .Field("thor", &Level150::thor)
        .Field("bulk", &Level150::bulk)
        .Field("thorPos", &Level150::thorPos);
}
ENGINE_REGISTER_COMPONENT(Level150);

void Level150::Start() { engine::Forget(Begin(this), "Level150 start"); }

engine::Task<> Level150::Begin(engine::Ref<Level150> self) {
    // Set before the listeners are added, since LightningHit uses bolt_.
    self->bolt_ = self->lighting->transform()->parent()->gameObject()->rectTransform();
    self->spider->onPress.AddListener([self] {
        if (self) self->SpiderPress();
    });
    self->lighting->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->LightningHit(other);
    });
    self->spell1->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->SpellHit(other);
    });
    co_await engine::Delay(1000);
    if (!self) co_return;
    // With the 1 s wait before it, the bolt is full 4 s after the start, which is the time left to
    // bring Thor in.
    engine::DOSizeDeltaX(self->bolt_, kBoltWidth, 3).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->Lose(nullptr);
    });
    levels::Sfx(self->electric);
}

void Level150::Retire(const engine::Ref<engine::Transform>& hero, const engine::Ref<engine::Transform>& place) {
    // Dragging goes off first, so the player cannot pull the hero back out of his walk.
    if (auto* drag = hero->gameObject()->GetComponent<DraggableItem>()) drag->setEnabled(false);
    // A move still carrying him there (the help's) ends here.
    engine::Tweens::Kill(hero);
    engine::DOMove(hero, place->position(), 0.8f);
}

void Level150::Fly(const engine::Ref<TriggerEmitter>& spell, float seconds) {
    levels::Show(spell, true);
    engine::Ref<Level150> self(this);
    // Liora's position is read once, at launch.
    engine::DOMove(spell->transform(), liora->position(), seconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->Lose(nullptr);
    });
}

void Level150::LightningHit(engine::Collider2D* other) {
    if (!levels::Named(other, "thor")) return;
    levels::Sfx(thorSound);
    // Hiding the bolt would not be enough: its tween could still complete and lose.
    engine::Tweens::Kill(bolt_);
    bolt_->gameObject()->SetActive(false);
    Retire(thor, thorLastPos);
    engine::Forget(Spell1(this), "Level150 first spell");
}

engine::Task<> Level150::Spell1(engine::Ref<Level150> self) {
    co_await engine::Delay(1000);
    if (!self) co_return;
    self->Fly(self->spell1, 3);
    // From the cast on, the web needs 0.75 s to grow and Spell2 looks 2 s after Bulk's catch, so
    // the last useful press comes about 1.25 s after that catch.
    self->spider->interactable = true;
    levels::Sfx(self->spellSound);
}

void Level150::SpellHit(engine::Collider2D* other) {
    if (!levels::Named(other, "bulk")) return;
    levels::Sfx(hulkRoar);
    engine::Tweens::Kill(spell1->transform());
    levels::Hide(spell1);
    Retire(bulk, bulkLastPos);
    engine::Forget(Spell2(this), "Level150 second spell");
}

engine::Task<> Level150::Spell2(engine::Ref<Level150> self) {
    co_await engine::Delay(2000);
    if (!self) co_return;
    // The heads are checked once, here. No listener is attached to spell2, so when it is cast, a
    // web finishing later does not stop it.
    if (levels::Shown(self->lokiHeads.at(0))) self->Fly(self->spell2, 1);
    else self->Win(nullptr);
}

void Level150::SpiderPress() {
    // The width restarts from zero, so a repeated press shoots the web out again.
    web->setSizeDelta(ExtensionMethods::Set(web->sizeDelta(), 0.0f));
    web->gameObject()->SetActive(true);
    levels::Sfx(spiderwebShoot);
    engine::Ref<Level150> self(this);
    engine::DOSizeDeltaX(web, kWebWidth, 0.75f).SetEase(engine::Ease::OutCirc).OnComplete([self] {
        if (!self) return;
        self->web->gameObject()->SetActive(false);
        ExtensionMethods::ReplaceWith(self->lokiHeads.at(0), self->lokiHeads.at(1));
        AudioManager::PlaySnap();
    });
}

engine::Task<bool> Level150::GetHelp() { return Help(this); }

// Moves the heroes and leaves the catching to the same triggers the player uses. If Bulk catches
// as he arrives, the web is full 1.75 s later (1 s wait plus 0.75 s growth), ahead of Spell2's
// check at 2 s.
engine::Task<bool> Level150::Help(engine::Ref<Level150> self) {
    co_await engine::DOMove(self->thor, self->thorPos->position(), 0.5f);
    co_await engine::Delay(1000);
    co_await engine::DOMove(self->bulk, self->thorPos->position(), 0.5f);
    co_await engine::Delay(1000);
    self->SpiderPress();
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
