/*
 * Rolls a ball once its block has been grabbed and the phone is tilted sideways; the roll leads to
 * Hit, which wins the level. Each grab also starts a timer for an animated hint about turning the
 * phone. GetHelp bypasses both conditions and calls Roll itself, so player and help share the path
 * from Roll through Hit to Win.
 */
#include "game/families/tricky/LevelTricky1.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/families/tricky/TrickyRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LevelTricky1::Describe(engine::TypeBuilder<LevelTricky1>& t) {
    t.Base<LevelBase>()
        .Field("blip", &LevelTricky1::blip)
        .Field("crash", &LevelTricky1::crash)
        .Field("balls", &LevelTricky1::balls)
        .Field("mans", &LevelTricky1::mans)
        .Field("block", &LevelTricky1::block)
        .Field("turnPhone", &LevelTricky1::turnPhone)
        .Field("arrow", &LevelTricky1::arrow)
        .Method("BlockBeginDrag", &LevelTricky1::BlockBeginDrag);
}
ENGINE_REGISTER_COMPONENT(LevelTricky1);

void LevelTricky1::BlockBeginDrag() {
    // The start of a drag is enough; how far the block travels is not checked.
    blockGone = true;
    if (!blipPlayed) {
        blipPlayed = true;
        Sfx(blip);
    }
    // Every grab schedules a hint of its own.
    engine::Ref<LevelTricky1> self(this);
    ExtensionMethods::WaitAndDo(self, 10, [self] { engine::Forget(Hint(self), "LevelTricky1 hint"); });
}

engine::Task<> LevelTricky1::Hint(engine::Ref<LevelTricky1> self) {
    // The win is tested only here, so a hint that has begun plays to its end even if the ball
    // rolls meanwhile.
    if (!self || self->done) co_return;
    self->turnPhone->gameObject()->SetActive(true);
    // Waits are in milliseconds but tweens in seconds: 700 outlasts the 0.6 s fade, and 1300 the
    // one-second turn. The level may vanish during any wait, so self is tested after each.
    co_await engine::Delay(200);
    if (!self) co_return;
    engine::DOFade(self->arrow, 1, 0.6f);
    co_await engine::Delay(700);
    if (!self) co_return;
    engine::DOFade(self->arrow, 0, 0.6f);
    co_await engine::Delay(700);
    if (!self) co_return;
    engine::DORotate(self->turnPhone, engine::Vector3(0, 0, 90), 1).SetEase(engine::Ease::Linear);
    co_await engine::Delay(1300);
    if (!self) co_return;
    self->turnPhone->gameObject()->SetActive(false);
    // Undoes the 90 degree turn while the picture is hidden, so the next hint starts from zero
    // again.
    self->turnPhone->setRotation(engine::Quaternion::identity());
}

void LevelTricky1::Update() {
    if (blockGone && !done && tricky::TiltedSideways()) Roll();
}

void LevelTricky1::Roll() {
    // Set at once, not in Hit, so that Update cannot start another roll during the 1.8 s in
    // between. It also silences hints whose timer is still running.
    done = true;
    ExtensionMethods::ReplaceWith(balls.at(0), balls.at(1));
    engine::Ref<LevelTricky1> self(this);
    ExtensionMethods::WaitAndDo(self, 1.8f, [self] { self->Hit(); });
}

void LevelTricky1::Hit() {
    ExtensionMethods::ReplaceWith(mans.at(0), mans.at(1));
    Sfx(crash);
    Win(1, nullptr);
    engine::Ref<LevelTricky1> self(this);
    ExtensionMethods::WaitAndDo(self, 1, [self] {
        if (auto* source = self->balls.at(1)->GetComponent<engine::AudioSource>()) source->setEnabled(false);
    });
}

engine::Task<bool> LevelTricky1::GetHelp() {
    // Relative, so the block slides 400 units left from wherever the player has dragged it.
    engine::DOMoveX(block, -400, 1).SetRelative();
    Sfx(blip);
    Roll();
    // The result is ready immediately; the hit and the win follow 1.8 s later.
    return engine::FromResult(true);
}

}  // namespace game
