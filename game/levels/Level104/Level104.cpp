/*
 * Polls the arm's angle each frame until it triggers the punch, which starts the 3 s fall and
 * notes its time. Letting go of the leg during the fall only records whether the kick counts. The
 * end of the fall reads that record and picks the win or the loss, so nothing is decided earlier.
 */
#include "game/levels/Level104/Level104.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// The world z rotation in 0..360.
float Turn(const engine::Transform& t) {
    const float z = ExtensionMethods::ClampAngle0360(t.eulerAngles().z);
    // Folds a full 360 back to 0, since an arm at rest that read 360 would pass the test for more
    // than 330.
    return z >= 360 ? z - 360 : z;
}

}  // namespace

void Level104::Describe(engine::TypeBuilder<Level104>& t) {
    t.Base<LevelBase>()
        .Field("basDonmesi", &Level104::basDonmesi)
        .Field("punch", &Level104::punch)
        .Field("parasutle", &Level104::parasutle)
        .Field("crash", &Level104::crash)
        .Field("yayiKisarken", &Level104::yayiKisarken)
        .Field("disappearFly", &Level104::disappearFly)
        .Field("vuraArm", &Level104::vuraArm)
        .Field("kesmo", &Level104::kesmo)
        .Field("lioraLeg", &Level104::lioraLeg);
}
ENGINE_REGISTER_COMPONENT(Level104);

void Level104::Start() {
    levels::Sfx(basDonmesi);
    ExtensionMethods::Play(basDonmesi, 0.9f);
    engine::Ref<Level104> self(this);
    lioraLeg->onPress.AddListener([self] {
        if (self) levels::Sfx(self->yayiKisarken);
    });
    lioraLeg->onRelease.AddListener([self] {
        if (self) self->Kick();
    });
    // Sliding off the leg counts as letting go. If the release follows as well, the second call
    // changes nothing once a kick has been recorded.
    lioraLeg->onExit.AddListener([self] {
        if (self) self->Kick();
    });
}

// The arm turned forward (clockwise) reads just under 360.
void Level104::Update() {
    // An arm at -20 reads 340 and punches; one at 10 or at -35 (325) does not. The flag keeps a
    // held arm from punching again every frame.
    if (!done1_ && Turn(*vuraArm) > 330) Punch();
}

void Level104::Punch() {
    done1_ = true;
    levels::Sfx(punch);
    fallStartTime_ = engine::Time::timeAsDouble();
    ExtensionMethods::Play(parasutle, 0.5f);
    engine::Ref<Level104> self(this);
    engine::DORotate(kesmo, {0, 0, 90}, 3).SetEase(engine::Ease::InCirc).OnComplete([self] {
        if (self) self->Outcome();
    });
}

// A kick counts only after the punch, from 2 s after it: before the punch there is no fall to
// measure from.
void Level104::Kick() {
    if (done2_ || !done1_) return;
    if (engine::Time::timeAsDouble() - fallStartTime_ > kKickFrom && Turn(*lioraLeg->transform()) > 25) done2_ = true;
}

void Level104::Outcome() {
    if (!done2_) {
        levels::Sfx(crash);
        Lose(1, nullptr);
        return;
    }
    levels::Sfx(disappearFly);
    engine::DOJump(kesmo, kesmo->position() + engine::Vector3{2000, 0, 0}, 1000, 1, 2);
    // FastBeyond360 makes him spin the whole 250 degrees clockwise instead of taking the shorter
    // way round, which would be 110 the other way.
    engine::DORotate(kesmo, {0, 0, -250}, 1.5f, engine::RotateMode::FastBeyond360).SetRelative();
    Win(1.5f, nullptr);
}

engine::Task<bool> Level104::GetHelp() { return Help(this); }

engine::Task<bool> Level104::Help(engine::Ref<Level104> self) {
    engine::DORotate(self->vuraArm, {0, 0, -20}, 0.4f);
    // Records the kick outright, so the outcome is a win whatever the timing and angle tests would
    // say; the leg's turn below is only for show.
    self->done2_ = true;
    // Brings the leg up shortly before the 3 s fall ends, so the kick is seen just ahead of the
    // flight.
    co_await engine::Delay(2900);
    levels::Sfx(self->yayiKisarken);
    engine::DORotate(self->lioraLeg->transform(), {0, 0, 30}, 0.4f);
    co_return true;
}

}  // namespace game
