/*
 * The player moves between two screens, collects two items, merges them in the bar and drops the
 * result on the lamp. Opening shows the first arrow and adds the listeners once the first bubble
 * is done, and from then on the arrows run GoRight and GoLeft. Merge and Shot are shared by the
 * drop listeners and the help. The flags isOnRight, firstRight and over tell the help where the
 * scene is, whether the right screen's talk is still due and whether the shot has begun.
 */
#include "game/levels/Level37/Level37.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/LevelHelp.h"
#include "game/levels/frame/Speech.h"
#include "game/levels/frame/WideScene.h"

namespace game {
namespace {

using levels::DragOf;
using levels::Hide;
using levels::Show;
using levels::Shown;

// The stone waits this long before it flies: 1.5 s of aim, 1 s of flight, 1 s of fall and 1 s
// before the win give the 4.5 s of Shot.
constexpr float kAimSeconds = 1.5f;

}  // namespace

void Level37::Describe(engine::TypeBuilder<Level37>& t) {
    t.Base<LevelBase>()
        .Field("crash", &Level37::crash)
        .Field("fall", &Level37::fall)
        .Field("tasAtma", &Level37::tasAtma)
        .Field("manLaugh", &Level37::manLaugh)
        .Field("text1", &Level37::text1)
        .Field("text2", &Level37::text2)
        .Field("text3", &Level37::text3)
        .Field("arrowRight", &Level37::arrowRight)
        .Field("arrowLeft", &Level37::arrowLeft)
        .Field("scene", &Level37::scene)
        .Field("bullet", &Level37::bullet)
        .Field("bulletD", &Level37::bulletD)
        .Field("sling", &Level37::sling)
        .Field("slingD", &Level37::slingD)
        .Field("sling2D", &Level37::sling2D)
        .Field("liora", &Level37::liora)
        .Field("liora2", &Level37::liora2)
        .Field("stone", &Level37::stone)
        .Field("stoneTarget", &Level37::stoneTarget)
        .Field("lamp", &Level37::lamp)
        .Field("lampTarget", &Level37::lampTarget)
        .Field("guys", &Level37::guys)
        .Field("guys2", &Level37::guys2)
        .Field("firstRight", &Level37::firstRight)
        .Field("isOnRight", &Level37::isOnRight);
}
ENGINE_REGISTER_COMPONENT(Level37);

void Level37::Start() { engine::Forget(Opening(this), "Level37 opening"); }

engine::Task<> Level37::Opening(engine::Ref<Level37> self) {
    co_await levels::Say(self->text1);
    Show(self->arrowRight, true);
    self->Subscribe();
}

void Level37::Subscribe() {
    engine::Ref<Level37> self(this);
    levels::PanOnPress(arrowRight, self, [](engine::Ref<Level37> l) { return GoRight(l); });
    levels::PanOnPress(arrowLeft, self, [](engine::Ref<Level37> l) { return GoLeft(l); });
    ExtensionMethods::SendInventoryOnPress(bullet, levels::ObjectOf(bulletD));
    ExtensionMethods::SendInventoryOnPress(sling, levels::ObjectOf(slingD));
    ExtensionMethods::PlayActionWhileHolding(DragOf(slingD));
    ExtensionMethods::PlayActionWhileHolding(DragOf(bulletD));
    // Only the sling's emitter listens for this meeting, so one contact between the two items
    // gives one merge.
    slingD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other && other->gameObject() == levels::ObjectOf(self->bulletD).tryGet()) self->Merge();
    });
    ExtensionMethods::PlayActionWhileHolding(DragOf(sling2D));
    sling2D->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other && other->gameObject() == levels::ObjectOf(self->lamp).tryGet())
            engine::Forget(Shot(self), "Level37 shot");
    });
}

engine::Task<> Level37::GoRight(engine::Ref<Level37> self) {
    // The flag changes before the pan, so it names the screen being moved to, and a help call made
    // during the move does not start another.
    self->isOnRight = true;
    Hide(self->text1);
    Hide(self->arrowRight);
    co_await levels::PanToScreen(self->scene, 1);
    if (self->firstRight) {
        // Cleared before the first wait, so the talk is not started again by a later visit.
        // HelpGoRight uses the same flag, so the talk plays once whichever way the player first
        // arrives.
        self->firstRight = false;
        co_await levels::Say(self->text2);
        co_await ExtensionMethods::WaitAsync(self, 1);
        co_await self->text3->Play();
        levels::Sfx(self->manLaugh);
    }
    // The way back appears only after the talk, so on the first visit the player hears it out
    // before leaving by the arrow.
    Show(self->arrowLeft, true);
}

engine::Task<> Level37::GoLeft(engine::Ref<Level37> self) {
    self->isOnRight = false;
    Hide(self->text2);
    Hide(self->text3);
    Hide(self->arrowLeft);
    co_await levels::PanToScreen(self->scene, 0);
    Show(self->arrowRight, true);
}

// The help's move is silent and plays no run; its bubbles hide themselves.
engine::Task<> Level37::HelpGoRight(engine::Ref<Level37> self) {
    self->isOnRight = true;
    Hide(self->text1);
    Hide(self->arrowRight);
    co_await levels::PanToScreen(self->scene, 1, {.moveSound = false, .buttonSound = false, .run = false});
    if (self->firstRight) {
        self->firstRight = false;
        LioraAnim::Talk();
        co_await self->text2->PlayAndHide(2);
        LioraAnim::StopTalking();
        co_await ExtensionMethods::WaitAsync(self, 1);
        co_await self->text3->PlayAndHide(2);
        levels::Sfx(self->manLaugh);
    }
    Show(self->arrowLeft, true);
}

void Level37::Merge() { ExtensionMethods::MergeInInventory(slingD, bulletD, sling2D); }

// About 4.5 s: the aim, the stone's flight, the lamp's fall, and the win 1 s after.
engine::Task<> Level37::Shot(engine::Ref<Level37> self) {
    // Set before anything is awaited, so Help returns false from the first moment of the shot and
    // cannot start a second one.
    self->over = true;
    Hide(self->text2);
    Hide(self->text3);
    levels::FromBarEndingDrag(self->sling2D);
    ExtensionMethods::ReplaceWith(self->liora, self->liora2);
    engine::Ref<Level37> owner = self;
    // Built before the await: g++ 12 destroys a callback's temporaries inside a co_await
    // expression twice, which frees the captured handle's shared count early.
    auto flight = engine::DOAnchorPos(self->stone, self->stoneTarget->anchoredPosition(), 1);
    // The throwing sound hangs on the tween's start, which comes after the delay, so it is heard
    // when the stone leaves and not when the aim begins.
    flight.SetEase(engine::Ease::Linear).SetDelay(kAimSeconds).OnStart([owner] {
        if (owner) levels::Sfx(owner->tasAtma);
    });
    co_await flight;
    Hide(self->stone);
    levels::Sfx(self->fall);
    // InQuad makes the lamp gather speed as it falls: halfway through the second it has covered
    // 0.5 * 0.5, a quarter of the way.
    co_await engine::DOAnchorPos(self->lamp, self->lampTarget->anchoredPosition(), 1).SetEase(engine::Ease::InQuad);
    levels::Sfx(self->crash);
    for (auto& g : self->guys) Show(g, false);
    for (auto& g : self->guys2) Show(g, true);
    self->Win(1, nullptr);
}

// The help's pick-up for either item: the one in the scene is hidden and its draggable copy goes
// to the bar.
void Level37::Take(const engine::Ref<ButtonExtended>& item, const engine::Ref<TriggerEmitter>& copy) {
    LioraAnim::Action();
    Hide(item);
    levels::ToBar(copy);
}

engine::Task<bool> Level37::GetHelp() { return Help(this); }

engine::Task<bool> Level37::Help(engine::Ref<Level37> self) {
    if (self->over) co_return false;
    // The move is not a step of its own. A call made on the left screen pans, plays the talk if it
    // is still due, and then goes on to a step.
    if (!self->isOnRight) co_await HelpGoRight(self);
    co_return co_await levels::PlayFirstOpenStep(HelpSteps(self));
}

// Both pick-ups stand before the merge, so the help does not merge while either item still lies in
// the scene. With the sling taken and the stone not, the second step is played.
std::vector<levels::HelpStep> Level37::HelpSteps(engine::Ref<Level37> self) {
    return {
        {[self] { return Shown(self->sling); }, [self] { self->Take(self->sling, self->slingD); }},
        {[self] { return Shown(self->bullet); }, [self] { self->Take(self->bullet, self->bulletD); }},
        {[self] { return Shown(self->slingD); }, [self] { self->Merge(); }},
        {[self] { return Shown(self->sling2D); },
         [self] {
             auto* rt = self->scene.get();
             // isOnRight turns true when a move begins, so it does not prove that the scene has
             // arrived. The scene is therefore set straight to the right screen's x, -1000, with
             // its y kept.
             rt->setAnchoredPosition({levels::ScreenX(1), rt->anchoredPosition().y});
             return Shot(self);
         }},
    };
}

}  // namespace game
