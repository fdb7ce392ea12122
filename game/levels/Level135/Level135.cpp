/*
 * Races Dorvin's timed walk to the rope against minions that Update moves toward him frame by
 * frame. Start launches the walk, the listeners and the timed reveal of the later minions; from
 * then on, trigger contacts decide what happens. The state that ties it together is b, the bullet
 * being steered, done, which halts the big minion, and over, which ends the minions' walk and is
 * set by either result. Help fires through Vesna's press event and works the cannon directly.
 */
#include "game/levels/Level135/Level135.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// Moves `t` toward `to` by `step` world units in x and y (not past it).
void StepToward(engine::Transform* t, engine::Vector3 to, float step) {
    // The offset is scaled to length 1 and then to step, so the speed is the same in any
    // direction. An offset of (3, 4) has length 5; a step of 2.5 moves by (1.5, 2). Depth is kept.
    engine::Vector3 from = t->position();
    engine::Vector2 d{to.x - from.x, to.y - from.y};
    const float length = d.magnitude();
    // Already at the goal: there is no direction, and the division below would be by zero.
    if (length <= 0) return;
    d = d * (1 / length) * step;
    t->setPosition({from.x + d.x, from.y + d.y, from.z});
}

}  // namespace

void Level135::Describe(engine::TypeBuilder<Level135>& t) {
    t.Base<LevelBase>()
        .Field("disappearBlip", &Level135::disappearBlip)
        .Field("tabanca", &Level135::tabanca)
        .Field("crash", &Level135::crash)
        .Field("kasaAcilma", &Level135::kasaAcilma)
        .Field("topPatlama", &Level135::topPatlama)
        .Field("dorvin", &Level135::dorvin)
        .Field("rope", &Level135::rope)
        .Field("minions", &Level135::minions)
        .Field("minionSpeed", &Level135::minionSpeed)
        .Field("vesna", &Level135::vesna)
        .Field("bullet", &Level135::bullet)
        .Field("cannonLid", &Level135::cannonLid)
        .Field("cannon", &Level135::cannon)
        .Field("cannonBall", &Level135::cannonBall)
        .Field("explosionFX", &Level135::explosionFX);
}
ENGINE_REGISTER_COMPONENT(Level135);

void Level135::Start() {
    ExtensionMethods::Play(disappearBlip, 0.5f);
    engine::Ref<Level135> self(this);
    engine::Transform* walker = dorvin->transform();
    // DOLocalMove works in the parent's space, so the rope's world position is converted first;
    // without a parent the two are the same.
    engine::Vector3 end = walker->parent() ? walker->parent()->InverseTransformPoint(rope->position()) : rope->position();
    engine::DOLocalMove(walker, end, kWalkSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        // A minion may have caught Dorvin already; over keeps the end of the walk from winning
        // after that.
        if (!self || self->over) return;
        self->over = true;
        self->Win(nullptr);
    });
    vesna->onPress.AddListener([self] {
        if (self) self->Shoot();
    });
    cannonLid->swipeOptions.at(0).onSwiped.AddListener([self] {
        if (self) engine::Forget(Swiped(self), "Level135 lid");
    });
    dorvin->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->CaughtBy(other);
    });
    cannonBall->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->CannonBallAt(other);
    });
    engine::Forget(RevealMinions(self), "Level135 minions");
}

engine::Task<> Level135::RevealMinions(engine::Ref<Level135> self) {
    // The second small minion appears after 2 s and the big one after 4 s, which leaves it about 6
    // s of Dorvin's 10 s walk.
    co_await engine::Delay(2000);
    if (!self) co_return;
    levels::Show(self->minions.at(1), true);
    co_await engine::Delay(2000);
    if (self) levels::Show(self->minions.at(2), true);
}

bool Level135::Standing(const engine::Ref<engine::Transform>& minion) {
    // False for a minion that was destroyed as well as for one still hidden, so callers need not
    // tell the two apart.
    return minion && minion->gameObject()->activeSelf();
}

void Level135::Update() {
    const float dt = engine::Time::deltaTime();
    if (!over) Walk(dt);
    Home(dt);
}

void Level135::Walk(float dt) {
    const engine::Vector3 target = dorvin->transform()->position();
    // The felled big minion stays active and still counts as standing, so done is what stops it.
    // At speed 150, a frame of 0.02 s moves a minion 3 units.
    for (int i = 0; i < 3; ++i)
        if (Standing(minions.at(i)) && (i < 2 || !done)) StepToward(minions.at(i).get(), target, minionSpeed * dt);
}

void Level135::Home(float dt) {
    if (b && b->activeSelf()) {
        auto* body = b->GetComponent<engine::Rigidbody2D>();
        // Only a kinematic bullet is steered. Bounce makes the body dynamic, and from then on
        // physics moves it.
        if (body && body->isKinematic()) {
            // Picked anew each frame, so a bullet turns to the next minion when its target is
            // gone. The big one comes last; if it is still hidden, the bullet waits where it is.
            const engine::Ref<engine::Transform>& target =
                Standing(minions.at(0)) ? minions.at(0) : Standing(minions.at(1)) ? minions.at(1) : minions.at(2);
            if (Standing(target)) StepToward(b->transform(), target->position(), kBulletSpeed * dt);
        }
    }
    if (Standing(minions.at(2)) && cannonBall && cannonBall->gameObject()->activeSelf())
        StepToward(cannonBall->transform(), minions.at(2)->position(), kCannonBallSpeed * dt);
}

void Level135::Shoot() {
    // One homing bullet at a time: presses do nothing until b is empty again.
    if (b) return;
    engine::GameObject* shot = engine::Instantiate(bullet.get(), bullet->transform()->parent(), true);
    b = engine::Ref<engine::GameObject>(shot);
    shot->SetActive(true);
    engine::Ref<Level135> self(this);
    // The listener keeps its own reference to this bullet, since b can be cleared and then hold a
    // newer one.
    engine::Ref<engine::GameObject> copy(shot);
    if (auto* emitter = shot->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener([self, copy](engine::Collider2D* other) {
            if (self && copy) self->BulletAt(copy, other);
        });
    levels::Sfx(tabanca);
}

void Level135::BulletAt(engine::Ref<engine::GameObject> shot, engine::Collider2D* other) {
    if (!levels::NameContains(other, "minion")) return;
    // The exact name means a small minion, which goes together with the bullet. Any other name
    // containing it, such as "minionBig", falls through to the bounce.
    if (levels::Named(other, "minion")) {
        engine::Destroy(shot.get());
        engine::Destroy(other->gameObject());
        levels::Sfx(crash);
        return;
    }
    Bounce(shot.get());
    // Frees Vesna to fire again while the bounced bullet is still tumbling; the comparison
    // protects a newer bullet.
    if (b.tryGet() == shot.tryGet()) b = {};
}

void Level135::Bounce(engine::GameObject* shot) {
    // No longer a trigger, the bullet becomes solid and can knock against other colliders.
    if (auto* circle = shot->GetComponent<engine::CircleCollider2D>()) circle->setIsTrigger(false);
    auto* body = shot->GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    body->setBodyType(engine::RigidbodyType2D::Dynamic);
    body->AddForce(engine::Random::insideUnitCircle() * 1000, engine::ForceMode2D::Impulse);
    const engine::Vector3 at = shot->transform()->position();
    // Pushes left at a point 50 units above the bullet's position, so the push also spins it: 150
    // times 50 gives a turn of 7500, counterclockwise.
    body->AddForceAtPosition({-150, 0}, {at.x, at.y + 50}, engine::ForceMode2D::Impulse);
    engine::Ref<engine::Rigidbody2D> tumbling(body);
    ExtensionMethods::WaitAndDo(engine::Ref<engine::Behaviour>(shot->GetComponent<TriggerEmitter>()), 3, [tumbling] {
        if (tumbling) tumbling->setDrag(5);
    });
}

void Level135::CaughtBy(engine::Collider2D* other) {
    if (!levels::NameContains(other, "minion")) return;
    over = true;
    // Killed without completing, so Dorvin stops where he was caught instead of jumping to the
    // rope.
    engine::Tweens::Kill(dorvin->transform(), false);
    Lose(nullptr);
}

void Level135::CannonBallAt(engine::Collider2D* other) {
    if (!levels::Named(other, "minionBig")) return;
    // Set with the hit itself, so the minion stops walking from the next Walk on while it tips
    // over by 80 degrees.
    done = true;
    engine::Destroy(cannonBall->gameObject());
    engine::DORotate(minions.at(2), {0, 0, 80}, 0.3f);
    levels::Sfx(crash);
}

engine::Task<> Level135::Swiped(engine::Ref<Level135> self) {
    engine::DOMoveX(self->cannonLid->transform(), -150, 0.4f).SetRelative();
    levels::Sfx(self->kasaAcilma);
    // Lets the 0.4 s slide of the lid finish before the cannon shows. With the cannon's own 0.5 s
    // slide, the shot comes about 1 s after the swipe.
    co_await engine::Delay(500);
    if (!self) co_return;
    levels::Show(self->cannon, true);
    self->SlideCannonOut();
}

void Level135::SlideCannonOut() {
    engine::Ref<Level135> self(this);
    engine::DOMoveX(cannon->transform(), -110, 0.5f).SetRelative().OnComplete([self] {
        if (self) self->Fire();
    });
}

void Level135::Fire() {
    // A ball already spent leaves a later slide with nothing to fire.
    if (!cannonBall) return;
    levels::Show(cannonBall, true);
    levels::Sfx(topPatlama);
    if (!explosionFX) return;
    engine::Transform* fx = explosionFX->transform();
    fx->SetParent(cannonLid->transform()->parent());
    // Done after SetParent, because the last place is counted among the new parent's children.
    fx->SetAsLastSibling();
    fx->gameObject()->SetActive(true);
}

engine::Task<bool> Level135::GetHelp() { return Help(this); }

engine::Task<> Level135::ShootWhileStanding(engine::Ref<Level135> self, int minion) {
    // Waits for the minion to show: the one before may fall before it comes.
    while (self && self->minions.at(minion) && !Standing(self->minions.at(minion))) co_await engine::Delay(250);
    if (!self || !Standing(self->minions.at(minion))) co_return;
    while (self && Standing(self->minions.at(minion))) {
        // Goes through the same listener as a tap. Repeating it every 250 ms is harmless, as Shoot
        // ignores it while a bullet is homing.
        self->vesna->onPress.Invoke();
        co_await engine::Delay(250);
    }
    co_await engine::Delay(500);
}

engine::Task<bool> Level135::Help(engine::Ref<Level135> self) {
    co_await ShootWhileStanding(self, 0);
    if (!self) co_return true;
    co_await ShootWhileStanding(self, 1);
    while (self && self->minions.at(2) && !Standing(self->minions.at(2))) co_await engine::Delay(200);
    if (!self) co_return true;
    engine::DOMoveX(self->cannonLid->transform(), -150, 0.4f).SetRelative();
    levels::Sfx(self->kasaAcilma);
    self->SlideCannonOut();
    while (self && !self->over) co_await engine::Delay(300);
    // Reached when Dorvin is at the rope or has been caught, since both set over.
    co_return true;
}

}  // namespace game
