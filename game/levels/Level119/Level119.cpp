/*
 * Fires aimed balls on a repeating timer, counts the speakers they use up, and after the second
 * lets Liora be dragged to Loki for the win. Fire passes each ball's collisions to Hit, which
 * counts or loses, while Liora's own trigger events go to LioraTouches, which wins. The two paths
 * meet in the drag component that Hit enables. Help drives both by moving objects and calling
 * Fire, so the win still comes from LioraTouches.
 */
#include "game/levels/Level119/Level119.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/AimedShot.h"

namespace game {

void Level119::Describe(engine::TypeBuilder<Level119>& t) {
    t.Base<LevelBase>()
        .Field("elektrik", &Level119::elektrik)
        .Field("spellSound", &Level119::spellSound)
        .Field("crash", &Level119::crash)
        .Field("disappearBlip", &Level119::disappearBlip)
        .Field("releaseYerlesme", &Level119::releaseYerlesme)
        .Field("lioraSad", &Level119::lioraSad)
        .Field("powerball", &Level119::powerball)
        .Field("dorvin", &Level119::dorvin)
        .Field("dorvinDown", &Level119::dorvinDown)
        .Field("spell", &Level119::spell)
        .Field("speakers", &Level119::speakers)
        .Field("speakerPos", &Level119::speakerPos)
        .Field("liora", &Level119::liora)
        .Field("lokis", &Level119::lokis)
        .Method("Fire", &Level119::Fire);
}
ENGINE_REGISTER_COMPONENT(Level119);

void Level119::Start() {
    levels::Sfx(elektrik);
    engine::DOScale(spell, {1, 1, 0}, 2).SetEase(engine::Ease::Linear);
    // The string has to match the Method entry in Describe. The shots come at 2 s, 5 s, 8 s and so
    // on until CancelInvoke.
    InvokeRepeating("Fire", kFirstShot, kShotEvery);
    engine::Ref<Level119> self(this);
    // Listens from the start, although dragging her is off until the second speaker is gone.
    liora->gameObject()->GetComponent<TriggerEmitter>()->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->LioraTouches(other);
    });
}

void Level119::Fire() {
    levels::Sfx(spellSound);
    engine::Ref<Level119> self(this);
    levels::FireAimedShot(*powerball, *dorvin, [self](const engine::Ref<engine::GameObject>& shot, engine::Collider2D* other) {
        if (self) self->Hit(shot, other);
    });
}

void Level119::Hit(const engine::Ref<engine::GameObject>& shot, engine::Collider2D* other) {
    if (levels::Named(other, "speaker")) {
        levels::Sfx(disappearBlip);
        levels::EndAimedShot(shot);
        other->gameObject()->SetActive(false);
        // Exact equality enables her once; speakers hit later only raise the count. The timer
        // keeps running, so Dorvin still needs cover while she is dragged.
        if (++cnt_ == kSpeakersToFreeLiora) liora->setEnabled(true);
    } else if (levels::Named(other, "dorvin")) {
        levels::EndAimedShot(shot);
        CancelInvoke();
        Lose(1, nullptr);
        levels::Sfx(crash);
        LioraAnim::PlayFace_(LioraAnim::AnimFace::uzgun);
        // dorvin is held as a transform, so its object is wrapped in a Ref for the swap.
        ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(dorvin->gameObject()), dorvinDown);
    }
}

// Contact alone decides: the win comes as she enters Loki's collider, without waiting for the drag
// to end. Her other contacts are ignored.
void Level119::LioraTouches(engine::Collider2D* other) {
    if (!levels::Named(other, "loki")) return;
    levels::Sfx(releaseYerlesme);
    ExtensionMethods::Play(lioraSad, 0.2f);
    ExtensionMethods::ReplaceWith(lokis.at(0), lokis.at(1));
    spell->gameObject()->SetActive(false);
    liora->gameObject()->SetActive(false);
    // Stops the balls before the win, so that no new one is fired at Dorvin during the ending.
    CancelInvoke();
    Win(1, nullptr);
}

engine::Task<bool> Level119::GetHelp() { return Help(this); }

engine::Task<bool> Level119::Help(engine::Ref<Level119> self) {
    // Ends the regular shots so that balls come only when a speaker is in place.
    self->CancelInvoke();
    self->speakers.at(0)->SetAsLastSibling();
    // With his collider off, a ball that gets past the speaker cannot lose the level.
    if (auto* box = self->dorvin->gameObject()->GetComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    for (size_t i = 0; i < 2; ++i) {
        if (i > 0) self->speakers.at(i)->SetAsLastSibling();
        // Both speakers use the same spot, one after the other: the first jumps there at once, is
        // hit and vanishes, then the second glides in within 0.5 s, before the shot that follows
        // the 500 ms wait.
        engine::DOMove(self->speakers.at(i), self->speakerPos->position(), i == 0 ? 0 : 0.5f);
        co_await engine::Delay(500);
        if (!self) co_return true;
        self->Fire();
        co_await engine::Delay(1000);
        if (!self) co_return true;
    }
    // Her trigger fires on the way to Loki and wins through LioraTouches; the 2 s wait leaves room
    // for the 1 s move.
    engine::DOMove(self->liora->transform(), self->lokis.at(0)->transform()->position(), 1);
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
