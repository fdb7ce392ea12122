/*
 * Runs a throw-and-bounce puzzle by handing one stone from tween to tween. A press aims the stone
 * at the mark's position at that moment and sends it off, and the trigger handlers of the two
 * rocks and the imp then redirect or end the flight. The flight tweens carry the stone's game
 * object as their id, so a handler can stop the current one before starting the next.
 */
#include "game/families/tricky/LevelTricky8.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/util/TweenHelpers.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LevelTricky8::Describe(engine::TypeBuilder<LevelTricky8>& t) {
    t.Base<LevelBase>()
        .Field("tasAtma", &LevelTricky8::tasAtma)
        .Field("fallSound", &LevelTricky8::fallSound)
        .Field("target", &LevelTricky8::target)
        .Field("targetMaxY", &LevelTricky8::targetMaxY)
        .Field("targetSpeed", &LevelTricky8::targetSpeed)
        .Field("bullet", &LevelTricky8::bullet)
        .Field("bulletPosition", &LevelTricky8::bulletPosition)
        .Field("shootBtn", &LevelTricky8::shootBtn)
        .Field("rock1", &LevelTricky8::rock1)
        .Field("rock2", &LevelTricky8::rock2)
        .Field("imp", &LevelTricky8::imp);
}
ENGINE_REGISTER_COMPONENT(LevelTricky8);

void LevelTricky8::Start() {
    engine::DOAnchorPosY(target, targetMaxY, targetSpeed).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    engine::Ref<LevelTricky8> self(this);
    shootBtn->onPress.AddListener([self] {
        if (self) self->Throw();
    });
    rock1->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnRock1(other);
    });
    rock2->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnRock2(other);
    });
    imp->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnImp(other);
    });
}

// The stone must be back at its start before the angle is taken, since the direction is measured
// from there. An offset of (100, 100) gives atan2 = 45 degrees about z.
void LevelTricky8::Ready(engine::Vector3 at) {
    bullet->setPosition(bulletPosition->position());
    bullet->gameObject()->SetActive(true);
    engine::Vector3 d = at - bullet->position();
    bullet->setEulerAngles(engine::Vector3(0, 0, std::atan2(d.y, d.x) * 180 / 3.14159265f));
    Sfx(tasAtma);
}

void LevelTricky8::FlyTo(engine::Vector3 to) {
    // Speed based, so the duration follows the distance: 3000 units at StoneSpeed 1500 take 2
    // seconds.
    engine::DOMove(bullet, to, StoneSpeed).SetSpeedBased().SetEase(engine::Ease::Linear).SetId(bullet->gameObject());
}

void LevelTricky8::Throw() {
    shootBtn->interactable = false;
    engine::Vector3 mark = target->position();
    Ready(mark);
    // The flight goes 2000 units past the mark, so the stone doesn't stop on it. With z zeroed,
    // the added stretch lies in the screen plane.
    engine::Vector3 d = mark - bullet->position();
    d.z = 0;
    FlyTo(mark + d.normalized() * 2000);
    engine::Ref<LevelTricky8> self(this);
    // The button stays off until the stone is back, so throws by button don't overlap. In 1.5
    // seconds a free flight covers 2250 units.
    ExtensionMethods::WaitAndDo(self, 1.5f, [self] {
        engine::Tweens::Kill(self->bullet->gameObject());
        self->bullet->setPosition(self->bulletPosition->position());
        self->shootBtn->interactable = true;
    });
}

void LevelTricky8::OnRock1(engine::Collider2D* other) {
    if (!levels::Named(other, "stone")) return;
    engine::Tweens::Kill(bullet->gameObject());
    FlyTo(bullet->up() * 2000);
}

void LevelTricky8::OnRock2(engine::Collider2D* other) {
    if (!levels::Named(other, "stone")) return;
    // The old flight has to end first, or two moves would pull the stone at once.
    engine::Tweens::Kill(bullet->gameObject());
    FlyTo(imp->transform()->position());
}

void LevelTricky8::OnImp(engine::Collider2D* other) {
    if (!levels::Named(other, "stone")) return;
    // This also stops the mark's endless sweep. It has to precede the fall, whose tweens it would
    // otherwise kill.
    engine::Tweens::KillAll();
    bullet->gameObject()->SetActive(false);
    Sfx(fallSound);
    engine::Transform* impT = imp->transform();
    engine::DOMoveY(impT, impT->position().y - 300, 1);
    engine::DORotate(impT, engine::Vector3(0, 0, -80), 0.8f);
    Win(2, nullptr);
}

engine::Task<bool> LevelTricky8::GetHelp() { return Help(this); }

// Lowers the second rock by 350, then shoots straight at it; the contact runs OnRock2, which sends
// the stone on to the imp. The reference is a by-value parameter, so it lives in the coroutine and
// can still be tested after the four-second wait.
engine::Task<bool> LevelTricky8::Help(engine::Ref<LevelTricky8> self) {
    engine::DOMoveY(self->rock2->transform(), -350, 1).SetRelative().OnComplete([self] {
        if (!self) return;
        engine::Vector3 rock = self->rock2->transform()->position();
        self->Ready(rock);
        self->FlyTo(rock);
    });
    co_await engine::Delay(4000);
    co_return static_cast<bool>(self);
}

}  // namespace game
