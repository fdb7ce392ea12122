/*
 * Update moves the figure while `isMoving` is set; the button toggles that flag and the animation.
 * The patrols run apart from Update, as a loop of tweens in which MoveDown and MoveUp start one
 * another on completion. Caught, reached through the figure's trigger, and the goal test in Update
 * both set `over`, which ends her movement. GetHelp sets it too and opens the end scene.
 */
#include "game/levels/Level52/Level52.h"

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level52::Describe(engine::TypeBuilder<Level52>& t) {
    t.Base<LevelBase>()
        .Field("text1", &Level52::text1)
        .Field("textMain", &Level52::textMain)
        .Field("btn", &Level52::btn)
        .Field("liora", &Level52::liora)
        .Field("lioraSpeed", &Level52::lioraSpeed)
        .Field("vamp1Dur", &Level52::vamp1Dur)
        .Field("vamp2Dur", &Level52::vamp2Dur)
        .Field("vamp1", &Level52::vamp1)
        .Field("vamp1Back", &Level52::vamp1Back)
        .Field("vamp2", &Level52::vamp2)
        .Field("vamp2Back", &Level52::vamp2Back)
        .Field("isMoving", &Level52::isMoving)
        .Field("radar1", &Level52::radar1)
        .Field("radar1Back", &Level52::radar1Back)
        .Field("radar2", &Level52::radar2)
        .Field("radar2Back", &Level52::radar2Back);
}
ENGINE_REGISTER_COMPONENT(Level52);

void Level52::Start() {
    engine::Ref<Level52> self(this);
    btn->onPress.AddListener([self] {
        if (self) self->StartOrStop();
    });
    if (auto* emitter = liora->GetComponent<TriggerEmitter>()) {
        emitter->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->Caught(other);
        });
    }
    MoveDown(First());
    MoveUp(Second());
    engine::Forget(Opening(self), "Level52 opening");
}

engine::Task<> Level52::Opening(engine::Ref<Level52> self) {
    co_await self->textMain->Play();
    if (!self) co_return;
    co_await ExtensionMethods::WaitAsync(self.get(), 2);
    // Caught may have hidden text1 during the wait; without the test of `over`, playing it now
    // would bring it up over the lost level.
    if (!self || self->over) co_return;
    engine::Forget(self->text1->Play(), "Level52 text");
    LioraAnim::Talk(2, LioraAnim::AnimFace::normal);
}

// Each leg ends by swapping the figure and its cone for the twin walking the other way.
void Level52::MoveDown(const Vampire& v) {
    // The callback below takes `v` by copy, because on the first leg the reference points at a
    // temporary that ends with the call in Start.
    engine::Ref<Level52> self(this);
    // The patrol tweens carry this level as their id, so that the single Kill(this) in Caught
    // stops both vampires.
    engine::DOAnchorPosY(v.down, kPatrolBottomY, v.duration)
        .SetEase(engine::Ease::Linear)
        .SetId(this)
        .OnComplete([self, v] {
            if (!self) return;
            ExtensionMethods::ReplaceWith(v.radarDown, v.radarUp);
            ExtensionMethods::ReplaceWith(levels::ObjectOf(v.down), levels::ObjectOf(v.up));
            // The twin takes over at the spot just reached. Without this, from the second round on
            // it would still stand at the top, where its last leg ended, and its walk up would
            // cover no distance.
            v.up->setAnchoredPosition(v.down->anchoredPosition());
            self->MoveUp(v);
        });
}

void Level52::MoveUp(const Vampire& v) {
    engine::Ref<Level52> self(this);
    engine::DOAnchorPosY(v.up, kPatrolTopY, v.duration).SetEase(engine::Ease::Linear).SetId(this).OnComplete([self, v] {
        if (!self) return;
        ExtensionMethods::ReplaceWith(v.radarUp, v.radarDown);
        ExtensionMethods::ReplaceWith(levels::ObjectOf(v.up), levels::ObjectOf(v.down));
        v.down->setAnchoredPosition(v.up->anchoredPosition());
        self->MoveDown(v);
    });
}

void Level52::StartOrStop() {
    const bool wasMoving = isMoving;
    isMoving = !isMoving;
    if (wasMoving) LioraAnim::Idle();
    else LioraAnim::Run();
}

void Level52::Update() {
    if (over) return;
    // Speed times frame time keeps the pace independent of the frame rate. At 100 units a second a
    // 0.02 second frame adds 2, so x 515 becomes 517 and the goal test below passes in the same
    // frame; exactly 516 does not pass.
    if (isMoving)
        liora->setAnchoredPosition(liora->anchoredPosition() +
                                   engine::Vector2(lioraSpeed * engine::Time::deltaTime(), 0));
    if (liora->anchoredPosition().x > kGoalX) {
        LioraAnim::Idle();
        over = true;
        Win(nullptr);
    }
}

// Does not look at `over`: a cone that finds her after the win still freezes her.
void Level52::Caught(engine::Collider2D* other) {
    if (!levels::NameContains(other, "radar")) return;
    levels::Hide(text1);
    over = true;
    isMoving = false;
    if (auto* character = LioraAnim::instance(); character && character->anim) character->anim->setSpeed(0);
    btn->interactable = false;
    engine::Tweens::Kill(this);
    Lose(0.5f, nullptr);
}

engine::Task<bool> Level52::GetHelp() {
    if (over) co_return false;
    over = true;
    SceneTransitionManager::OpenEndLevelScene(true);
    co_return true;
}

}  // namespace game
