/*
 * Fires aimed balls on a repeating timer and decides by the name of the collider they meet whether
 * a speaker is used up or the level is lost. Start sets the timer, Fire hands each ball a callback
 * into Hit, and Hit keeps the count and stops the timer at either end. Help replaces the timer
 * with its own calls to Fire but leaves counting and winning to Hit.
 */
#include "game/levels/Level118/Level118.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/AimedShot.h"

namespace game {

void Level118::Describe(engine::TypeBuilder<Level118>& t) {
    t.Base<LevelBase>()
        .Field("elektrik", &Level118::elektrik)
        .Field("spellSound", &Level118::spellSound)
        .Field("crash", &Level118::crash)
        .Field("disappearBlip", &Level118::disappearBlip)
        .Field("powerball", &Level118::powerball)
        .Field("liora", &Level118::liora)
        .Field("spell", &Level118::spell)
        .Field("speakers", &Level118::speakers)
        .Method("Fire", &Level118::Fire);
}
ENGINE_REGISTER_COMPONENT(Level118);

void Level118::Start() {
    levels::Sfx(elektrik);
    engine::DOScale(spell, {1, 1, 0}, 2).SetEase(engine::Ease::Linear);
    // Fire is named by a string that matches its Method entry in Describe, so the two change
    // together. Shots come at 2 s, 5 s, 8 s; the first as the spell's 2 s growth ends.
    InvokeRepeating("Fire", kFirstShot, kShotEvery);
}

void Level118::Fire() {
    levels::Sfx(spellSound);
    engine::Ref<Level118> self(this);
    levels::FireAimedShot(*powerball, *liora, [self](const engine::Ref<engine::GameObject>& shot, engine::Collider2D* other) {
        if (self) self->Hit(shot, other);
    });
}

// Colliders with other names are ignored and the ball is not ended.
void Level118::Hit(const engine::Ref<engine::GameObject>& shot, engine::Collider2D* other) {
    if (levels::Named(other, "speaker")) {
        levels::Sfx(disappearBlip);
        levels::EndAimedShot(shot);
        other->gameObject()->SetActive(false);
        // Equality with the raised count lets the win run at the third speaker only, even if a
        // ball still in flight hits another one.
        if (++cnt_ == kSpeakersToWin) {
            CancelInvoke();
            Win(1, nullptr);
        }
    } else if (levels::Named(other, "liora")) {
        levels::EndAimedShot(shot);
        CancelInvoke();
        Lose(1, nullptr);
        levels::Sfx(crash);
        LioraAnim::PlayAnim_(LioraAnim::Anim::fall);
        LioraAnim::PlayFace_(LioraAnim::AnimFace::uzgun);
    }
}

engine::Task<bool> Level118::GetHelp() { return Help(this); }

engine::Task<bool> Level118::Help(engine::Ref<Level118> self) {
    self->CancelInvoke();
    self->liora->SetAsLastSibling();
    // Without her collider a ball aimed at her goes on to the speaker behind and cannot lose the
    // level.
    if (auto* box = self->liora->gameObject()->GetComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    for (size_t i = 0; i < self->speakers.size(); ++i) {
        // The first move is instant and the others take 0.5 s, so she has arrived when the 500 ms
        // wait ends and Fire takes her position as its aim.
        engine::DOMove(self->liora, self->speakers[i]->position(), i == 0 ? 0 : 0.5f);
        co_await engine::Delay(500);
        if (!self) co_return true;
        self->Fire();
        co_await engine::Delay(1000);
        if (!self) co_return true;
    }
    co_return true;
}

}  // namespace game
