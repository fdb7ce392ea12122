/*
 * Runs the room as short coroutines started from arrow, button and trigger handlers, which Opening
 * attaches once the first bubble ends. A change of a picture or of the socket is followed by
 * CheckWin, which repaints the lamp and starts End when lamp and handle are both right. Pans, end
 * and help share `over`: once it is set, no arrow pans or comes back. Help uses the same helpers
 * as the player, so both leave the same state behind.
 */
#include "game/levels/Level6/Level6.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using Anim = LioraAnim::Anim;
using Face = LioraAnim::AnimFace;

using levels::Sfx;
using levels::Hide;

template <class C>
void Reveal(const engine::Ref<C>& c) {
    if (c) c->gameObject()->SetActive(true);
}

}  // namespace

// bgPos1 is registered, yet Start overwrites whatever value it was given; the private flags are
// not registered and keep their in-class start values.
void Level6::Describe(engine::TypeBuilder<Level6>& t) {
    t.Base<LevelBase>()
        .Field("doorOpen", &Level6::doorOpen)
        .Field("text1", &Level6::text1)
        .Field("text2", &Level6::text2)
        .Field("arrowRight", &Level6::arrowRight)
        .Field("arrowLeft", &Level6::arrowLeft)
        .Field("bg", &Level6::bg)
        .Field("bgPos2", &Level6::bgPos2)
        .Field("bgPos1", &Level6::bgPos1)
        .Field("btn1", &Level6::btn1)
        .Field("btn2", &Level6::btn2)
        .Field("img1", &Level6::img1)
        .Field("img2", &Level6::img2)
        .Field("img1Ind", &Level6::img1Ind)
        .Field("img2Ind", &Level6::img2Ind)
        .Field("sprites", &Level6::sprites)
        .Field("handle", &Level6::handle)
        .Field("handleDraggable", &Level6::handleDraggable)
        .Field("handleSnapped", &Level6::handleSnapped)
        .Field("light", &Level6::light)
        .Field("lightOff", &Level6::lightOff)
        .Field("lightOn", &Level6::lightOn)
        .Field("door1", &Level6::door1)
        .Field("door2", &Level6::door2)
        .Field("liora", &Level6::liora)
        .Field("lioraPos3", &Level6::lioraPos3);
}
ENGINE_REGISTER_COMPONENT(Level6);

// The start position is taken before the bubble: a help that pans during the bubble must not
// make the right half the place the left arrow returns to.
void Level6::Start() {
    bgPos1 = bg->anchoredPosition();
    engine::Forget(Opening(this), "Level6 opening");
}

engine::Task<> Level6::Opening(engine::Ref<Level6> self) {
    LioraAnim::PlayFace_(Face::konusma);
    co_await self->text1->Play();
    LioraAnim::PlayFace_(Face::normal);
    if (!self) co_return;
    self->Subscribe();
    self->isOpeningOver_ = true;
}

void Level6::Subscribe() {
    engine::Ref<Level6> self(this);
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(PanRight(self), "Level6 right pan");
    });
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(PanLeft(self), "Level6 left pan");
    });
    btn1->onPress.AddListener([self] {
        if (self) self->OnPicture(1);
    });
    btn2->onPress.AddListener([self] {
        if (self) self->OnPicture(2);
    });
    handle->onPress.AddListener([self] {
        if (self) self->TakeHandle();
    });
    ExtensionMethods::PlayPickupOnDragStart(handleDraggable);
    handleDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnPlug(other);
    });
}

// An arrow pressed during the end pans nothing: the end hides the arrows for good.
engine::Task<> Level6::PanRight(engine::Ref<Level6> self) {
    if (self->over) co_return;
    // Set before the pan is awaited, so a help call made meanwhile finds it set and does not start
    // a second pan.
    self->isOnRight_ = true;
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    Hide(self->text1);
    Hide(self->arrowRight);
    LioraAnim::PlayAnim_(Anim::run);
    co_await engine::DOAnchorPos(self->bg, self->bgPos2->anchoredPosition(), 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;

    LioraAnim::PlayAnim_(Anim::idle);
    // The level can end during the pan, and End has hidden the arrow by then; showing it again
    // would bring back a button that does nothing.
    if (!self->over) Reveal(self->arrowLeft);
    if (!self->isFirstRight_) co_return;
    // Cleared before the bubble plays, so that a return visit during it does not start the bubble
    // again.
    self->isFirstRight_ = false;
    LioraAnim::PlayFace_(Face::konusma);
    co_await self->text2->Play();
    LioraAnim::PlayFace_(Face::normal);
    co_await engine::Delay(2000);
    if (!self) co_return;
    Hide(self->text2);
}

engine::Task<> Level6::PanLeft(engine::Ref<Level6> self) {
    if (self->over) co_return;
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    Hide(self->text2);
    Hide(self->arrowLeft);
    LioraAnim::TurnLeft_();
    LioraAnim::Run();
    co_await engine::DOAnchorPos(self->bg, self->bgPos1, 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
    // Undoes TurnLeft_ above, as PanRight starts its run without turning her.
    LioraAnim::TurnRight_();
    if (!self->over) Reveal(self->arrowRight);
}

void Level6::OnPicture(int panel) {
    LioraAnim::PlayAnim_(Anim::hamle_short);
    AudioManager::PlayPickup();
    // Steps 0, 1, 2, 0: from the in-class start values 0 and 2, panel 1 needs two taps to reach 2
    // and panel 2 also two (2, 0, 1) to reach 1.
    SetPicture(panel, ((panel == 1 ? img1Ind : img2Ind) + 1) % 3);
    engine::Forget(CheckWin(this), "Level6 win check");
}

void Level6::SetPicture(int panel, int index) {
    (panel == 1 ? img1Ind : img2Ind) = index;
    // The index is stored even when the image is missing, as the lamp goes by the indices alone.
    engine::Ref<engine::Image> image = panel == 1 ? img1 : img2;
    if (image) image->sprite = sprites[static_cast<size_t>(index)];
}

void Level6::TakeHandle() {
    LioraAnim::PlayAnim_(Anim::hamle_short);
    AudioManager::PlaySnap();
    // Hiding it also tells Help, through activeSelf, that the handle has been taken.
    Hide(handle);
    if (Inventory::cur) Inventory::cur->EnableItem(handleDraggable->gameObject());
}

void Level6::OnPlug(engine::Collider2D* other) {
    if (!other || !handleSnapped || other->gameObject() != handleSnapped->gameObject()) return;
    if (isPlugged()) return;
    Plug();
}

// The item stays in its slot, hidden: nothing else ever goes into the bar.
void Level6::Plug() {
    AudioManager::PlaySnap();
    Hide(handleDraggable);
    // The enabled image is the plugged state itself, which isPlugged reads; it has to be on before
    // CheckWin runs.
    handleSnapped->setEnabled(true);
    engine::Forget(CheckWin(this), "Level6 win check");
}

engine::Task<> Level6::CheckWin(engine::Ref<Level6> self) {
    if (self->over) co_return;
    // Also puts the lamp out again when a further tap breaks the pair.
    self->light->sprite = self->isLampLit() ? self->lightOn : self->lightOff;
    if (self->isLampLit() && self->isPlugged()) co_await End(self);
}

engine::Task<> Level6::End(engine::Ref<Level6> self) {
    // Set before the first wait: a second CheckWin during the end returns at once instead of
    // starting End again.
    self->over = true;
    Hide(self->arrowLeft);
    self->btn1->onPress.RemoveAllListeners();
    self->btn2->onPress.RemoveAllListeners();
    self->handleSnapped->transform()->setLocalScale(engine::Vector3(1, -1, 1));
    co_await engine::Delay(1000);
    if (!self) co_return;

    ExtensionMethods::Play(self->doorOpen, false);
    ExtensionMethods::ReplaceWith(self->door1, self->door2);
    co_await engine::Delay(1000);
    if (!self) co_return;

    LioraAnim::TurnLeft_();
    LioraAnim::Walk();
    co_await engine::DOMove(self->liora, self->lioraPos3->position(), 2);
    if (!self) co_return;
    Hide(self->liora);
    Hide(self->arrowRight);
    self->Win(nullptr);
}

engine::Task<bool> Level6::GetHelp() { return Help(this); }

// Picks the step from the state of the room, not from a counter, so it carries on from whatever
// the player did. From an untouched start four calls solve it: pan and take the handle, plug it
// in, set panel 1, set panel 2.
engine::Task<bool> Level6::Help(engine::Ref<Level6> self) {
    if (self->over) co_return false;
    if (!self->isOnRight_) {
        // Awaits the whole pan, the first visit's bubble included; unless the level ended, the
        // call then goes on to the handle.
        co_await PanRight(self);
        if (!self) co_return false;
        if (self->over) co_return true;  // the player ended it meanwhile; the pan was the step
    }
    if (self->handle->gameObject()->activeSelf()) {
        self->TakeHandle();
        co_return true;
    }
    if (!self->isPlugged()) {
        LioraAnim::PlayAnim_(Anim::hamle_short);
        Hide(self->handle);
        self->Plug();
        co_return true;
    }
    int panel = 1;
    if (self->img1Ind == 2) {
        // Here the handle is in and both panels are right, so nothing is left to do.
        if (self->img2Ind == 1) co_return false;
        panel = 2;
    }
    LioraAnim::PlayAnim_(Anim::hamle_short);
    AudioManager::PlayPickup();
    self->SetPicture(panel, panel == 1 ? 2 : 1);
    engine::Forget(CheckWin(self), "Level6 win check");
    co_return true;
}

}  // namespace game
