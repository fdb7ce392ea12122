/*
 * Takes a rock through its cycle of waiting, falling and breaking, then makes it ready for the
 * next drop. Fall puts it at its spawn place and hands it to physics, and a collision with one of
 * two layers leads to Shatter, which parks the body and throws the pieces. The static flag is
 * raised in Fall and cleared in Shatter; the level reads it to hold back the next drop.
 */
#include "game/levels/Level219/Level219FallingRocks.h"

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/levels/Level219/Level219.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;

}  // namespace

void Level219FallingRocks::Describe(engine::TypeBuilder<Level219FallingRocks>& t) {
    t.Field("state", &Level219FallingRocks::state)
        .Field("img", &Level219FallingRocks::img)
        .Field("rockSprites", &Level219FallingRocks::rockSprites)
        .Field("body", &Level219FallingRocks::body)
        .Field("explodingRocks", &Level219FallingRocks::explodingRocks)
        .Field("explosionForce", &Level219FallingRocks::explosionForce)
        .Field("level", &Level219FallingRocks::level)
        .Field("parasut", &Level219FallingRocks::parasut)
        .Field("crash", &Level219FallingRocks::crash)
        .Field("rockHit", &Level219FallingRocks::rockHit);
}
ENGINE_REGISTER_COMPONENT(Level219FallingRocks);

void Level219FallingRocks::Start() {
    // The flag is static and outlives the level's objects, so one left raised by an earlier run
    // would block every drop.
    thereIsAFallingRock = false;
    spawnPos_ = CanvasPlace::Of(transform());
}

void Level219FallingRocks::Fall() {
    Sfx(parasut);
    thereIsAFallingRock = true;
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
    img->setEnabled(true);
    state = State::Falling;
    // Transform and body are both placed before the body stops being kinematic, so physics starts
    // from the spawn place.
    const engine::Vector3 spawn = spawnPos_.World();
    transform()->setPosition(spawn);
    body->setPosition({spawn.x, spawn.y});
    body->setIsKinematic(false);
    if (!rockSprites.empty()) img->sprite = rockSprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rockSprites.size())))];
    rotateSpeed_ = engine::Random::Range(90.0f, 180.0f);
}

void Level219FallingRocks::Update() {
    if (state == State::Falling) transform()->Rotate({0, 0, rotateSpeed_ * engine::Time::deltaTime()});
}

void Level219FallingRocks::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Shatter sets the state to Idle, so further contacts of the same fall are ignored. Layers
    // other than the two below have no effect, and the rock stays in its Falling state.
    if (state != State::Falling || !collision.gameObject) return;
    const int layer = collision.gameObject->layer();
    if (layer == kHarmlessLayer) {
        Sfx(rockHit);
        levels::ForgetAnswer(this, Shatter(this), "Level219 rock");
    } else if (layer == kFriendsLayer) {
        Sfx(crash);
        levels::ForgetAnswer(this, Shatter(this), "Level219 rock");
        engine::DOScale(collision.gameObject->transform(), 0, 0.5f);
        if (level) {
            // Stops the level's Update, so neither a new rock nor a win can follow the hit.
            level->over = true;
            level->Lose(1, nullptr);
        }
    }
}

engine::Task<bool> Level219FallingRocks::Explode() { return Shatter(this); }

// The idle rock also stops where it broke, so that it does not drift on as a kinematic body.
engine::Task<bool> Level219FallingRocks::Shatter(engine::Ref<Level219FallingRocks> self) {
    // The pieces' parent is moved to the rock, so the local zero given to each piece below is the
    // point of the break.
    if (!self->explodingRocks.empty() && self->explodingRocks[0]) {
        if (auto* parent = self->explodingRocks[0]->transform()->parent()) parent->setPosition(self->transform()->position());
    }
    const float force = self->explosionForce;
    for (const auto& piece : self->explodingRocks) {
        piece->transform()->setLocalPosition({0, 0, 0});
        piece->gameObject()->SetActive(true);
        piece->transform()->setLocalScale(engine::Vector3{1, 1, 1} * engine::Random::Range(0.5f, 1.5f));
        const engine::Vector2 u = engine::Random::insideUnitCircle();
        // The absolute value sends no piece downwards: with force 300, (0.5, -0.8) becomes an
        // impulse of (150, 240).
        piece->AddForce({u.x * force, std::abs(u.y) * force}, engine::ForceMode2D::Impulse);
        piece->AddTorque(engine::Random::Range(0.1f, 1.0f) * force);
    }
    // State and flag are reset before the wait, so the level counts towards the next rock while
    // the pieces still fly.
    self->state = State::Idle;
    thereIsAFallingRock = false;
    self->img->setEnabled(false);
    self->body->setIsKinematic(true);
    self->body->setVelocity({0, 0});
    self->body->setAngularVelocity(0);
    co_await engine::Delay(2000);
    if (!self) co_return false;
    // The pieces are reused, so they are hidden and brought to rest for the next break.
    for (const auto& piece : self->explodingRocks) {
        piece->gameObject()->SetActive(false);
        piece->setVelocity({0, 0});
        piece->setAngularVelocity(0);
    }
    co_return true;
}

}  // namespace game
