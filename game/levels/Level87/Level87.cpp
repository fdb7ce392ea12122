/*
 * Two guns are dragged to their places, and a press on Drac fires a shot whose course depends on
 * both being set. PlaceGun snaps a gun and sets its flag; Fire reads the two flags and runs either
 * the bouncing shot, which wins, or the miss, after which the player can try again. Both shots are
 * timed sequences that start a tween, wait for it and start the next. The help moves the guns and
 * then runs the winning sequence directly.
 */
#include "game/levels/Level87/Level87.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// The tweens take seconds and the waits milliseconds, so kLeg and kLegMs state the same half
// second and must be changed together.
constexpr float kLeg = 0.5f;
constexpr int kLegMs = 500;
// The shot bounces at a point 100 above a gun's position, not at the gun itself.
const engine::Vector3 kAboveGun{0, 100, 0};

}  // namespace

void Level87::Describe(engine::TypeBuilder<Level87>& t) {
    t.Base<LevelBase>()
        .Field("move", &Level87::move)
        .Field("spell", &Level87::spell)
        .Field("ekranDisinaUcma", &Level87::ekranDisinaUcma)
        .Field("thorSound", &Level87::thorSound)
        .Field("drac", &Level87::drac)
        .Field("bullet", &Level87::bullet)
        .Field("thor", &Level87::thor)
        .Field("gun1", &Level87::gun1)
        .Field("gun2", &Level87::gun2)
        .Field("gun1Pos", &Level87::gun1Pos)
        .Field("gun2Pos", &Level87::gun2Pos);
}
ENGINE_REGISTER_COMPONENT(Level87);

void Level87::Start() {
    engine::Ref<Level87> self(this);
    drac->onPress.AddListener([self] {
        if (self) engine::Forget(Fire(self), "Level87 shot");
    });
    gun1->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->PlaceGun(true, other);
    });
    gun2->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->PlaceGun(false, other);
    });
}

void Level87::PlaceGun(bool first, engine::Collider2D* other) {
    // Each gun is accepted only at its own place; the names compared are those of the place
    // objects.
    if (!levels::Named(other, first ? "gun1Pos" : "gun2Pos")) return;
    const engine::Ref<TriggerEmitter>& gun = first ? gun1 : gun2;
    if (auto drag = levels::DragOf(gun)) drag->setEnabled(false);
    // The contact comes while the gun is still on its way in, so it is moved onto the exact spot,
    // from which the shot's path is later taken.
    gun->transform()->setPosition((first ? gun1Pos : gun2Pos)->position());
    (first ? gun1Done_ : gun2Done_) = true;
    AudioManager::PlaySnap();
}

engine::Task<> Level87::Fire(engine::Ref<Level87> self) {
    // The flags are read once per press: a gun placed while a miss is running counts from the next
    // press on.
    if (self->gun1Done_ && self->gun2Done_)
        co_await WinningShot(self);
    else
        co_await MissedShot(self);
}

void Level87::ShowBulletAtDrac() {
    // Moved before it is shown, so the bullet does not appear for a moment where the last shot
    // left it.
    bullet->setPosition(drac->transform()->position());
    bullet->gameObject()->SetActive(true);
    levels::Sfx(spell);
}

engine::Task<> Level87::WinningShot(engine::Ref<Level87> self) {
    self->ShowBulletAtDrac();
    // Every leg reads its end point when it starts and is followed by a wait of the same length,
    // so the next leg begins where this one ends.
    engine::DOMove(self->bullet, self->gun2->transform()->position() + kAboveGun, kLeg).SetEase(engine::Ease::Linear);
    co_await engine::Delay(kLegMs);

    self->bullet->setEulerAngles({0, 0, 130});
    levels::Sfx(self->spell);
    engine::DOMove(self->bullet, self->gun1->transform()->position() + kAboveGun, kLeg).SetEase(engine::Ease::Linear);
    co_await engine::Delay(kLegMs);

    // Also leaves the bullet unturned for a later shot, because ShowBulletAtDrac sets the position
    // but not the rotation.
    self->bullet->setEulerAngles({0, 0, 0});
    levels::Sfx(self->spell);
    engine::DOMove(self->bullet, self->thor->position(), kLeg).SetEase(engine::Ease::Linear);
    co_await engine::Delay(kLegMs);

    self->bullet->gameObject()->SetActive(false);
    engine::DORotate(self->thor, {0, 0, -50}, 0.3f);
    // He lands 500 to the right of where he stands at the hit.
    engine::DOJump(self->thor, self->thor->position() + engine::Vector3{500, 0, 0}, 200, 1, 0.8f);
    levels::Sfx(self->ekranDisinaUcma);
    self->Win(1.5f, nullptr);
}

engine::Task<> Level87::MissedShot(engine::Ref<Level87> self) {
    self->ShowBulletAtDrac();
    // The rise lasts 1.5 seconds, which equals the waits of 500 and 1000 ms below, so the bullet
    // is hidden just as it reaches the top.
    engine::DOMoveY(self->bullet, 1000, 1.5f).SetRelative().SetEase(engine::Ease::Linear);
    co_await engine::Delay(kLegMs);

    levels::Sfx(self->move);
    levels::Sfx(self->thorSound);
    // Thor moves 300 to the right from 0.5 to 1 second and starts back at 1.5 seconds. The two
    // moves are equal and opposite, so he ends where he began.
    engine::DOMoveX(self->thor, 300, kLeg).SetRelative().SetEase(engine::Ease::Linear);
    co_await engine::Delay(1000);

    levels::Sfx(self->move);
    engine::DOMoveX(self->thor, -300, kLeg).SetRelative().SetEase(engine::Ease::Linear);
    self->bullet->gameObject()->SetActive(false);
}

engine::Task<bool> Level87::GetHelp() { return Help(this); }

// The guns' own handlers snap them when they reach their places; the shot does not wait on
// the flags.
engine::Task<bool> Level87::Help(engine::Ref<Level87> self) {
    engine::DOMove(self->gun1->transform(), self->gun1Pos->position(), 0.6f);
    engine::DOMove(self->gun2->transform(), self->gun2Pos->position(), 0.6f);
    // Leaves 100 ms after the 0.6 second moves, so the guns are in place before the shot takes its
    // path from their positions.
    co_await engine::Delay(700);
    co_await WinningShot(self);
    co_return true;
}

}  // namespace game
