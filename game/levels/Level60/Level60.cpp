/*
 * Plays a level in which the right arrow loses and the left arrow can be won. Opening shows the
 * right arrow, and Subscribe ties the controls to their actions: two pieces merge into a ladder,
 * the ladder allows the climb, and taking the wand brings up the left arrow. `rescued_` settles
 * the race between the wizard's fireball and the wand, whether the player or the help wields it;
 * `over` stops further help. Progress is kept in what is shown and what is interactable, and Help
 * reads its next step from that.
 */
#include "game/levels/Level60/Level60.h"

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/util/TweenHelpers.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/SceneTweens.h"
#include "game/levels/frame/WideScene.h"

namespace game {
namespace {

using levels::Shown;
using Rect = engine::Ref<engine::RectTransform>;

constexpr float kWandHeldScale = 1;
constexpr float kWandInBarScale = 0.55f;
// How long the help waits for the fireball of a walk already under way.
constexpr float kFireballWaitSeconds = 3;

engine::Tween PanTo(const Rect& scene, int screen) {
    return engine::DOAnchorPosX(scene, levels::ScreenX(screen), levels::kPanSeconds).SetEase(engine::Ease::Linear);
}

}  // namespace

// `fb` is registered although MakeFireball fills it during play; `rescued_` is not listed.
void Level60::Describe(engine::TypeBuilder<Level60>& t) {
    t.Base<LevelBase>()
        .Field("bounce", &Level60::bounce)
        .Field("disappearBlip", &Level60::disappearBlip)
        .Field("move", &Level60::move)
        .Field("spell", &Level60::spell)
        .Field("appear", &Level60::appear)
        .Field("text1", &Level60::text1)
        .Field("text2", &Level60::text2)
        .Field("scene", &Level60::scene)
        .Field("arrowRight", &Level60::arrowRight)
        .Field("arrowLeft", &Level60::arrowLeft)
        .Field("piece1", &Level60::piece1)
        .Field("piece2", &Level60::piece2)
        .Field("wand", &Level60::wand)
        .Field("piece1D", &Level60::piece1D)
        .Field("piece2D", &Level60::piece2D)
        .Field("piece3D", &Level60::piece3D)
        .Field("wandD", &Level60::wandD)
        .Field("ladder", &Level60::ladder)
        .Field("lioraUp", &Level60::lioraUp)
        .Field("liora", &Level60::liora)
        .Field("lioraPosR", &Level60::lioraPosR)
        .Field("lioraPosMid", &Level60::lioraPosMid)
        .Field("lioraPosMidR", &Level60::lioraPosMidR)
        .Field("holeL", &Level60::holeL)
        .Field("fireball", &Level60::fireball)
        .Field("itemsToDisable", &Level60::itemsToDisable)
        .Field("gems", &Level60::gems)
        .Field("gemTargets", &Level60::gemTargets)
        .Field("exp", &Level60::exp)
        .Field("exp2", &Level60::exp2)
        .Field("fb", &Level60::fb);
}
ENGINE_REGISTER_COMPONENT(Level60);

void Level60::Start() { engine::Forget(Opening(this), "Level60 opening"); }

engine::Task<> Level60::Opening(engine::Ref<Level60> self) {
    co_await self->text1->Play();
    if (!self) co_return;
    levels::Show(self->arrowRight, true);
    // Until here no control has a handler; Help does without them, as it changes the state itself.
    self->Subscribe();
}

void Level60::Subscribe() {
    engine::Ref<Level60> self(this);
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(Trap(self), "Level60 trap");
    });
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(WalkToWizard(self), "Level60 walk");
    });
    for (const auto& item : {piece1D, piece2D, piece3D, wandD})
        ExtensionMethods::PlayActionWhileHolding(levels::DragOf(item));
    ExtensionMethods::SendInventoryOnPress(piece1, levels::ObjectOf(piece1D));
    ExtensionMethods::SendInventoryOnPress(piece2, levels::ObjectOf(piece2D));
    ExtensionMethods::SendInventoryOnPress(wand, levels::ObjectOf(wandD));
    // The left arrow comes up only once the wand is taken, so that she does not meet the slow
    // fireball without it.
    wand->onPress.AddListener([self] {
        if (self) levels::Show(self->arrowLeft, true);
    });
    piece1D->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // One listener serves the pair, and the object check keeps other contacts, such as the
        // wand, from merging anything.
        if (self && other && other->gameObject() == self->piece2D->gameObject())
            ExtensionMethods::MergeInInventory(self->piece1D, self->piece2D, self->piece3D);
    });
    piece3D->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "trigLadder")) self->SetLadder();
    });
    holeL->onPress.AddListener([self] {
        // Without the ladder in place a tap on the hole does nothing.
        if (self && Shown(self->ladder)) engine::Forget(Climb(self), "Level60 climb");
    });
    wandD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::NameContains(other, "fireball"))
            engine::Forget(Rescue(self, engine::Ref<engine::GameObject>(other->gameObject())), "Level60 rescue");
    });
    if (auto drag = levels::DragOf(wandD)) {
        drag->DragStartedEvent.AddListener([self] {
            if (self) self->wandD->transform()->setLocalScale({kWandHeldScale, kWandHeldScale, kWandHeldScale});
        });
        drag->DragEndedEvent.AddListener([self] {
            if (self) self->wandD->transform()->setLocalScale({kWandInBarScale, kWandInBarScale, kWandInBarScale});
        });
    }
}

// A drag still held on the ladder is let go, so that the hidden copy does not follow the finger.
void Level60::SetLadder() {
    levels::FromBarEndingDrag(piece3D);
    levels::Show(ladder, true);
    AudioManager::PlaySnap();
}

// Copies the template into the scene, turns it towards her and grows it from nothing in one
// second. Trap and WalkToWizard test the result, as the ball or the level can be gone when the
// growth ends.
engine::Task<Rect> Level60::MakeFireball(engine::Ref<Level60> self, bool keepAsFb) {
    engine::GameObject* copy = engine::Instantiate(self->fireball->gameObject(), self->scene.get(), false);
    Rect ball(copy->rectTransform());
    // Set before the growth, so HelpRescue can already find a ball that is still growing.
    if (keepAsFb) self->fb = ball;
    ball->setPosition(self->fireball->position());
    ball->setRotation(engine::Quaternion::identity());
    // The direction is her place minus the ball's: with her at (1, 0) and the ball at (4, 0) it is
    // (-3, 0), straight left. The rotation was reset first, so the template's own turn does not
    // matter.
    const engine::Vector3 toHer = self->liora->position() - ball->position();
    levels::PointRightAlong(ball.get(), {toHer.x, toHer.y});
    copy->SetActive(true);
    ball->setLocalScale({0, 0, 0});
    levels::Sfx(self->appear);
    co_await engine::DOScale(ball, 1.f, 1).SetEase(engine::Ease::Linear);
    co_return ball;
}

// The right arrow: straight to the wizard, whose fireball hits her.
engine::Task<> Level60::Trap(engine::Ref<Level60> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    // The level counts as lost from the press of the arrow: `over` is set now, so help answers
    // false during the whole scene.
    self->over = true;
    levels::Hide(self->arrowRight);
    PanTo(self->scene, 1);
    LioraAnim::Run();
    co_await engine::DOAnchorPosX(self->liora, self->lioraPosMid->anchoredPosition().x, 1)
        .SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
    Rect ball = co_await MakeFireball(self, false);
    if (!self || !ball) co_return;
    levels::Sfx(self->spell);
    co_await engine::DOMove(ball, self->liora->position(), 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::PlayAnim_(LioraAnim::Anim::fall);
    self->Lose(nullptr);
}

// The left arrow: to the wizard, whose fireball takes 4 s to reach her. A rescue (the player's
// or the help's) may come at any moment of it: the walk stops there and never drops her.
engine::Task<> Level60::WalkToWizard(engine::Ref<Level60> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    // HelpLastStep reads this to tell that the walk has already begun; otherwise it would start a
    // second walk and a second fireball.
    self->arrowLeft->interactable = false;
    levels::Hide(self->arrowLeft);
    LioraAnim::Run();
    engine::DOAnchorPos(self->liora, self->lioraPosMidR->anchoredPosition(), 1).SetEase(engine::Ease::Linear);
    co_await PanTo(self->scene, 1);
    // A rescue can come during either wait of this walk, so each one is followed by this test.
    if (!self || self->rescued_) co_return;
    LioraAnim::Idle();

    Rect ball = co_await MakeFireball(self, true);
    if (!self || self->rescued_ || !ball) co_return;
    levels::Sfx(self->spell);
    engine::Ref<Level60> owner = self;
    // Tagged with the level so that the Kill in Rescue and HelpRescue stops it. The coroutine ends
    // here while the ball flies on, so the callback carries its own reference and tests `rescued_`
    // again before the hit.
    engine::DOAnchorPos(ball, self->liora->anchoredPosition(), kApproachSeconds)
        .SetEase(engine::Ease::Linear)
        .SetId(self.get())
        .OnComplete([owner] {
            if (owner && !owner->rescued_) owner->Hit();
        });
}

void Level60::Hit() {
    over = true;
    LioraAnim::PlayAnim_(LioraAnim::Anim::fall);
    Lose(nullptr);
}

engine::Task<> Level60::Climb(engine::Ref<Level60> self) {
    // Marks the climb as taken for Help, which plays its own climb step only while the hole is
    // interactable.
    self->holeL->interactable = false;
    levels::Hide(self->arrowRight);
    LioraAnim::Walk();
    levels::Sfx(self->move);
    co_await engine::DOAnchorPos(self->liora, self->lioraUp->anchoredPosition(), 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
    levels::Sfx(self->disappearBlip);
    // Hidden while the view slides, so that she can be moved and mirrored unseen before she is
    // shown again.
    levels::Hide(self->liora);
    co_await PanTo(self->scene, 1);
    if (!self) co_return;
    self->liora->setAnchoredPosition(self->lioraPosR->anchoredPosition());
    const engine::Vector3 s = self->liora->localScale();
    self->liora->setLocalScale({-s.x, s.y, s.z});
    levels::Show(self->liora, true);
    co_await PanTo(self->scene, 2);
    if (!self) co_return;
    co_await self->text2->Play();
}

// The wand meets a fireball. Does not look at `over`.
engine::Task<> Level60::Rescue(engine::Ref<Level60> self, engine::Ref<engine::GameObject> ball) {
    self->over = true;
    // Has to be set before the wait below: the walk may be paused between two of its steps and
    // must find it set when it resumes.
    self->rescued_ = true;
    // Stops the flight before the ball is destroyed, so that it cannot end in Hit.
    engine::Tweens::Kill(self.get());
    if (ball) engine::Destroy(ball.get());
    levels::Hide(self->wandD);
    self->exp->setPosition(self->wandD->transform()->position());
    if (auto drag = levels::DragOf(self->wandD)) drag->Disable();
    levels::Show(self->exp, true);
    co_await ExtensionMethods::WaitAsync(self.get(), 1);
    if (!self) co_return;
    LioraAnim::PlayFace_(LioraAnim::AnimFace::gulme);
    self->Prize();
}

void Level60::Prize() {
    levels::StopSceneTweens();
    engine::Ref<Level60> self(this);
    // Stops at the shorter list: with three gems and two targets the third gem stays where it is.
    for (size_t i = 0; i < gems.size() && i < gemTargets.size(); ++i) {
        Rect gem = gems[i];
        Rect target = gemTargets[i];
        gem->SetParent(scene.get(), true);
        // Each gem waits its own random time of up to 1 s, so they set off one after another,
        // within the 2.5 given to Win.
        ExtensionMethods::WaitAndDo(self, engine::Random::Range(0.f, 1.f), [self, gem, target] {
            if (!self || !gem) return;
            levels::Sfx(self->bounce);
            TweenHelpers::JumpAnchorPos2(gem, target->anchoredPosition(), 250, 1);
        });
    }
    levels::Show(exp2, true);
    for (const auto& item : itemsToDisable) levels::Show(item, false);
    Win(2.5f, nullptr);
}

// The help's rescue of the walk's fireball. Called within a second of the left arrow, the walk
// has not made its fireball yet: the help waits for it, then takes it out.
engine::Task<> Level60::HelpRescue(engine::Ref<Level60> self) {
    // Counts rounds, not measured time: at 1/60 a round, a limit of 3 gives about 180 rounds.
    // `rescued_` must still be false here, or the walk would stop before making its ball.
    for (float waited = 0; !self->fb && waited < kFireballWaitSeconds; waited += 1.f / 60) {
        co_await ExtensionMethods::WaitAsync(self.get(), 0);
        if (!self) co_return;
    }
    self->rescued_ = true;
    engine::Tweens::Kill(self.get());
    LioraAnim::Action();
    levels::Hide(self->wandD);
    // If no ball turned up in time, the blast is shown at her own place and the level is won all
    // the same.
    const engine::Vector3 at = self->fb ? self->fb->position() : self->liora->position();
    if (self->fb) engine::Destroy(self->fb->gameObject());
    self->exp->setPosition(at);
    if (auto drag = levels::DragOf(self->wandD)) drag->Disable();
    levels::Show(self->exp, true);
    co_await ExtensionMethods::WaitAsync(self.get(), 1);
    if (!self) co_return;
    self->Prize();
}

engine::Task<> Level60::HelpLastStep(engine::Ref<Level60> self) {
    // Set before the first wait, so a second help call during this step answers false. The walk
    // goes on regardless, as it looks at `rescued_` and not at `over`.
    self->over = true;
    // Still interactable means the player has not pressed the left arrow; the help then plays the
    // walk itself and never sends the ball off. Otherwise the player's walk has begun and only the
    // rescue remains.
    if (self->arrowLeft->interactable) {
        levels::Hide(self->arrowLeft);
        engine::DOAnchorPos(self->liora, self->lioraPosMidR->anchoredPosition(), 1).SetEase(engine::Ease::Linear);
        LioraAnim::Run();
        co_await PanTo(self->scene, 1);
        if (!self) co_return;
        LioraAnim::Idle();
        co_await MakeFireball(self, true);
        if (!self) co_return;
        levels::Sfx(self->spell);
    }
    co_await HelpRescue(self);
}

engine::Task<bool> Level60::GetHelp() { return Help(this); }

// Seven steps, answering true, true, true, false, false, false, true.
engine::Task<bool> Level60::Help(engine::Ref<Level60> self) {
    if (self->over) co_return false;
    // Takes one piece a call, piece1 first. If the player already took piece1, this call takes
    // piece2; steps already done are passed over in the same way further down.
    if (Shown(self->piece1) || Shown(self->piece2)) {
        const auto& piece = Shown(self->piece1) ? self->piece1 : self->piece2;
        LioraAnim::Action();
        levels::Hide(piece);
        levels::ToBar(piece == self->piece1 ? self->piece1D : self->piece2D);
        co_return true;
    }
    // Asked only once both pieces have left the room, so a single call can merge them.
    if (Shown(self->piece1D)) {
        LioraAnim::Action();
        ExtensionMethods::MergeInInventory(self->piece1D, self->piece2D, self->piece3D);
        co_return true;
    }
    if (Shown(self->piece3D)) {
        LioraAnim::Action();
        self->SetLadder();
        co_return false;
    }
    if (self->holeL->interactable) {
        // Switched off before the first wait, so that a help call made during the climb does not
        // start it again.
        self->holeL->interactable = false;
        levels::Hide(self->arrowRight);
        LioraAnim::Walk();
        co_await engine::DOAnchorPos(self->liora, self->lioraUp->anchoredPosition(), 1);
        if (!self) co_return false;
        LioraAnim::Idle();
        co_await PanTo(self->scene, 1);
        if (!self) co_return false;
        self->liora->setAnchoredPosition(self->lioraPosR->anchoredPosition());
        const engine::Vector3 s = self->liora->localScale();
        self->liora->setLocalScale({-s.x, s.y, s.z});
        co_await PanTo(self->scene, 2);
        if (!self) co_return false;
        LioraAnim::Talk();
        co_await self->text2->Play();
        if (!self) co_return false;
        LioraAnim::StopTalking();
        co_return false;
    }
    if (Shown(self->wand)) {
        LioraAnim::Action();
        // Does what pressing the wand does, the left arrow included; HelpLastStep hides that arrow
        // again if she has not walked by then.
        levels::Show(self->arrowLeft, true);
        levels::Hide(self->wand);
        levels::ToBar(self->wandD);
        co_return false;
    }
    co_await HelpLastStep(self);
    co_return true;
}

}  // namespace game
