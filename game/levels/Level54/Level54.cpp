/*
 * Drives a two-screen puzzle in which the wheel is picked up on the right screen, fitted on the
 * left one and then turned. Fit hides the bar copy and makes wheelSnapped pressable; pressing that
 * runs Turn, one long coroutine that plays the ending through to Win. Help finds the next step
 * from which objects are shown, pans to the needed screen, and uses the same Fit and Turn as the
 * player's input.
 */
#include "game/levels/Level54/Level54.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/util/TweenHelpers.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/SceneTweens.h"
#include "game/levels/frame/WideScene.h"
#include "game/meta/PetUnlocks.h"

namespace game {
namespace {

using levels::Shown;

}  // namespace

void Level54::Describe(engine::TypeBuilder<Level54>& t) {
    t.Base<LevelBase>()
        .Field("bounce", &Level54::bounce)
        .Field("suAkmasi", &Level54::suAkmasi)
        .Field("text1", &Level54::text1)
        .Field("arrowRight", &Level54::arrowRight)
        .Field("arrowLeft", &Level54::arrowLeft)
        .Field("scene", &Level54::scene)
        .Field("wheel", &Level54::wheel)
        .Field("wheelD", &Level54::wheelD)
        .Field("wheelSnapped", &Level54::wheelSnapped)
        .Field("blood2", &Level54::blood2)
        .Field("blood", &Level54::blood)
        .Field("frog", &Level54::frog)
        .Field("liora", &Level54::liora)
        .Field("liora2", &Level54::liora2)
        .Field("frogTarget", &Level54::frogTarget)
        .Field("stuff", &Level54::stuff)
        .Field("frog2", &Level54::frog2)
        .Field("isOnRight", &Level54::isOnRight);
}
ENGINE_REGISTER_COMPONENT(Level54);

void Level54::Start() { engine::Forget(Opening(this), "Level54 opening"); }

engine::Task<> Level54::Opening(engine::Ref<Level54> self) {
    co_await levels::TalkThenShowArrow(self->text1, self->arrowRight);
    // Input is connected only after the opening talk, so earlier presses have no listener from
    // here.
    if (self) self->Subscribe();
}

void Level54::Subscribe() {
    engine::Ref<Level54> self(this);
    levels::PanOnPress(arrowRight, self, [](engine::Ref<Level54> l) { return GoRight(l, false); });
    levels::PanOnPress(arrowLeft, self, [](engine::Ref<Level54> l) { return GoLeft(l, false); });
    ExtensionMethods::SendInventoryOnPress(wheel, levels::ObjectOf(wheelD));
    ExtensionMethods::PlayActionWhileHolding(levels::DragOf(wheelD));
    wheelD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // The target is recognised by object identity. Fit switches its image on only after this
        // contact, so wheelSnapped has to take part in triggers before it is visible.
        if (self && other && other->gameObject() == self->wheelSnapped->gameObject()) self->Fit();
    });
    ExtensionMethods::AddListenerOnce(wheelSnapped->onPress, [self] {
        if (self) engine::Forget(Turn(self), "Level54 turn");
    });
}

engine::Task<> Level54::GoRight(engine::Ref<Level54> self, bool byHelp) {
    // Set before the pan, so Help called during the move sees the destination. The pressed arrow
    // goes at once and the other appears on arrival, which leaves no arrow to press while the
    // scene moves.
    self->isOnRight = true;
    levels::Hide(self->arrowRight);
    co_await levels::PanToScreen(self->scene, 1, byHelp ? levels::kHelpMove : levels::ScreenMove{});
    if (!self) co_return;
    levels::Show(self->arrowLeft, true);
}

engine::Task<> Level54::GoLeft(engine::Ref<Level54> self, bool byHelp) {
    self->isOnRight = false;
    levels::Hide(self->arrowLeft);
    co_await levels::PanToScreen(self->scene, 0, byHelp ? levels::kHelpMove : levels::ScreenMove{});
    if (!self) co_return;
    levels::Show(self->arrowRight, true);
}

// A drag still held on the copy is let go, so that it does not follow the finger out of the bar.
void Level54::Fit() {
    AudioManager::PlaySnap();
    levels::FromBarEndingDrag(wheelD);
    if (auto* image = wheelSnapped->GetComponent<engine::Image>()) image->setEnabled(true);
    wheelSnapped->interactable = true;
}

// The flow sweeps the stuff away and the freed frog jumps to her; the pet is hers before the win.
engine::Task<> Level54::Turn(engine::Ref<Level54> self) {
    LioraAnim::Action();
    // Needed when Help starts the turn: the one-time press listener has not been used up on that
    // path, and a press would run the ending a second time.
    self->wheelSnapped->interactable = false;
    // Comes before the fade and the growth below are started, so these are not among the tweens it
    // stops.
    levels::StopSceneTweens();
    for (const auto& image : self->stuff)
        if (image) engine::DOColor(image, {1, 1, 1, 0}, 2.5f);
    levels::Show(self->blood2, true);
    levels::Show(self->blood, true);
    levels::Sfx(self->suAkmasi);
    co_await engine::DOScale(self->blood, 1.f, 2.5f);
    if (!self) co_return;

    // An anchored position is relative to the parent, so the frog changes parent before the jump;
    // done afterwards, the same target numbers would mean another place.
    self->frog->SetParent(self->liora->transform()->parent(), true);
    co_await ExtensionMethods::WaitAsync(self.get(), 1);
    if (!self) co_return;
    LioraAnim::PlayFace_(LioraAnim::AnimFace::gulme);
    if (auto* image = self->frog->GetComponent<engine::Image>())
        ExtensionMethods::SetSpriteNativeSize(engine::Ref<engine::Image>(image), self->frog2);
    levels::Sfx(self->bounce);
    co_await TweenHelpers::JumpAnchorPos2(self->frog, self->frogTarget->anchoredPosition(), 300, 1.5f);
    if (!self) co_return;

    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(self->liora, self->liora2);
    levels::Hide(self->frog);
    PetUnlocks::TryUnlock(PetUnlocks::PetType::frog);
    self->Win(1, nullptr);
}

engine::Task<bool> Level54::GetHelp() { return Help(this); }

engine::Task<bool> Level54::Help(engine::Ref<Level54> self) {
    if (Shown(self->wheel)) {
        if (!self->isOnRight) co_await GoRight(self, true);
        if (!self) co_return false;
        AudioManager::PlaySnap();
        LioraAnim::Action();
        levels::Hide(self->wheel);
        levels::ToBar(self->wheelD);
        co_return true;
    }
    if (Shown(self->wheelD)) {
        // The wheel's place is on the left screen, so a player still on the right is brought back
        // before it is fitted.
        if (self->isOnRight) co_await GoLeft(self, true);
        if (!self) co_return false;
        LioraAnim::Action();
        self->Fit();
        co_return true;
    }
    // Turn shows blood2 before its first wait, so this being shown means the turn has already
    // begun, by a press or by an earlier help. Otherwise the wheel is fitted but not yet turned,
    // and the help turns it.
    if (Shown(self->blood2)) co_return false;
    levels::Sfx(self->suAkmasi);
    co_await Turn(self);
    co_return true;
}

}  // namespace game
