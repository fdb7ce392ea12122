/*
 * Sends every minion to Liora with a tween and settles the level by triggers and polling. Reached
 * loses when a minion gets to her, Hit hands touched ones to FadeAway, and Update wins when none
 * is shown any more. The over flag lets one outcome through; Help sets it first and then calls Win
 * itself.
 */
#include "game/levels/Level149/Level149.h"

#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level149::Describe(engine::TypeBuilder<Level149>& t) {
    t.Base<LevelBase>()
        .Field("lioraNoNo", &Level149::lioraNoNo)
        .Field("move", &Level149::move)
        .Field("yess", &Level149::yess)
        .Field("liora", &Level149::liora)
        .Field("zelvoHorn", &Level149::zelvoHorn)
        .Field("minions", &Level149::minions)
        .Field("minionsAS", &Level149::minionsAS);
}
ENGINE_REGISTER_COMPONENT(Level149);

void Level149::Start() {
    engine::Ref<Level149> self(this);
    levels::Sfx(lioraNoNo);
    liora->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Reached(other);
    });
    zelvoHorn->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Hit(other);
    });
    const engine::Vector3 target = liora->transform()->position();
    for (auto& minion : minions) {
        engine::Transform* parent = minion->parent();
        // The tween works in local space, so her world position is converted for the minion's
        // parent; without a parent the two are the same.
        const engine::Vector3 local = parent ? parent->InverseTransformPoint(target) : target;
        // The random value is a duration in seconds, not a speed: of two minions given the same
        // time, the farther one walks faster.
        engine::DOLocalMove(minion, local, engine::Random::Range(kWalkMin, kWalkMax)).SetEase(engine::Ease::Linear);
    }
    levels::Sfx(move);
}

void Level149::Reached(engine::Collider2D* other) {
    if (over || !levels::NameContains(other, "minion")) return;
    over = true;
    Lose(nullptr);
}

void Level149::Hit(engine::Collider2D* other) {
    if (over || !levels::NameContains(other, "minion")) return;
    FadeAway(other->gameObject());
}

void Level149::FadeAway(engine::GameObject* minion) {
    if (auto* picture = minion->GetComponent<engine::Image>()) {
        // The Ref lets the callback skip a minion destroyed during the one-second fade.
        engine::Ref<engine::GameObject> faded(minion);
        engine::DOFade(picture, 0, 1).SetEase(engine::Ease::Linear).OnComplete([faded] {
            if (faded) faded->SetActive(false);
        });
    }
    if (minionsAS && !minionsAS->isPlaying()) minionsAS->Play();
}

void Level149::Update() {
    if (over) return;
    // A fading minion is still shown, so the win waits for its fade to end. An empty list wins on
    // the first update.
    for (auto& minion : minions)
        if (levels::Shown(minion)) return;
    over = true;
    Win(nullptr);
    levels::Sfx(yess);
}

engine::Task<bool> Level149::GetHelp() { return Help(this); }

engine::Task<bool> Level149::Help(engine::Ref<Level149> self) {
    self->over = true;
    for (auto& minion : self->minions) {
        // Stops the walk so the horn has a fixed point to reach; its 0.2 seconds match the 200 ms
        // wait. FadeAway is called directly because Hit does nothing while over is set.
        engine::Tweens::Kill(minion);
        engine::DOMove(self->zelvoHorn->transform(), minion->position(), 0.2f);
        co_await engine::Delay(200);
        self->FadeAway(minion->gameObject());
    }
    // Leaves time for the last minion's one-second fade.
    co_await engine::Delay(1000);
    self->Win(nullptr);
    levels::Sfx(self->yess);
    co_await engine::Delay(1000);
    co_return true;
}

}  // namespace game
