/*
 * Plays a two-screen scene in which a torch is taken, lit and used to burn a mummy. Opening speaks
 * the first line and only then attaches the listeners; the arrows run the pans, and the torch
 * contacts lead to LightTorch and Burn. Player and help share these methods, so they can overlap:
 * isOnRight, firstRight and over are set before the waits that follow them, and the pans read over
 * again when they finish. Progress with the torch is kept in which torch object is visible.
 */
#include "game/levels/Level24/Level24.h"

#include "engine/animation/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Speech.h"

namespace game {
namespace {

using levels::Show;
using levels::Shown;
using levels::ObjectOf;
using levels::DragOf;
using levels::ToBar;
using levels::FromBar;

constexpr float kRightScreenX = -1000;

}  // namespace

void Level24::Describe(engine::TypeBuilder<Level24>& t) {
    t.Base<LevelBase>()
        .Field("mumyano", &Level24::mumyano)
        .Field("text1", &Level24::text1)
        .Field("text2", &Level24::text2)
        .Field("arrowRight", &Level24::arrowRight)
        .Field("arrowLeft", &Level24::arrowLeft)
        .Field("scene", &Level24::scene)
        .Field("torch", &Level24::torch)
        .Field("torchDraggable", &Level24::torchDraggable)
        .Field("torchDraggable2", &Level24::torchDraggable2)
        .Field("coffin", &Level24::coffin)
        .Field("coffinTarget", &Level24::coffinTarget)
        .Field("coffinEyes", &Level24::coffinEyes)
        .Field("coffinEyesTarget", &Level24::coffinEyesTarget)
        .Field("mummy", &Level24::mummy)
        .Field("mummyTarget", &Level24::mummyTarget)
        .Field("fires", &Level24::fires)
        .Field("firstRight", &Level24::firstRight)
        .Field("isOnRight", &Level24::isOnRight);
}
ENGINE_REGISTER_COMPONENT(Level24);

void Level24::Start() { engine::Forget(Opening(this), "Level24 opening"); }

engine::Task<> Level24::Opening(engine::Ref<Level24> self) {
    co_await levels::Say(self->text1);
    if (!self) co_return;
    // The help does not wait for the opening: it may already have gone right or burnt the mummy.
    if (!self->isOnRight && !self->over) Show(self->arrowRight, true);
    self->Subscribe();
}

// Called once, after the opening line, so arrows and torches do not react to the player before
// that.
void Level24::Subscribe() {
    engine::Ref<Level24> self(this);
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(PanRight(self, false), "Level24 pan right");
    });
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(PanLeft(self), "Level24 pan left");
    });
    torch->onPress.AddListener([self] {
        if (self) self->TakeTorch();
    });
    for (const auto& item : {torchDraggable, torchDraggable2}) {
        ExtensionMethods::PlayActionWhileHolding(DragOf(item));
        ExtensionMethods::PlayPickupOnDragStart(item);
    }
    torchDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnUnlitTorchContact(other);
    });
    torchDraggable2->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnBurningTorchContact(other);
    });
}

// isOnRight changes before the slide, so a help call arriving midway does not pan a second time.
// Hiding the arrow first likewise keeps the player from pressing it again. The help passes
// fromHelp to leave out the button sounds.
engine::Task<> Level24::PanRight(engine::Ref<Level24> self, bool fromHelp) {
    if (!fromHelp) {
        AudioManager::PlayMove();
        AudioManager::PlayButton();
    }
    self->isOnRight = true;
    Show(self->arrowRight, false);
    Show(self->text1, false);
    LioraAnim::Run();
    co_await engine::DOAnchorPosX(self->scene, kRightScreenX, 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
    if (self->firstRight) {
        // Cleared before the wait, so the mummy's entrance plays on one visit only. The left arrow
        // appears after that entrance: about 4 s after the press on the first visit (1 s pan, 3 s
        // entrance), 1 s on later ones.
        self->firstRight = false;
        co_await MummyComesOut(self);
        if (!self) co_return;
    }
    // Once the mummy burns the arrows stay hidden, even when the burn came during the pan.
    if (!self->over) Show(self->arrowLeft, true);
}

// Three one-second stages follow each other: the eyes, the coffin, then the mummy, whose move and
// growth run together.
engine::Task<> Level24::MummyComesOut(engine::Ref<Level24> self) {
    co_await engine::DOAnchorPos(self->coffinEyes, self->coffinEyesTarget->anchoredPosition(), 1)
        .SetEase(engine::Ease::Linear);
    if (!self) co_return;
    AudioManager::PlayMove();
    co_await engine::DOAnchorPos(self->coffin, self->coffinTarget->anchoredPosition(), 1);
    if (!self) co_return;
    // The last sibling is drawn over the others under the same parent, so the mummy appears in
    // front of them.
    self->mummy->SetAsLastSibling();
    engine::DOAnchorPos(self->mummy, self->mummyTarget->anchoredPosition(), 1);
    co_await engine::DOScale(self->mummy, self->mummyTarget->localScale(), 1);
    if (!self) co_return;
    // Not awaited, so the left arrow can appear while the line is still being spoken; PanLeft
    // hides the text if the player leaves early.
    engine::Forget(self->text2->Play(), "Level24 mummy line");
    LioraAnim::Talk(2, LioraAnim::AnimFace::normal);
}

engine::Task<> Level24::PanLeft(engine::Ref<Level24> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    self->isOnRight = false;
    Show(self->arrowLeft, false);
    Show(self->text2, false);
    // Liora faces left for the run and is turned back to the right at the end, the direction
    // PanRight relies on, as it does not turn her.
    LioraAnim::TurnLeft_();
    LioraAnim::Run();
    co_await engine::DOAnchorPosX(self->scene, 0, 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
    LioraAnim::TurnRight_();
    if (!self->over) Show(self->arrowRight, true);
}

// Used by both the press and the help. Hiding the scene torch also marks this step as done for
// Help.
void Level24::TakeTorch() {
    LioraAnim::Action();
    AudioManager::PlaySnap();
    Show(torch, false);
    ToBar(torchDraggable);
}

// Replaces the unlit torch in the bar with the burning one, which has its own contact listener.
void Level24::LightTorch() {
    AudioManager::PlaySnap();
    FromBar(torchDraggable);
    ToBar(torchDraggable2);
}

void Level24::OnUnlitTorchContact(engine::Collider2D* other) {
    // The fire is recognised by its exact object name, so renaming that object stops the torch
    // from being lit.
    if (!other || other->gameObject()->name() != "fire") return;
    LightTorch();
}

void Level24::OnBurningTorchContact(engine::Collider2D* other) {
    // Here the object itself is compared, so the mummy's name does not matter.
    if (!other || !mummy || other->gameObject() != mummy->gameObject()) return;
    Burn();
}

// The player's burn and the help's can meet (a drop during the help's pan): only the first acts.
void Level24::Burn() {
    if (over) return;
    // Set first, since a pan that is still running checks it at its end and then leaves the arrows
    // hidden.
    over = true;
    if (torchDraggable2) torchDraggable2->setEnabled(false);
    Show(arrowLeft, false);
    levels::Sfx(mumyano);
    if (auto* animator = mummy->GetComponent<engine::Animator>()) animator->setEnabled(true);
    Show(fires, true);
    Win(3, nullptr);
}

engine::Task<bool> Level24::GetHelp() { return Help(this); }

// Each call does one step, chosen by what is visible. From the start, the first call takes the
// torch, the second lights it, and the third pans right if needed and burns the mummy. False means
// the level is already over or gone.
engine::Task<bool> Level24::Help(engine::Ref<Level24> self) {
    if (Shown(self->torch)) {
        self->TakeTorch();
        co_return true;
    }
    if (Shown(self->torchDraggable)) {
        LioraAnim::Action();
        self->LightTorch();
        co_return true;
    }
    if (self->over) co_return false;
    if (!self->isOnRight) {
        co_await PanRight(self, true);
        if (!self) co_return false;
    }
    self->Burn();
    co_return true;
}

}  // namespace game
