/*
 * Runs a timed duel in which the order of rounds is fixed and the player chooses only the aim. A
 * coroutine stands the opponents up one at a time, and bullets are tweened copies whose contacts
 * come back through the listeners set up in Start. ThugDown records a fallen opponent in
 * thugAlive, which the round reads after the gunman's shot, while Hit stops the coroutine and
 * leaves it to Res to start a new one. The aim index doubles as the opponent index, so opponent k
 * is shot at with aim k.
 */
#include "game/families/bonus/Bonus6.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/families/bonus/BonusRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void Bonus6::Describe(engine::TypeBuilder<Bonus6>& t) {
    t.Base<LevelBase>()
        .Field("whoosh", &Bonus6::whoosh)
        .Field("bulletSound", &Bonus6::bulletSound)
        .Field("crash", &Bonus6::crash)
        .Field("dovir", &Bonus6::dovir)
        .Field("dovirBody", &Bonus6::dovirBody)
        .Field("dovirArms", &Bonus6::dovirArms)
        .Field("bullet", &Bonus6::bullet)
        .Field("bulletRotations", &Bonus6::bulletRotations)
        .Field("thugsHiding", &Bonus6::thugsHiding)
        .Field("thugsStanding", &Bonus6::thugsStanding)
        .Field("thugsDead", &Bonus6::thugsDead)
        .Field("thugBullets", &Bonus6::thugBullets)
        .Field("bulletTargets", &Bonus6::bulletTargets);
}
ENGINE_REGISTER_COMPONENT(Bonus6);

void Bonus6::Start() {
    // Kept so that Res can undo any turn a standing opponent has taken. The array holds three, so
    // thugsStanding needs at least three entries or at() throws.
    for (size_t k = 0; k < thugStartRt.size(); ++k) thugStartRt[k] = thugsStanding.at(k)->transform()->rotation();
    engine::Ref<Bonus6> self(this);
    dovir->swipeOptions.at(1).onSwiped.AddListener([self] {
        if (self) self->ChangeArms(true);
    });
    dovir->swipeOptions.at(3).onSwiped.AddListener([self] {
        if (self) self->ChangeArms(false);
    });
    if (auto* emitter = dovir->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->Hit(other);
        });
    for (int k = 0; k < 3; ++k)
        if (auto* emitter = thugsStanding.at(static_cast<size_t>(k))->GetComponent<TriggerEmitter>())
            emitter->OnTriggerEnter2d.AddListener([self, k](engine::Collider2D* other) {
                if (self) self->ThugDown(k, other);
            });
    co = StartCoroutine(_Fight());
}

// The aim moves one step per swipe and stays within 0 to 2. From 1 a swipe down gives 0; another
// computes -1 and leaves arms and state alone, though the sound still plays.
void Bonus6::ChangeArms(bool down) {
    int next = down ? state - 1 : state + 1;
    if (next >= 0 && next <= 2) {
        ExtensionMethods::ReplaceWith(dovirArms.at(static_cast<size_t>(state)), dovirArms.at(static_cast<size_t>(next)));
        state = next;
    }
    Sfx(whoosh);
}

// Opponents 1, 0 and 2 in turn; the fight is won once the last of them is down.
engine::Routine Bonus6::_Fight() {
    co_await engine::WaitForSeconds(waitTime);
    co_await Round(1);
    co_await Round(0);
    co_await Round(2);
    if (!thugAlive[2]) Win(1, nullptr);
}

// With waitTime at 1.5 s the opponent stands up at 0, the gunman shoots at 1.5, the result is read
// at 3 and a survivor shoots back, then ducks at 4.5. Bullets fly for 1 s, so waitTime must stay
// above that for each to land before the next step.
engine::Routine Bonus6::Round(int k) {
    Stand(k, true);
    co_await engine::WaitForSeconds(waitTime);
    DovirBullet();
    co_await engine::WaitForSeconds(waitTime);
    // ThugDown has already swapped the standing figure for the dead one; going on to Stand(k,
    // false) would bring the hiding figure back beside it.
    if (!thugAlive.at(static_cast<size_t>(k))) co_return;
    ThugFires(k);
    co_await engine::WaitForSeconds(waitTime);
    Stand(k, false);
}

void Bonus6::Stand(int k, bool standing) {
    thugsHiding.at(static_cast<size_t>(k))->SetActive(!standing);
    thugsStanding.at(static_cast<size_t>(k))->SetActive(standing);
}

void Bonus6::Fly(engine::GameObject* copy, engine::Vector3 to) {
    copy->SetActive(true);
    engine::Ref<engine::GameObject> ref(copy);
    engine::DOMove(copy->transform(), to, 1).OnComplete([ref] {
        if (ref) engine::Destroy(ref);
    });
    Sfx(bulletSound);
}

void Bonus6::ThugFires(int k) {
    engine::GameObject* from = thugBullets.at(static_cast<size_t>(k)).get();
    engine::GameObject* copy = engine::Instantiate(from, transform());
    copy->transform()->setPosition(from->transform()->position());
    Fly(copy, dovirBody->position());
}

void Bonus6::DovirBullet() {
    size_t aim = static_cast<size_t>(state);
    engine::GameObject* copy = engine::Instantiate(bullet.get(), transform());
    copy->transform()->setPosition(dovirArms.at(aim)->transform()->position());
    copy->transform()->setEulerAngles(engine::Vector3(0, 0, bulletRotations.at(aim)));
    // Aims at the opponent's body only while he is alive and standing; otherwise, or without a
    // "body" child, the bullet goes to the fixed target of that aim. In round 0 with the aim left
    // at 1, it flies to bulletTargets[1].
    engine::Transform* body = thugAlive.at(aim) && thugsStanding.at(aim)->activeSelf() ? thugsStanding[aim]->transform()->Find("body") : nullptr;
    Fly(copy, body ? body->position() : bulletTargets.at(aim)->position());
}

void Bonus6::ThugDown(int k, engine::Collider2D* other) {
    if (!levels::Tagged(other, "Player")) return;
    size_t i = static_cast<size_t>(k);
    thugAlive.at(i) = false;
    thugsStanding.at(i)->SetActive(false);
    thugsDead.at(i)->SetActive(true);
    Sfx(crash);
}

void Bonus6::Hit(engine::Collider2D* other) {
    if (!levels::Tagged(other, "Enemy")) return;
    // The running fight has to end before Res starts the next one, or two would run at once with
    // co tracking only the newer.
    StopCoroutine(co);
    dovir->transform()->setEulerAngles(engine::Vector3(0, 0, 80));
    Sfx(crash);
    engine::Ref<Bonus6> self(this);
    bonus::WrongMove(*this, 1.5f, [self] {
        if (self) self->Res();
    });
}

void Bonus6::Res() {
    dovir->transform()->setRotation(engine::Quaternion::identity());
    thugAlive = {true, true, true};
    for (size_t k = 0; k < 3; ++k) {
        thugsHiding.at(k)->SetActive(true);
        thugsStanding.at(k)->SetActive(false);
        thugsStanding[k]->transform()->setRotation(thugStartRt[k]);
        thugsDead.at(k)->SetActive(false);
    }
    co = StartCoroutine(_Fight());
}

engine::Task<bool> Bonus6::GetHelp() { return bonus::SkipAsHelp(); }

}  // namespace game
