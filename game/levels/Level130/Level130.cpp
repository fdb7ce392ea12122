/*
 * A single contact, the axe touching the object named "spell", starts Hit, which plays the strike
 * as a detached task and ends in Win. The help merely moves the axe and relies on that same
 * contact, so there is one path to the win.
 */
#include "game/levels/Level130/Level130.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level130::Describe(engine::TypeBuilder<Level130>& t) {
    t.Base<LevelBase>()
        .Field("thorSound", &Level130::thorSound)
        .Field("lokiLaugh", &Level130::lokiLaugh)
        .Field("disappearFly", &Level130::disappearFly)
        .Field("axe", &Level130::axe)
        .Field("axeLoki", &Level130::axeLoki)
        .Field("thor", &Level130::thor)
        .Field("spell", &Level130::spell);
}
ENGINE_REGISTER_COMPONENT(Level130);

void Level130::Start() {
    levels::Sfx(thorSound);
    ExtensionMethods::Play(lokiLaugh, thorSound.length());
    engine::Ref<Level130> self(this);
    axe->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "spell")) engine::Forget(Hit(self), "Level130 hit");
    });
}

engine::Task<> Level130::Hit(engine::Ref<Level130> self) {
    AudioManager::PlaySnap();
    self->axe->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(self->spell->gameObject()), self->axeLoki);
    // The hovering animation has to go before the tweens below start, or both would move Thor at
    // once.
    if (auto* hover = self->thor->gameObject()->GetComponent<engine::TweenAnimation>()) engine::Destroy(hover);
    ExtensionMethods::Play(self->disappearFly, 0.3f);
    engine::DOMove(self->thor, {-1500, 0, 0}, 1.5f).SetRelative().SetEase(engine::Ease::OutSine);
    engine::DORotate(self->thor, {0, 0, 60}, 1);
    // Outlasts the 1.5 s flight and the 1 s turn, so both are finished when the win is requested.
    co_await engine::Delay(2000);
    if (self) self->Win(0.5f, nullptr);
}

engine::Task<bool> Level130::GetHelp() { return Help(this); }

engine::Task<bool> Level130::Help(engine::Ref<Level130> self) {
    engine::DOMove(self->axe->transform(), self->spell->position(), 0.8f);
    // Covers the 0.8 s move and the 2 s that Hit waits, 2.8 s at most, so the task ends after the
    // win has been requested.
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
