/*
 * A crowbar opens a chest, the chest throws out a knife, and the knife cuts the sail to win. The
 * arrows and the help share GoRight, GoLeft, Pry and CutSails, and a byHelp flag picks the sounds
 * where the two differ. The help's own coroutines first bring the scene to the screen that their
 * step needs, then do the step. Progress is read from what is shown, except for the prying, which
 * sets usedCrowbar.
 */
#include "game/levels/Level39/Level39.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/util/TweenHelpers.h"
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

// The turn is in degrees: -945 is two full turns and 225 degrees more. The flight time is shared
// by the turn and the jump, so both end together.
constexpr float kKnifeTurn = -945, kKnifeFlight = 1.5f, kKnifeJump = 200;

}  // namespace

void Level39::Describe(engine::TypeBuilder<Level39>& t) {
    t.Base<LevelBase>()
        .Field("yelkenlerFora", &Level39::yelkenlerFora)
        .Field("appearSpinning", &Level39::appearSpinning)
        .Field("openChest", &Level39::openChest)
        .Field("text1", &Level39::text1)
        .Field("arrowRight", &Level39::arrowRight)
        .Field("arrowLeft", &Level39::arrowLeft)
        .Field("scene", &Level39::scene)
        .Field("crowbar", &Level39::crowbar)
        .Field("crowbarD", &Level39::crowbarD)
        .Field("crowbarAnim", &Level39::crowbarAnim)
        .Field("box", &Level39::box)
        .Field("box2", &Level39::box2)
        .Field("knife", &Level39::knife)
        .Field("knifeTarget", &Level39::knifeTarget)
        .Field("knifeD", &Level39::knifeD)
        .Field("sail", &Level39::sail)
        .Field("sail2", &Level39::sail2)
        .Field("usedCrowbar", &Level39::usedCrowbar)
        .Field("isOnRight", &Level39::isOnRight);
}
ENGINE_REGISTER_COMPONENT(Level39);

void Level39::Start() { engine::Forget(Opening(this), "Level39 opening"); }

engine::Task<> Level39::Opening(engine::Ref<Level39> self) {
    co_await levels::Say(self->text1);
    Show(self->arrowRight, true);
    // The listeners are added only after the opening bubble, so pressing or dragging the items has
    // no effect from here until then.
    self->Subscribe();
}

void Level39::Subscribe() {
    engine::Ref<Level39> self(this);
    levels::PanOnPress(arrowRight, self, [](engine::Ref<Level39> l) { return GoRight(l, false); });
    levels::PanOnPress(arrowLeft, self, [](engine::Ref<Level39> l) { return GoLeft(l, false); });
    ExtensionMethods::SendInventoryOnPress(crowbar, levels::ObjectOf(crowbarD));
    ExtensionMethods::PlayActionWhileHolding(DragOf(crowbarD));
    ExtensionMethods::PlayPickupOnDragStart(crowbarD);
    crowbarD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other && other->gameObject() == self->box.tryGet()) engine::Forget(Pry(self, false), "Level39 pry");
    });
    ExtensionMethods::PlayActionWhileHolding(DragOf(knifeD));
    // The knife is held as a plain element, so its button is looked up on it. This is done once
    // here, before the chest has thrown the knife out.
    ExtensionMethods::SendInventoryOnPress(engine::Ref<ButtonExtended>(knife->GetComponent<ButtonExtended>()),
                                           levels::ObjectOf(knifeD));
    ExtensionMethods::PlayPickupOnDragStart(knifeD);
    knifeD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (!self || !other || other->gameObject() != self->sail.tryGet()) return;
        // The sound is played here and not in CutSails, because the help plays it after the cut
        // instead of before.
        levels::Sfx(self->yelkenlerFora);
        self->CutSails();
    });
}

// The help's moves play the view's sound without the button's.
engine::Task<> Level39::GoRight(engine::Ref<Level39> self, bool byHelp) {
    // Set at the start of the move, so a help step that needs the right screen does not pan there
    // a second time.
    self->isOnRight = true;
    Hide(self->text1);
    Hide(self->arrowRight);
    co_await levels::PanToScreen(self->scene, 1, byHelp ? levels::kHelpMove : levels::ScreenMove{});
    Show(self->arrowLeft, true);
}

engine::Task<> Level39::GoLeft(engine::Ref<Level39> self, bool byHelp) {
    self->isOnRight = false;
    Hide(self->arrowLeft);
    co_await levels::PanToScreen(self->scene, 0, byHelp ? levels::kHelpMove : levels::ScreenMove{});
    Show(self->arrowRight, true);
}

// The crowbar pries the chest open. By hand the chest's sound comes with the prying picture and
// the knife's after the prying; the help sounds the chest first and the knife after the swap.
engine::Task<> Level39::Pry(engine::Ref<Level39> self, bool byHelp) {
    // The crowbar is switched off, let go and taken from the bar before the first wait, so it is
    // out of the player's hand while the prying picture plays.
    self->crowbarD->setEnabled(false);
    levels::EndDrag(self->crowbarD);
    levels::FromBar(self->crowbarD);
    if (byHelp) levels::Sfx(self->openChest);
    Show(self->crowbarAnim, true);
    if (!byHelp) levels::Sfx(self->openChest);
    // The closed chest stays until the picture has played to its end, and only then is it swapped
    // for the open one.
    co_await self->crowbarAnim->PlayAsync();
    if (!byHelp) levels::Sfx(self->appearSpinning);
    Hide(self->crowbarAnim);
    ExtensionMethods::ReplaceWith(self->box, self->box2);
    if (byHelp) levels::Sfx(self->appearSpinning);
    self->SpinKnifeOut();
    // Set after the knife is shown, with no wait between. When the help's prying step closes, its
    // knife step is therefore already open.
    self->usedCrowbar = true;
}

void Level39::SpinKnifeOut() {
    Show(knife, true);
    // The three tweens start together and nobody waits for them. The knife reaches full size after
    // 1 s and lands after 1.5 s, while Pry completes as soon as they have started.
    engine::DOScale(knife, 1, 1).SetEase(engine::Ease::Linear);
    engine::DORotate(knife, {0, 0, kKnifeTurn}, kKnifeFlight, engine::RotateMode::WorldAxisAdd).SetEase(engine::Ease::Linear);
    TweenHelpers::JumpAnchorPos2(knife, knifeTarget->anchoredPosition(), kKnifeJump, kKnifeFlight)
        .SetEase(engine::Ease::Linear);
}

// Shared by the knife's contact and the help. Swapping the sail is also what closes the help's
// last step, as the knife is not taken from the bar here.
void Level39::CutSails() {
    knifeD->setEnabled(false);
    levels::EndDrag(knifeD);
    ExtensionMethods::ReplaceWith(sail, sail2);
    Win(1, nullptr);
}

engine::Task<bool> Level39::GetHelp() { return Help(this); }

engine::Task<bool> Level39::Help(engine::Ref<Level39> self) {
    co_return co_await levels::PlayFirstOpenStep(HelpSteps(self));
}

engine::Task<> Level39::HelpTakeCrowbar(engine::Ref<Level39> self) {
    // The crowbar is the one item the help fetches from the left screen; its other steps move to
    // the right.
    if (self->isOnRight) co_await GoLeft(self, true);
    LioraAnim::Action();
    AudioManager::PlaySnap();
    Hide(self->crowbar);
    levels::ToBar(self->crowbarD);
}

engine::Task<> Level39::HelpPry(engine::Ref<Level39> self) {
    if (!self->isOnRight) co_await GoRight(self, true);
    LioraAnim::Action();
    // Waiting for Pry keeps this help step running until the chest is open and the knife is on its
    // way.
    co_await Pry(self, true);
}

engine::Task<> Level39::HelpTakeKnife(engine::Ref<Level39> self) {
    if (!self->isOnRight) co_await GoRight(self, true);
    LioraAnim::Action();
    AudioManager::PlaySnap();
    Hide(self->knife);
    levels::ToBar(self->knifeD);
}

engine::Task<> Level39::HelpCut(engine::Ref<Level39> self) {
    if (!self->isOnRight) co_await GoRight(self, true);
    LioraAnim::Action();
    self->CutSails();
    levels::Sfx(self->yelkenlerFora);
}

// The first step whose condition holds is played, so the order is that of the solution. With the
// crowbar in the bar and the chest still shut, the first condition fails and the prying runs. The
// last step asks for both the knife in the bar and the uncut sail.
std::vector<levels::HelpStep> Level39::HelpSteps(engine::Ref<Level39> self) {
    return {
        {[self] { return Shown(self->crowbar); }, [self] { return HelpTakeCrowbar(self); }},
        {[self] { return !self->usedCrowbar; }, [self] { return HelpPry(self); }},
        {[self] { return Shown(self->knife); }, [self] { return HelpTakeKnife(self); }},
        {[self] { return Shown(self->knifeD) && Shown(self->sail); }, [self] { return HelpCut(self); }},
    };
}

}  // namespace game
