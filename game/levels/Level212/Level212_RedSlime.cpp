/*
 * Cycles a slime through marching, idle and destroyed, with two things running side by side: a
 * move tween that ends in Idle, and a pulse loop on the scale. March starts both, and Reborn stops
 * both before it plays the death and calls March again. slimeState is what the level's shooting
 * loop watches, so it has to change at the right step of each path.
 */
#include "game/levels/Level212/Level212_RedSlime.h"

#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/util/ExtensionMethods.h"

namespace game {

void Level212_RedSlime::Describe(engine::TypeBuilder<Level212_RedSlime>& t) {
    t.Field("maxMarchingPosition", &Level212_RedSlime::maxMarchingPosition);
}
ENGINE_REGISTER_COMPONENT(Level212_RedSlime);

void Level212_RedSlime::Start() {
    marchingBeginningPosition = CanvasPlace::Of(transform());
    March();
}

void Level212_RedSlime::March() {
    if (!walkRoutine_) StartWalking();
    slimeState = State::Marching;
    transform()->setLocalScale({1, 1, 1});
    transform()->setPosition(marchingBeginningPosition);
    const engine::Transform* parent = transform()->parent();
    const engine::Vector3 end = maxMarchingPosition->position();
    engine::Ref<Level212_RedSlime> self(this);
    // DOLocalMove needs the end in the parent's space, hence the conversion; without a parent,
    // world and local positions are the same.
    engine::DOLocalMove(transform(), parent ? parent->InverseTransformPoint(end) : end, engine::Random::Range(2.0f, 3.0f))
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            self->slimeState = State::Idle;
            self->StopWalking(false);
        });
}

void Level212_RedSlime::StartWalking() {
    walkRoutine_ = true;
    engine::Forget(AnimateWalking(this, ++walkGeneration_), "Level212 red slime walk");
}

void Level212_RedSlime::StopWalking(bool forget) {
    ++walkGeneration_;
    if (forget) walkRoutine_ = false;
}

// The loop lives only while its generation is current. After a shot a new walk can start in 0.1 +
// 0.25 + 0.1 = 0.45 s, sooner than one 0.75 s half pulse, so with a plain flag an old loop could
// wake up and run on beside the new one.
engine::Task<> Level212_RedSlime::AnimateWalking(engine::Ref<Level212_RedSlime> self, int generation) {
    while (self->walkGeneration_ == generation) {
        auto grow = engine::DOScale(self->transform(), 1.25f, 0.75f);
        co_await grow;
        // Leaving here starts no shrink tween that would fight the swelling of a shot slime.
        if (self->walkGeneration_ != generation) co_return;
        auto shrink = engine::DOScale(self->transform(), 1.0f, 0.75f);
        co_await shrink;
    }
}

engine::Task<bool> Level212_RedSlime::DieAndBorn() { return Reborn(this); }

// Its march ends here without turning it idle.
engine::Task<bool> Level212_RedSlime::Reborn(engine::Ref<Level212_RedSlime> self) {
    self->StopWalking(true);
    engine::Tweens::Kill(self->transform());
    // Set before the first wait, as the shooting loop holds its next shot until March changes this
    // state.
    self->slimeState = State::Destroyed;
    auto swell = engine::DOScale(self->transform(), 1.4f, 0.1f);
    co_await swell;
    auto vanish = engine::DOScale(self->transform(), 0.0f, 0.25f);
    co_await vanish;
    co_await ExtensionMethods::WaitAsync(self.get(), engine::Random::Range(0.1f, 2.0f));
    self->March();
    co_return true;
}

}  // namespace game
