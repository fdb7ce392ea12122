/*
 * Plays the door puzzle on drags and trigger contacts instead of an inventory bar. Opening wires
 * the drag behaviour before the bubble and the game handlers after it, so contacts do not count
 * while the bubble plays. Pictures and plugging both lead to CheckWin, which repaints the lamp and
 * hands over to End once lamp and handle are right. Help plays the stages still open in one call
 * and looks at `over` between them, since its own moves can set off the player's handlers and end
 * the level.
 */
#include "game/levels/Level6/Level6_nonInv.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using Anim = LioraAnim::Anim;
using Face = LioraAnim::AnimFace;

using levels::Sfx;
using levels::Hide;
using levels::DragOf;

}  // namespace

// boxIsMoved_ is not registered: it starts false, and only OnBoxLeft sets it.
void Level6_nonInv::Describe(engine::TypeBuilder<Level6_nonInv>& t) {
    t.Base<LevelBase>()
        .Field("doorOpen", &Level6_nonInv::doorOpen)
        .Field("dugmeyeBasma", &Level6_nonInv::dugmeyeBasma)
        .Field("disappearBlip", &Level6_nonInv::disappearBlip)
        .Field("move", &Level6_nonInv::move)
        .Field("text1", &Level6_nonInv::text1)
        .Field("btn1", &Level6_nonInv::btn1)
        .Field("btn2", &Level6_nonInv::btn2)
        .Field("img1", &Level6_nonInv::img1)
        .Field("img2", &Level6_nonInv::img2)
        .Field("img1Ind", &Level6_nonInv::img1Ind)
        .Field("img2Ind", &Level6_nonInv::img2Ind)
        .Field("sprites", &Level6_nonInv::sprites)
        .Field("handleDraggable", &Level6_nonInv::handleDraggable)
        .Field("handleSnapped", &Level6_nonInv::handleSnapped)
        .Field("light", &Level6_nonInv::light)
        .Field("lightOff", &Level6_nonInv::lightOff)
        .Field("lightOn", &Level6_nonInv::lightOn)
        .Field("door1", &Level6_nonInv::door1)
        .Field("door2", &Level6_nonInv::door2)
        .Field("liora", &Level6_nonInv::liora)
        .Field("lioraPos3", &Level6_nonInv::lioraPos3)
        .Field("boxDragger", &Level6_nonInv::boxDragger)
        .Field("dragParent", &Level6_nonInv::dragParent);
}
ENGINE_REGISTER_COMPONENT(Level6_nonInv);

void Level6_nonInv::Start() { engine::Forget(Opening(this), "Level6_nonInv opening"); }

// The dragged item draws above the scene on the drag layer while it is held.
void Level6_nonInv::SetDraggingParent(const engine::Ref<DraggableItem>& dragger) {
    engine::Ref<Level6_nonInv> self(this);
    // The drag layer is asked for through a lambda that first tests the level, so a level already
    // gone yields nullptr.
    levels::ReparentWhileDragged(dragger, [self] { return self ? self->dragParent.tryGet() : nullptr; });
}

engine::Task<> Level6_nonInv::Opening(engine::Ref<Level6_nonInv> self) {
    // Hooked up before the bubble; left until Subscribe, an early drag would go without its layer
    // and its sounds.
    self->SetDraggingParent(DragOf(self->handleDraggable));
    self->SetDraggingParent(self->boxDragger);
    self->boxDragger->PlayPickupOnDragStart();
    self->boxDragger->PlayYerlestirmeOnDragRelease();
    ExtensionMethods::PlayPickupOnDragStart(self->handleDraggable);

    LioraAnim::PlayFace_(Face::konusma);
    co_await self->text1->Play();
    LioraAnim::PlayFace_(Face::normal);
    if (!self) co_return;
    self->Subscribe();
    self->isOpeningOver_ = true;
}

void Level6_nonInv::Subscribe() {
    engine::Ref<Level6_nonInv> self(this);
    btn1->onPress.AddListener([self] {
        if (self) self->OnPicture(1);
    });
    btn2->onPress.AddListener([self] {
        if (self) self->OnPicture(2);
    });
    // The handle's own trigger reports both things: entering the socket plugs it in, leaving the
    // box marks the box as moved.
    handleDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnPlug(other);
    });
    handleDraggable->OnTriggerExit2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnBoxLeft(other);
    });
}

void Level6_nonInv::OnPicture(int panel) {
    LioraAnim::PlayAnim_(Anim::hamle_short);
    AudioManager::PlayPickup();
    // Wraps after the third picture, matching the three sprites: index 2 gives (2 + 1) % 3 = 0.
    // From the in-class values 0 and 2, lighting the lamp takes two taps on each panel.
    SetPicture(panel, ((panel == 1 ? img1Ind : img2Ind) + 1) % 3);
    engine::Forget(CheckWin(this), "Level6_nonInv win check");
}

void Level6_nonInv::SetPicture(int panel, int index) {
    (panel == 1 ? img1Ind : img2Ind) = index;
    engine::Ref<engine::Image> image = panel == 1 ? img1 : img2;
    if (image) image->sprite = sprites[static_cast<size_t>(index)];
}

void Level6_nonInv::OnPlug(engine::Collider2D* other) {
    if (!other || !handleSnapped || other->gameObject() != handleSnapped->gameObject()) return;
    // A handle that touches the socket again after it was plugged in changes nothing.
    if (isPlugged()) return;
    Plug();
}

void Level6_nonInv::OnBoxLeft(engine::Collider2D* other) {
    // It does not matter which of the two was moved: pulling the handle out from under the box
    // counts as well, and Help then skips the box stage.
    if (other && boxDragger && other->gameObject() == boxDragger->gameObject()) boxIsMoved_ = true;
}

void Level6_nonInv::Plug() {
    AudioManager::PlaySnap();
    Hide(handleDraggable);
    handleSnapped->setEnabled(true);
    engine::Forget(CheckWin(this), "Level6_nonInv win check");
}

engine::Task<> Level6_nonInv::CheckWin(engine::Ref<Level6_nonInv> self) {
    // Plug and Help can both start a check for the same move; the first to win sets `over`, and
    // the next stops here.
    if (self->over) co_return;
    self->light->sprite = self->isLampLit() ? self->lightOn : self->lightOff;
    if (self->isLampLit() && self->isPlugged()) co_await End(self);
}

engine::Task<> Level6_nonInv::End(engine::Ref<Level6_nonInv> self) {
    // Comes before any wait, so that no second End starts and Help sees the result at its next
    // look.
    self->over = true;
    if (AudioManager* audio = AudioManager::instance()) audio->Play(self->dugmeyeBasma);
    self->btn1->onPress.RemoveAllListeners();
    self->btn2->onPress.RemoveAllListeners();
    self->handleSnapped->transform()->setLocalScale(engine::Vector3(1, -1, 1));
    co_await engine::Delay(1000);
    if (!self) co_return;

    ExtensionMethods::Play(self->doorOpen, false);
    ExtensionMethods::ReplaceWith(self->door1, self->door2);
    co_await engine::Delay(1000);
    if (!self) co_return;

    LioraAnim::Walk();
    co_await engine::DOMove(self->liora, self->lioraPos3->position(), 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    Sfx(self->disappearBlip);
    Hide(self->liora);
    self->Win(nullptr);
}

engine::Task<bool> Level6_nonInv::GetHelp() { return Help(this); }

// Answers true whenever a stage played: the skip takes false for "nothing left to play". A
// stage's win check may end the level; what follows it is then left out.
engine::Task<bool> Level6_nonInv::Help(engine::Ref<Level6_nonInv> self) {
    if (self->over) co_return false;
    bool played = false;
    if (!self->boxIsMoved_) {
        Sfx(self->move);
        engine::Transform* box = self->boxDragger->transform();
        engine::Vector3 at = box->position();
        // Goes towards the origin, halfway in x and a quarter of the way in y: a box at (4, 2)
        // ends at (2, 1.5), with z unchanged.
        co_await engine::DOMove(box, engine::Vector3(at.x * 0.5f, at.y * 0.75f, at.z), 1);
        if (!self) co_return false;
        co_await engine::Delay(1000);
        if (!self) co_return false;
        // The level can end during the waits; a stage has played by then, so the answer is true.
        if (self->over) co_return true;
        played = true;
    }
    if (!self->isPlugged()) {
        Sfx(self->move);
        co_await engine::DOMove(self->handleDraggable->transform(), self->handleSnapped->transform()->position(), 1);
        if (!self) co_return false;
        // The contact plugs it in, once the handlers are subscribed and the handle was not
        // already lying on the socket; otherwise the help does it itself.
        for (int frame = 0; frame < 5 && !self->isPlugged(); ++frame) co_await engine::Yield();
        if (!self) co_return false;
        if (!self->isPlugged()) self->Plug();
        LioraAnim::PlayAnim_(Anim::hamle_short);
        engine::Forget(CheckWin(self), "Level6_nonInv win check");
        co_await engine::Delay(1000);
        if (!self) co_return false;
        if (self->over) co_return true;
        played = true;
    }
    if (self->img1Ind != 2) {
        LioraAnim::PlayAnim_(Anim::hamle_short);
        AudioManager::PlayPickup();
        // Sets the winning picture directly, whatever the panel showed. With panel 2 already on 1,
        // the check started next ends the level and the last stage is left out.
        self->SetPicture(1, 2);
        engine::Forget(CheckWin(self), "Level6_nonInv win check");
        co_await engine::Delay(1000);
        if (!self) co_return false;
        if (self->over) co_return true;
        played = true;
    }
    // Handle and both panels are right at this point: the answer is false only if no stage above
    // ran in this call.
    if (self->img2Ind == 1) co_return played;
    LioraAnim::PlayAnim_(Anim::hamle_short);
    AudioManager::PlayPickup();
    self->SetPicture(2, 1);
    engine::Forget(CheckWin(self), "Level6_nonInv win check");
    co_return true;
}

}  // namespace game
