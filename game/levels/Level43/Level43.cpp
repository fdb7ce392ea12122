/*
 * Moves a view over three screens with curPos as the one record of where it is, and carries two
 * items through pick-up, merge and dig. Subscribe links arrows, buttons and triggers to the same
 * Merge and Dig that the help uses. The help is a list of steps, each a condition on what is shown
 * plus an action, so it picks up wherever the player has got to.
 */
#include "game/levels/Level43/Level43.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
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

}  // namespace

void Level43::Describe(engine::TypeBuilder<Level43>& t) {
    t.Base<LevelBase>()
        .Field("appear", &Level43::appear)
        .Field("digSound", &Level43::digSound)
        .Field("text1", &Level43::text1)
        .Field("text2", &Level43::text2)
        .Field("arrowRight", &Level43::arrowRight)
        .Field("arrowLeft", &Level43::arrowLeft)
        .Field("scene", &Level43::scene)
        .Field("wood", &Level43::wood)
        .Field("head", &Level43::head)
        .Field("woodD", &Level43::woodD)
        .Field("headD", &Level43::headD)
        .Field("shovelD", &Level43::shovelD)
        .Field("shovelAnim", &Level43::shovelAnim)
        .Field("hole", &Level43::hole)
        .Field("gem", &Level43::gem)
        .Field("gemTarget", &Level43::gemTarget)
        .Field("curPos", &Level43::curPos)
        .Field("firstMid", &Level43::firstMid);
}
ENGINE_REGISTER_COMPONENT(Level43);

void Level43::Start() { engine::Forget(Opening(this), "Level43 opening"); }

// The arrow and the listeners come only after the first text has finished.
engine::Task<> Level43::Opening(engine::Ref<Level43> self) {
    co_await self->text1->Play();
    Show(self->arrowRight, true);
    self->Subscribe();
}

void Level43::Subscribe() {
    engine::Ref<Level43> self(this);
    levels::PanOnPress(arrowRight, self, [](engine::Ref<Level43> l) { return GoRight(l); });
    levels::PanOnPress(arrowLeft, self, [](engine::Ref<Level43> l) { return GoLeft(l); });
    ExtensionMethods::SendInventoryOnPress(wood, levels::ObjectOf(woodD));
    ExtensionMethods::SendInventoryOnPress(head, levels::ObjectOf(headD));
    ExtensionMethods::PlayActionWhileHolding(DragOf(headD));
    ExtensionMethods::PlayPickupOnDragStart(woodD);
    ExtensionMethods::PlayActionWhileHolding(DragOf(woodD));
    // The merge is heard on the handle's trigger alone, and only contact with the head's object
    // counts.
    woodD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other && other->gameObject() == levels::ObjectOf(self->headD).tryGet()) self->Merge();
    });
    ExtensionMethods::PlayActionWhileHolding(DragOf(shovelD));
    ExtensionMethods::PlayPickupOnDragStart(shovelD);
    shovelD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "trig")) engine::Forget(Dig(self, false), "Level43 dig");
    });
}

void Level43::HideArrows() {
    Hide(arrowRight);
    Hide(arrowLeft);
}

engine::Task<> Level43::MiddleText(engine::Ref<Level43> self) {
    // The bubble plays once, on the first arrival at screen 1, whether by arrow or by help;
    // elsewhere this returns at once.
    if (self->curPos != 1 || !self->firstMid) co_return;
    self->firstMid = false;
    co_await levels::Say(self->text2);
}

// Both arrows hide while the view moves; at an end only the arrow back shows again.
engine::Task<> Level43::GoRight(engine::Ref<Level43> self) {
    Hide(self->text1);
    self->HideArrows();
    // Nothing clamps curPos; the arrows keep it between 0 and 2. Going from 0 to 1 shows the right
    // arrow again (1 < 2), going from 1 to 2 leaves it hidden.
    ++self->curPos;
    co_await levels::PanToScreen(self->scene, self->curPos);
    co_await MiddleText(self);
    Show(self->arrowRight, self->curPos < kLastScreen);
    Show(self->arrowLeft, true);
}

engine::Task<> Level43::GoLeft(engine::Ref<Level43> self) {
    Hide(self->text2);
    self->HideArrows();
    --self->curPos;
    co_await levels::PanToScreen(self->scene, self->curPos);
    // From 2 to 1 the left arrow returns; from 1 to 0 it stays hidden, so curPos cannot drop below
    // 0.
    Show(self->arrowLeft, self->curPos > 0);
    Show(self->arrowRight, true);
}

engine::Task<> Level43::HelpToMiddle(engine::Ref<Level43> self) {
    Hide(self->text1);
    self->HideArrows();
    // Set outright and not counted up or down, because the help may come from either side. The
    // middle screen has a neighbour on both sides, so both arrows show afterwards.
    self->curPos = 1;
    co_await levels::PanToScreen(self->scene, 1, levels::kHelpMove);
    LioraAnim::TurnRight_();
    co_await MiddleText(self);
    Show(self->arrowRight, true);
    Show(self->arrowLeft, true);
}

// Straight to the last screen, past the middle one's bubble.
engine::Task<> Level43::HelpToLast(engine::Ref<Level43> self) {
    Hide(self->text1);
    self->HideArrows();
    self->curPos = kLastScreen;
    co_await levels::PanToScreen(self->scene, kLastScreen, levels::kHelpMove);
    Hide(self->arrowRight);
    Show(self->arrowLeft, true);
}

void Level43::Merge() { ExtensionMethods::MergeInInventory(woodD, headD, shovelD); }

// By hand the gem's sound comes with the gem, 1 s after the dig; the help's comes at once.
engine::Task<> Level43::Dig(engine::Ref<Level43> self, bool byHelp) {
    if (byHelp) {
        Hide(self->text1);
        Hide(self->text2);
        Hide(self->arrowRight);
    }
    Hide(self->arrowLeft);
    // The drag is ended before the shovel is hidden, so the player is not left holding a hidden
    // object. Hiding it also closes the last help step, whose condition is that the shovel is
    // shown.
    levels::EndDrag(self->shovelD);
    Hide(self->shovelD);
    Show(self->shovelAnim, true);
    levels::Sfx(self->digSound);
    // The rest waits for the digging animation; the tweens after it are started and not awaited.
    co_await self->shovelAnim->PlayAsync();
    LioraAnim::PlayFace_(LioraAnim::AnimFace::sasirma);
    // Fades the digging image to clear over 1 s; without an image this is skipped and the rest
    // goes on.
    if (auto* image = self->shovelAnim->GetComponent<engine::Image>()) engine::DOColor(image, {1, 1, 1, 0}, 1);
    Show(self->hole, true);
    if (byHelp) levels::Sfx(self->appear);
    else ExtensionMethods::Play(self->appear, 1.f);
    // The gem grows and rises 150 units together, from 1 s to 2 s after the hole shows. The win is
    // called at once and does not wait for them.
    engine::DOScale(self->gem, 1, 1).SetDelay(1);
    engine::DOAnchorPosY(self->gem, 150, 1).SetRelative().SetDelay(1);
    self->Win(3, nullptr);
}

engine::Task<bool> Level43::GetHelp() { return Help(this); }

engine::Task<bool> Level43::Help(engine::Ref<Level43> self) {
    co_return co_await levels::PlayFirstOpenStep(HelpSteps(self));
}

// The item and its bar copy are taken by value, so both handles stay in the coroutine during the
// pan. Hiding the item closes its step, and the next help call moves on.
engine::Task<> Level43::TakeInMiddle(engine::Ref<Level43> self, engine::Ref<ButtonExtended> item,
                                     engine::Ref<TriggerEmitter> copy) {
    if (self->curPos != 1) co_await HelpToMiddle(self);
    LioraAnim::Action();
    AudioManager::PlaySnap();
    Hide(item);
    levels::ToBar(copy);
}

engine::Task<> Level43::HelpDig(engine::Ref<Level43> self) {
    // The pan is skipped if the player already stands at the digging place.
    if (self->curPos != kLastScreen) co_await HelpToLast(self);
    LioraAnim::Action();
    co_await Dig(self, true);
}

// Order matters, as the first step whose condition holds is played. If the player has taken the
// wood but not the head, the first condition fails and the second step fetches the head; the merge
// needs both copies shown. Each lambda keeps its own handle to the level, so the list does not
// depend on the caller's.
std::vector<levels::HelpStep> Level43::HelpSteps(engine::Ref<Level43> self) {
    return {
        {[self] { return Shown(self->wood); }, [self] { return TakeInMiddle(self, self->wood, self->woodD); }},
        {[self] { return Shown(self->head); }, [self] { return TakeInMiddle(self, self->head, self->headD); }},
        {[self] { return Shown(self->woodD) && Shown(self->headD); }, [self] { self->Merge(); }},
        {[self] { return Shown(self->shovelD); }, [self] { return HelpDig(self); }},
    };
}

}  // namespace game
