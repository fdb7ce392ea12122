/*
 * Runs a shooting level in which enemies walk towards the agent and taps send bullets at them.
 * Start counts the enemies, then builds the Foe lists, whose indexes the tap and trigger listeners
 * keep. Shoot carries each tap's effect as a callback that runs when the bullet lands. Beaten
 * enemies reach CountDown through Die or TrapFalls, and the last one wins the level. Contact with
 * the agent sets `over`, stops the walks and reports the loss.
 */
#include "game/families/action/AttackingEnemyScript.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/util/TweenHelpers.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;

// Matches any part of the object's name, case included: "enemy" is found in "enemyBullet" but not
// in "Enemy". A null collider never matches.
bool NameHas(const engine::Collider2D* other, const char* part) {
    return other && other->gameObject()->name().find(part) != std::string::npos;
}

// Null when the button is unset or destroyed; the functions that take the result test for that.
engine::RectTransform* RectOf(const engine::Ref<ButtonExtended>& b) { return b ? b->gameObject()->rectTransform() : nullptr; }

// Facing as placed: a shooter turned by its death no longer fires or reacts.
bool Upright(const engine::Transform* t) { return engine::Quaternion::Dot(t->rotation(), engine::Quaternion::identity()) > 0.999999f; }

}  // namespace

void AttackingEnemyScript::Describe(engine::TypeBuilder<AttackingEnemyScript>& t) {
    t.Base<ActionLevel>()
        .Field("bulletAudio", &AttackingEnemyScript::bulletAudio)
        .Field("slideAudio", &AttackingEnemyScript::slideAudio)
        .Field("normalEnemies", &AttackingEnemyScript::normalEnemies)
        .Field("armorEnemies", &AttackingEnemyScript::armorEnemies)
        .Field("trapEnemies", &AttackingEnemyScript::trapEnemies)
        .Field("shooterEnemies", &AttackingEnemyScript::shooterEnemies)
        .Field("bombEnemies", &AttackingEnemyScript::bombEnemies)
        .Field("barrels", &AttackingEnemyScript::barrels)
        .Field("agent", &AttackingEnemyScript::agent)
        .Field("hole", &AttackingEnemyScript::hole)
        .Field("btn", &AttackingEnemyScript::btn)
        .Field("lid", &AttackingEnemyScript::lid)
        .Field("bulletPrefab", &AttackingEnemyScript::bulletPrefab)
        .Field("enemySpeed", &AttackingEnemyScript::enemySpeed)
        .Field("bulletPOs", &AttackingEnemyScript::bulletPOs);
}
ENGINE_REGISTER_COMPONENT(AttackingEnemyScript);

void AttackingEnemyScript::Start() {
    // Each enemy counts once, whatever its kind: 3 normal, 1 armoured and 2 traps need six
    // CountDown calls to win.
    enemyCount_ = static_cast<int>(normalEnemies.size() + armorEnemies.size() + trapEnemies.size() +
                                   shooterEnemies.size() + bombEnemies.size());
    armorEnemyBulletCounter.assign(armorEnemies.size(), 0);
    // Has to run before the taps and triggers are set up, since those loop over the Foe lists
    // filled here.
    SetUpWalks();
    SetUpTaps();
    engine::Ref<AttackingEnemyScript> self(this);
    // Each shooter fires a single time, after the delay; nothing schedules another round.
    ExtensionMethods::WaitAndDo(self, ShooterDelay, [self] {
        if (!self) return;
        for (const Foe& shooter : self->shooters_) self->ShooterFires(shooter);
    });
    SetUpTriggers();
}

void AttackingEnemyScript::SetUpWalks() {
    auto walkers = [this](const std::vector<engine::Ref<ButtonExtended>>& buttons, std::vector<Foe>& foes, bool walk) {
        for (const auto& b : buttons) {
            // An empty button still gets a Foe, which keeps the indexes equal to those of the
            // source list; armorEnemyBulletCounter relies on that.
            Foe foe{b, {}, false};
            if (walk) foe.walk = WalkToAgent(RectOf(b), enemySpeed);
            foes.push_back(foe);
        }
    };
    walkers(normalEnemies, normals_, true);
    walkers(armorEnemies, armors_, true);
    // Traps have no Foe. Their walk is found again by its target in TrapFalls or by its id in
    // OnAgentContact.
    for (const auto& trap : trapEnemies) WalkToAgent(RectOf(trap), enemySpeed);
    walkers(bombEnemies, bombs_, true);
    walkers(shooterEnemies, shooters_, false);
}

// The goal is the agent's anchored position at the moment of the call, so a walk does not follow
// an agent that moves. It is copied between two elements, which therefore need matching parents
// and anchors. The id is what lets OnAgentContact stop all walks with one call.
engine::Tween AttackingEnemyScript::WalkToAgent(engine::RectTransform* rect, float speed) {
    if (!rect || !agent) return {};
    return engine::DOAnchorPos(rect, agent->gameObject()->rectTransform()->anchoredPosition(), speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetId(this);
}

void AttackingEnemyScript::SetUpTaps() {
    engine::Ref<AttackingEnemyScript> self(this);
    for (size_t i = 0; i < normals_.size(); ++i)
        if (normals_[i].button) ExtensionMethods::AddListenerOnce(normals_[i].button->onPress, [self, i] {
            // Only a walking enemy can be shot at. The walk is killed when the bullet lands, not
            // on the tap, so the enemy keeps coming during the flight.
            if (!self || !self->normals_[i].walk.IsPlaying()) return;
            self->Shoot(RectOf(self->normals_[i].button), true, [self, i] {
                if (!self) return;
                self->normals_[i].walk.Kill();
                self->Die(self->normals_[i]);
            });
        });
    for (size_t i = 0; i < armors_.size(); ++i)
        if (armors_[i].button) armors_[i].button->onPress.AddListener([self, i] {
            // While an armoured enemy shakes after a hit its walk is killed, so taps in that time
            // fire nothing; bullets already on their way still count.
            if (!self || !self->armors_[i].walk.IsPlaying()) return;
            self->Shoot(RectOf(self->armors_[i].button), true, [self, i] {
                if (self) self->OnArmorHit(i);
            });
        });
    // Bullets only shake traps and bombs. A trap is beaten by falling into the hole, a bomb by
    // touching an object with "exp" in its name.
    auto shakeOnHit = [self](const engine::Ref<ButtonExtended>& b) {
        if (b) b->onPress.AddListener([self, b] {
            if (self && b) self->Shoot(RectOf(b), true, [self, b] {
                if (self && b) self->Shake(RectOf(b));
            });
        });
    };
    for (const auto& trap : trapEnemies) shakeOnHit(trap);
    for (const Foe& bomb : bombs_) shakeOnHit(bomb.button);
    for (size_t i = 0; i < shooters_.size(); ++i)
        if (shooters_[i].button) ExtensionMethods::AddListenerOnce(shooters_[i].button->onPress, [self, i] {
            if (!self || !Upright(self->shooters_[i].button->transform())) return;
            self->Shoot(RectOf(self->shooters_[i].button), true, [self, i] {
                if (self) self->Die(self->shooters_[i]);
            });
        });
    for (const auto& barrel : barrels)
        if (barrel) ExtensionMethods::AddListenerOnce(barrel->onPress, [self, barrel] {
            if (self && barrel) self->Shoot(RectOf(barrel), true, [self, barrel] {
                if (self && barrel) self->OnBarrelHit(barrel);
            });
        });
    if (btn) ExtensionMethods::AddListenerOnce(btn->onPress, [self] {
        if (self) self->OnLidTap();
    });
}

void AttackingEnemyScript::SetUpTriggers() {
    engine::Ref<AttackingEnemyScript> self(this);
    if (agent) agent->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnAgentContact(other);
    });
    if (hole) {
        // Remembers the trap over the hole between entering and leaving, for OnLidTap to read.
        hole->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self && NameHas(other, "Trap")) self->trapEnemyOnLid = engine::Ref<engine::Transform>(other->transform());
        });
        hole->OnTriggerExit2d.AddListener([self](engine::Collider2D* other) {
            if (self && NameHas(other, "Trap")) self->trapEnemyOnLid = {};
        });
    }
    for (size_t i = 0; i < bombs_.size(); ++i) {
        auto* emitter = bombs_[i].button ? bombs_[i].button->GetComponent<TriggerEmitter>() : nullptr;
        if (emitter) emitter->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D* other) {
            // The tested name is that of the child OnBarrelHit switches on. Requiring a running
            // walk also keeps a second contact from beating the bomb twice.
            if (!self || !NameHas(other, "exp") || !self->bombs_[i].walk.IsPlaying()) return;
            self->bombs_[i].walk.Kill();
            self->Die(self->bombs_[i]);
        });
    }
}

// The bullet flies to where the target stood when fired, and onHit runs on arrival even if the
// target has moved on. When the target, the prefab or the start position is missing, nothing is
// fired and onHit never runs.
void AttackingEnemyScript::Shoot(engine::RectTransform* target, bool withSound, std::function<void()> onHit) {
    if (!target || !bulletPrefab || !bulletPOs) return;
    engine::GameObject* copy = engine::Instantiate(bulletPrefab->gameObject(), transform());
    copy->SetActive(true);
    engine::RectTransform* shot = copy->rectTransform();
    shot->setAnchoredPosition(bulletPOs->anchoredPosition());
    engine::Ref<engine::GameObject> bullet(copy);
    engine::DOAnchorPos(shot, target->anchoredPosition(), BulletFlight)
        .SetEase(engine::Ease::Linear)
        .OnComplete([bullet, onHit = std::move(onHit)] {
            if (bullet) engine::Destroy(bullet.get());
            if (onHit) onHit();
        });
    if (withSound) Sfx(bulletAudio);
}

// `then` runs only after a shake that was really started; with a null rect it is dropped.
void AttackingEnemyScript::Shake(engine::RectTransform* rect, std::function<void()> then) {
    if (!rect) return;
    engine::Tween shake = engine::DOShakeAnchorPos(rect, 0.1f, 15.0f, 10, 90, false, true);
    if (then) shake.OnComplete(std::move(then));
}

// A dead enemy stays dead: bullets still on their way to it change nothing.
void AttackingEnemyScript::Die(Foe& foe) {
    if (foe.dead) return;
    foe.dead = true;
    engine::RectTransform* rect = RectOf(foe.button);
    if (!rect) return;
    engine::Vector2 at = rect->anchoredPosition();
    // From y = 40 the body rises to 140 in the first quarter second and drops to -60 in the
    // second.
    TweenHelpers::JumpAnchorPos2(engine::Ref<engine::RectTransform>(rect), {at.x, at.y - 100}, 100, 0.5f);
    engine::DORotate(rect, {0, 0, -90}, 0.5f);
    // The object outlives its half-second tumble, and until it is gone IsDeadEnemy must recognise
    // it. The count drops at once, without waiting for the fall.
    engine::Destroy(rect->gameObject(), 1);
    CountDown();
}

void AttackingEnemyScript::CountDown() {
    // Equality with zero lets the win be reported a single time, even if the count were to drop
    // further.
    if (--enemyCount_ == 0) Win(2, nullptr);
}

void AttackingEnemyScript::OnArmorHit(size_t index) {
    Foe& foe = armors_[index];
    if (foe.dead) return;
    // Stopped before the shake, which moves the same anchored position as the walk.
    foe.walk.Kill();
    int hits = ++armorEnemyBulletCounter[index];
    if (hits >= ArmorHits) {
        // This listener answers every tap, so it is removed at death. Bullets still in flight are
        // stopped by the `dead` test above.
        if (foe.button) foe.button->onPress.RemoveAllListeners();
        Die(foe);
        return;
    }
    engine::RectTransform* rect = RectOf(foe.button);
    if (!rect) return;
    if (hits == 2)
        if (engine::Transform* bat = rect->Find("bat")) bat->gameObject()->SetActive(false);
    engine::Ref<AttackingEnemyScript> self(this);
    // It walks on, slower, once the shake has settled.
    Shake(rect, [self, index] {
        if (!self || self->over) return;
        Foe& again = self->armors_[index];
        // Always two thirds of the original speed, not of the current one: with enemySpeed 150 the
        // enemy walks at 100 after the first hit and after later ones.
        if (!again.dead) again.walk = self->WalkToAgent(RectOf(again.button), self->enemySpeed * 2 / 3);
    });
}

void AttackingEnemyScript::OnBarrelHit(const engine::Ref<ButtonExtended>& barrel) {
    if (engine::Transform* exp = barrel->transform()->Find("exp")) exp->gameObject()->SetActive(true);
    // Only the picture is hidden; deactivating the whole barrel would take its "exp" child with
    // it.
    if (auto* image = barrel->GetComponent<engine::Image>()) image->setEnabled(false);
}

void AttackingEnemyScript::ShooterFires(const Foe& shooter) {
    engine::RectTransform* rect = RectOf(shooter.button);
    if (shooter.dead || !rect || !Upright(rect) || !bulletPrefab || !agent) return;
    engine::Transform* gun = rect->Find("gun");
    engine::GameObject* copy = engine::Instantiate(bulletPrefab->gameObject(), transform());
    // The name matters: it contains "enemy", which is how OnAgentContact takes this bullet for a
    // hit.
    copy->setName("enemyBullet");
    copy->SetActive(true);
    copy->transform()->setPosition(gun ? gun->position() : rect->position());
    copy->transform()->setRotation(engine::Quaternion::Euler(0, 0, 180));
    engine::RectTransform* shot = copy->rectTransform();
    engine::DOAnchorPos(shot, agent->gameObject()->rectTransform()->anchoredPosition(), EnemyBulletFlight)
        .SetEase(engine::Ease::Linear);
    Sfx(bulletAudio);
    engine::Ref<AttackingEnemyScript> self(this);
    engine::Ref<engine::GameObject> enemyBullet(copy);
    // The bullet can be shot down: a tap sends a silent shot to where it was at that moment, and
    // the landing removes it if it still exists.
    if (auto* button = copy->GetComponent<ButtonExtended>())
        ExtensionMethods::AddListenerOnce(button->onPress, [self, enemyBullet] {
            if (!self || !enemyBullet) return;
            self->Shoot(enemyBullet->rectTransform(), false, [enemyBullet] {
                if (enemyBullet) engine::Destroy(enemyBullet.get());
            });
        });
}

void AttackingEnemyScript::OnLidTap() {
    if (over) return;
    // The trap is taken now: it may walk out of the hole's trigger before it falls.
    engine::Ref<engine::Transform> trap = trapEnemyOnLid;
    if (trap) {
        engine::Ref<AttackingEnemyScript> self(this);
        ExtensionMethods::WaitAndDo(self, TrapFallDelay, [self, trap] {
            if (self) self->TrapFalls(trap);
        });
    }
    // The lid slides whether or not a trap was caught, by LidSlide from where it stands.
    if (lid) engine::DOAnchorPosX(lid, LidSlide, 0.5f).SetRelative();
}

void AttackingEnemyScript::TrapFalls(engine::Ref<engine::Transform> trap) {
    // The trap may have been destroyed during the delay, hence the second look at it.
    if (!trap || trap->gameObject()->IsDestroyPending() || !hole) return;
    // A trap falls and is counted once, however often it is handed in.
    if (std::find(fallenTraps_.begin(), fallenTraps_.end(), trap) != fallenTraps_.end()) return;
    fallenTraps_.push_back(trap);
    Sfx(slideAudio);
    // It falls instead of walking on; once down it is gone and can reach no one.
    engine::Tweens::Kill(trap.get());
    // These tweens have to start after the kill, which goes by target and would end them too.
    engine::DOScale(trap.get(), 0.0f, 1);
    engine::DORotate(trap.get(), {0, 0, 360}, 1, engine::RotateMode::FastBeyond360).SetEase(engine::Ease::Linear);
    engine::DOMove(trap.get(), hole->transform()->position(), 1).OnComplete([trap] {
        if (trap) trap->gameObject()->SetActive(false);
    });
    CountDown();
}

// Compares objects, not names. Foes are known by their `dead` flag, traps by having been put in
// fallenTraps_ when their fall began.
bool AttackingEnemyScript::IsDeadEnemy(const engine::GameObject* go) const {
    for (const auto* foes : {&normals_, &armors_, &shooters_, &bombs_})
        for (const Foe& foe : *foes)
            if (foe.dead && foe.button && foe.button->gameObject() == go) return true;
    for (const auto& trap : fallenTraps_)
        if (trap && trap->gameObject() == go) return true;
    return false;
}

void AttackingEnemyScript::OnAgentContact(engine::Collider2D* other) {
    if (over || !NameHas(other, "enemy")) return;
    // A falling enemy is beaten: its tumble may pass over the agent.
    if (IsDeadEnemy(other->gameObject())) return;
    // Set before the walks are killed: an armour shake does not carry the id, so it still
    // finishes, and its callback checks `over` to avoid starting a new walk.
    over = true;
    engine::Tweens::Kill(this);
    Res();
}

}  // namespace game
