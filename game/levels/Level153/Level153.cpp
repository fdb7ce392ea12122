/*
 * Handles two stages tied together by flags. Fire spends the pistol's shots on the minions in
 * order, and m2Done then opens Build, which reacts to whatever touches the cannon body. Build
 * mounts the wheel and the pipe in either order, sets cannonReady once both are on, and from then
 * on passes the ball to FireCannon, which wins. Help raises the same flags and drags the parts to
 * the body, so Build serves it too.
 */
#include "game/levels/Level153/Level153.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// Z angles in degrees; the second also serves for the third minion.
constexpr float kFirstDown = -110, kSecondDown = -90;

void Fell(const engine::Ref<engine::Transform>& minion, float degrees) {
    if (minion) minion->setEulerAngles({0, 0, degrees});
}

}  // namespace

void Level153::Describe(engine::TypeBuilder<Level153>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level153::pickup)
        .Field("tabanca", &Level153::tabanca)
        .Field("crash", &Level153::crash)
        .Field("topPatlama", &Level153::topPatlama)
        .Field("dovir", &Level153::dovir)
        .Field("bullet", &Level153::bullet)
        .Field("minion1", &Level153::minion1)
        .Field("minion2", &Level153::minion2)
        .Field("minion3", &Level153::minion3)
        .Field("body", &Level153::body)
        .Field("cannonPos", &Level153::cannonPos)
        .Field("wheel", &Level153::wheel)
        .Field("pipe", &Level153::pipe)
        .Field("cannonBall", &Level153::cannonBall);
}
ENGINE_REGISTER_COMPONENT(Level153);

void Level153::Start() {
    engine::Ref<Level153> self(this);
    auto pickupSound = [self] {
        if (self) levels::Sfx(self->pickup);
    };
    for (const auto* part : {&wheel, &pipe, &cannonBall}) (*part)->DragStartedEvent.AddListener(pickupSound);
    // The body is held as a TriggerEmitter, so its drag component has to be looked up.
    if (auto drag = levels::DragOf(body)) drag->DragStartedEvent.AddListener(pickupSound);
    dovir->onPress.AddListener([self] {
        if (self) engine::Forget(Fire(self), "Level153 pistol");
    });
    body->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other) engine::Forget(Build(self, other), "Level153 cannon");
    });
}

engine::Task<> Level153::Shoot(engine::Ref<Level153> self, engine::Ref<engine::Transform> minion) {
    levels::Sfx(self->tabanca);
    // The hidden bullet stays as the template; the copy is the one shown, moved and destroyed.
    engine::GameObject* shot = engine::Instantiate(self->bullet.get(), self->transform(), true);
    shot->SetActive(true);
    engine::DOMove(shot->transform(), minion->position(), 0.5f).SetEase(engine::Ease::Linear);
    engine::Ref<engine::GameObject> copy(shot);
    // Matches the 0.5 s flight. The copy may have gone with the level meanwhile, hence the test
    // after it.
    co_await engine::Delay(500);
    if (copy) engine::Destroy(copy.get());
    if (self) levels::Sfx(self->crash);
}

engine::Task<> Level153::Fire(engine::Ref<Level153> self) {
    if (!self->m1Done) {
        // Raised before the shot, so a press during the flight aims at the next minion: presses at
        // 0 s and 0.2 s go to minion1 and minion2. It also means m2Done is true while the second
        // bullet is still flying.
        self->m1Done = true;
        co_await Shoot(self, self->minion1);
        if (self) Fell(self->minion1, kFirstDown);
    } else if (!self->m2Done) {
        self->m2Done = true;
        co_await Shoot(self, self->minion2);
        if (self) Fell(self->minion2, kSecondDown);
    } else {
        // No flag is set here, so this branch repeats on every later press.
        co_await Shoot(self, self->minion3);
        if (self) engine::DOShakePosition(self->minion3, 0.5f, 3, 10, 90, false, true);
    }
}

// Swaps the loose part for the body's child of the given name and raises the caller's flag through
// the reference.
void Level153::Mount(const engine::Ref<DraggableItem>& part, const char* child, bool& done) {
    engine::Transform* mounted = body->transform()->Find(child);
    ExtensionMethods::ReplaceWith(part->gameObject(), mounted ? mounted->gameObject() : nullptr);
    done = true;
    AudioManager::PlaySnap();
}

engine::Task<> Level153::Build(engine::Ref<Level153> self, engine::Ref<engine::Collider2D> other) {
    // Earlier contacts are dropped and not remembered; a part already touching the body has to
    // leave and enter again.
    if (!self->m2Done) co_return;
    const std::string& name = other->gameObject()->name();
    if (name == "wheel") {
        self->Mount(self->wheel, "wheel", self->wheelDone);
    } else if (name == "pipe") {
        self->Mount(self->pipe, "pipe", self->pipeDone);
    } else if (self->cannonReady && name == "cannonBall") {
        engine::Forget(FireCannon(self, other->gameObject()), "Level153 cannon shot");
    }
    // Runs after either mount, so the order of the parts does not matter, and the cannonReady test
    // starts the roll just once. The flag is set as the roll begins, not when it ends.
    if (!self->cannonReady && self->pipeDone && self->wheelDone) {
        engine::DOMove(self->body->transform(), self->cannonPos->position(), 0.6f);
        self->cannonReady = true;
    }
}

engine::Task<> Level153::FireCannon(engine::Ref<Level153> self, engine::Ref<engine::GameObject> ball) {
    levels::Sfx(self->topPatlama);
    engine::DOMove(ball->transform(), self->minion3->position(), 0.6f).SetEase(engine::Ease::Linear);
    // Equals the ball's flight time, so the minion falls as the ball reaches him.
    co_await engine::Delay(600);
    if (!self) co_return;
    if (ball) engine::Destroy(ball.get());
    Fell(self->minion3, kSecondDown);
    levels::Sfx(self->crash);
    self->Win(1, nullptr);
}

engine::Task<bool> Level153::GetHelp() { return Help(this); }

engine::Task<bool> Level153::Help(engine::Ref<Level153> self) {
    if (!self->m1Done) {
        // Set before the shot, as in Fire, so that a press meanwhile does not spend a bullet on
        // the same minion.
        self->m1Done = true;
        co_await Shoot(self, self->minion1);
        Fell(self->minion1, kFirstDown);
        co_await engine::Delay(500);
    }
    if (!self->m2Done) {
        self->m2Done = true;
        co_await Shoot(self, self->minion2);
        Fell(self->minion2, kSecondDown);
        co_await engine::Delay(500);
    }
    // The ball must come last, because Build ignores it until both other parts are mounted.
    for (const auto* part : {&self->wheel, &self->pipe, &self->cannonBall}) {
        levels::Sfx(self->pickup);
        engine::DOMove((*part)->transform(), self->body->transform()->position(), 1);
        // The 1.2 s covers the 1 s move. The ball's 2.6 s covers its move, the 0.6 s shot and the
        // 1 s given to Win.
        co_await engine::Delay(part == &self->cannonBall ? 2600 : 1200);
    }
    co_return true;
}

}  // namespace game
