/*
 * Plays a chase as a chain of coroutines that slide one wide background between rooms while a
 * pursuer closes in. The opening starts the pursuit and connects the input listeners, and from
 * then on arrow presses, drags, swipes and trigger contacts start the next coroutine. Progress
 * lives in a handful of flags and currentRoom, which both the player's handlers and the help read,
 * so either can carry on where the other stopped. Each coroutine holds a Ref to the level and
 * tests it after a wait before touching members again.
 */
#include "game/levels/Level20/Level20.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/util/TweenHelpers.h"

#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using Anim = LioraAnim::Anim;
using Face = LioraAnim::AnimFace;

using levels::Sfx;
using levels::Show;
using levels::Hide;
using levels::DragOf;
using levels::ToBar;
using levels::FromBarEndingDrag;
using levels::Named;

}  // namespace

// Registers the public fields under their string names. The private progress flags are left out,
// so they start from the defaults in the class.
void Level20::Describe(engine::TypeBuilder<Level20>& t) {
    t.Base<LevelBase>()
        .Field("appear", &Level20::appear)
        .Field("basDonme", &Level20::basDonme)
        .Field("crash", &Level20::crash)
        .Field("fall", &Level20::fall)
        .Field("vidaGevse", &Level20::vidaGevse)
        .Field("manLaugh", &Level20::manLaugh)
        .Field("currentRoom", &Level20::currentRoom)
        .Field("arrowLeft", &Level20::arrowLeft)
        .Field("text1", &Level20::text1)
        .Field("text2", &Level20::text2)
        .Field("text3", &Level20::text3)
        .Field("guy", &Level20::guy)
        .Field("guyPos2", &Level20::guyPos2)
        .Field("guyPos3", &Level20::guyPos3)
        .Field("guySpeed", &Level20::guySpeed)
        .Field("liora", &Level20::liora)
        .Field("screwDriver", &Level20::screwDriver)
        .Field("screwDraggable", &Level20::screwDraggable)
        .Field("screwDriverAnim", &Level20::screwDriverAnim)
        .Field("screwRight", &Level20::screwRight)
        .Field("rock", &Level20::rock)
        .Field("rockTarget1", &Level20::rockTarget1)
        .Field("rockTarget2", &Level20::rockTarget2)
        .Field("dizzy", &Level20::dizzy)
        .Field("guyFaceAngry", &Level20::guyFaceAngry)
        .Field("guyFacePain", &Level20::guyFacePain)
        .Field("guyFaceScared", &Level20::guyFaceScared)
        .Field("bg", &Level20::bg)
        .Field("barrel", &Level20::barrel)
        .Field("barrelTarget", &Level20::barrelTarget)
        .Field("door", &Level20::door)
        .Field("door2", &Level20::door2)
        .Field("lioraPos3", &Level20::lioraPos3)
        .Field("shelf", &Level20::shelf);
}
ENGINE_REGISTER_COMPONENT(Level20);

void Level20::Start() { engine::Forget(Opening(this), "Level20 opening"); }

// Moves the man left by speed times frame time, so his pace does not depend on the frame rate: at
// 150 units per second a 0.02 s frame shifts him 3 units. A catch and each flight clear
// isChasing_, which stops this at once.
void Level20::Update() {
    if (over || !isChasing_ || !guy) return;
    guy->setAnchoredPosition(guy->anchoredPosition() + engine::Vector2(-guySpeed * engine::Time::deltaTime(), 0));
}

// Plays the intro text first and only then starts the chase and connects the listeners. Until that
// point the arrow, the screwdriver, the barrel and the man's touch have no effect here, while the
// help does not wait for it.
engine::Task<> Level20::Opening(engine::Ref<Level20> self) {
    LioraAnim::PlayFace_(Face::korkma);
    co_await self->text1->Play();
    if (!self) co_return;
    // A help that has already fled to the middle room leaves the man stopped there.
    if (!self->wentToMidRoom_) {
        Sfx(self->manLaugh);
        self->isChasing_ = true;
    }
    self->Subscribe();
    self->isOpeningOver_ = true;
}

// Connects the player's input to the steps. The lambdas capture a Ref and test it, because a
// listener may be called when the level no longer exists.
void Level20::Subscribe() {
    engine::Ref<Level20> self(this);
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(MoveLeft(self), "Level20 move left");
    });
    screwDriver->onPress.AddListener([self] {
        if (self) self->TakeScrewDriver();
    });
    ExtensionMethods::PlayPickupOnDragStart(screwDraggable);
    ExtensionMethods::PlayActionWhileHolding(DragOf(screwDraggable));
    screwDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnScrewContact(other);
    });
    ExtensionMethods::AddListenerOnce(barrel->onSwiped, [self] {
        if (self) engine::Forget(Barrel(self), "Level20 barrel");
    });
    liora->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnCatch(other);
    });
}

// Handles the loss: the two sounds are staggered at 0.4 s and 1.1 s to follow the fall animation.
// Setting over makes Help return false and keeps a second contact from calling Lose again.
void Level20::OnCatch(engine::Collider2D* other) {
    // Once the level is over (caught already) a further touch changes nothing.
    if (!Named(other, "guy") || over) return;
    LioraAnim::PlayAnim_(Anim::fall2);
    ExtensionMethods::Play(fall, 0.4f);
    ExtensionMethods::Play(crash, 1.1f);
    Hide(text1);
    isChasing_ = false;
    over = true;
    Lose(1.5f, nullptr);
}

// Sends the arrow press to the flight that fits the current room: 0 leads to the middle, 1 to the
// left. In room 2 only the sounds play.
engine::Task<> Level20::MoveLeft(engine::Ref<Level20> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    if (self->currentRoom == 0) {
        co_await FleeToMiddleRoom(self, false);
    } else if (self->currentRoom == 1) {
        co_await FleeToLeftRoom(self, false);
    }
}

engine::Task<> Level20::FleeToMiddleRoom(engine::Ref<Level20> self, bool fromHelp) {
    // Raised before the first wait, so an Opening still playing its text sees it and does not
    // start the chase after the flight.
    self->wentToMidRoom_ = true;
    Show(self->arrowLeft, false);
    Hide(self->text1);
    self->isChasing_ = false;
    self->currentRoom = 1;
    // The man's slide is not awaited. It shares its length and linear ease with the background pan
    // below, so both run side by side and end together.
    engine::Tween chase = engine::DOAnchorPos(self->guy, self->guyPos2->anchoredPosition(), 1).SetEase(engine::Ease::Linear);
    if (fromHelp) chase.OnStart([] { AudioManager::PlayMove(); });
    LioraAnim::TurnLeft_();
    LioraAnim::Run();
    co_await engine::DOAnchorPosX(self->bg, kMiddleRoomX, 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
    LioraAnim::TurnRight_();
    LioraAnim::Talk();
    co_await self->text2->Play();
    if (!self) co_return;
    LioraAnim::StopTalking();
}

// The player's flight pans with the default ease, the help's linearly.
engine::Task<> Level20::FleeToLeftRoom(engine::Ref<Level20> self, bool fromHelp) {
    // Set before the pan so that a Screw still running finds room 2 at its end and leaves the
    // arrow hidden.
    self->currentRoom = 2;
    Show(self->arrowLeft, false);
    Hide(self->text2);
    Show(self->dizzy, false);
    // The man sets off 2 s late and needs 1 s, so he arrives about 3 s after the flight began,
    // well after the 1 s pan has ended.
    engine::DOAnchorPos(self->guy, self->guyPos3->anchoredPosition(), 1).SetEase(engine::Ease::Linear).SetDelay(2);
    engine::DOAnchorPos(self->liora->gameObject()->rectTransform(), self->lioraPos3->anchoredPosition(), 1)
        .SetEase(engine::Ease::Linear);
    if (fromHelp) AudioManager::PlayMove();
    LioraAnim::TurnLeft_();
    LioraAnim::Run();
    engine::Tween pan = engine::DOAnchorPosX(self->bg, kLeftRoomX, 1);
    if (fromHelp) pan.SetEase(engine::Ease::Linear);
    co_await pan;
    if (!self) co_return;
    LioraAnim::Idle();
    LioraAnim::TurnRight_();
}

// Reached from the button press and from the help. The flag makes the second caller a no-op, so
// the item enters the bar once.
void Level20::TakeScrewDriver() {
    if (tookScrewDriver_) return;
    LioraAnim::Action();
    AudioManager::PlaySnap();
    Show(screwDriver, false);
    ToBar(screwDraggable);
    tookScrewDriver_ = true;
}

// Starts the unscrewing when the dragged screwdriver meets the collider named "trig". Contacts
// after the first are dropped, since Screw raises usedScrewDriver_ as its first action.
void Level20::OnScrewContact(engine::Collider2D* other) {
    if (!Named(other, "trig") || usedScrewDriver_) return;
    engine::Forget(Screw(this), "Level20 screw");
}

// Runs the trap in order: 1 s of unscrewing, 0.75 s of falling rock, then a 1 s bounce off the
// man. The arrow to the left room therefore comes back about 2.75 s after the contact.
engine::Task<> Level20::Screw(engine::Ref<Level20> self) {
    self->usedScrewDriver_ = true;
    Sfx(self->vidaGevse);
    FromBarEndingDrag(self->screwDraggable);
    Show(self->screwDriverAnim, true);
    co_await ExtensionMethods::WaitAsync(self.get(), 1);
    if (!self) co_return;

    Show(self->screwDriverAnim, false);
    Show(self->screwRight, false);
    // The shelf tilts without being awaited and takes the same 0.75 s as the rock's fall, so the
    // hit below comes as the tilt ends.
    engine::DOLocalRotate(self->shelf, engine::Vector3(0, 0, -20), 0.75f);
    Sfx(self->fall);
    co_await engine::DOAnchorPos(self->rock, self->rockTarget1->anchoredPosition(), 0.75f);
    if (!self) co_return;

    ExtensionMethods::ReplaceWith(self->guyFaceAngry, self->guyFacePain);
    Sfx(self->crash);
    Sfx(self->basDonme);
    Show(self->dizzy, true);
    Hide(self->text2);
    co_await TweenHelpers::JumpAnchorPos2(self->rock, self->rockTarget2->anchoredPosition(), 150, 1)
        .SetEase(engine::Ease::Linear);
    if (!self) co_return;
    // The way to the left room opens now, unless the help has already gone there.
    if (self->currentRoom == 1) Show(self->arrowLeft, true);
}

// Blocks the way with the barrel, then after a further 1 s pause swaps the door and the man's face
// and plays the last text before the win. The guard is needed because the swipe listener and the
// help can both get here.
engine::Task<> Level20::Barrel(engine::Ref<Level20> self) {
    if (self->swipedBarrel_) co_return;
    LioraAnim::Action();
    AudioManager::PlayMove();
    self->swipedBarrel_ = true;
    co_await engine::DOAnchorPos(self->barrel->gameObject()->rectTransform(), self->barrelTarget->anchoredPosition(), 1);
    if (!self) co_return;
    co_await ExtensionMethods::WaitAsync(self.get(), 1);
    if (!self) co_return;
    ExtensionMethods::ReplaceWith(self->door, self->door2);
    // Takes over from guyFacePain, the face that Screw put in place of the angry one.
    ExtensionMethods::ReplaceWith(self->guyFacePain, self->guyFaceScared);
    Sfx(self->appear);
    co_await self->text3->Play();
    if (!self) co_return;
    self->Win(2.5f, nullptr);
}

engine::Task<bool> Level20::GetHelp() { return Help(this); }

// Performs the first step whose flag is still unset and reports whether it helped. If the player
// has fled and picked up the screwdriver alone, the next call goes straight to Screw. It returns
// false once the level is over or no step remains.
engine::Task<bool> Level20::Help(engine::Ref<Level20> self) {
    if (self->over) co_return false;
    if (!self->wentToMidRoom_) {
        co_await FleeToMiddleRoom(self, true);
        // The level may have gone during the await, in which case the step counts as not done.
        co_return static_cast<bool>(self);
    }
    if (!self->tookScrewDriver_) {
        self->TakeScrewDriver();
        co_return true;
    }
    if (!self->usedScrewDriver_) {
        LioraAnim::Action();
        co_await Screw(self);
        co_return static_cast<bool>(self);
    }
    if (!self->swipedBarrel_) {
        // The barrel is reached from the left room, so the flight comes first. A player already in
        // room 2 skips it and gets only the swipe.
        if (self->currentRoom == 1) {
            co_await FleeToLeftRoom(self, true);
            if (!self) co_return false;
        }
        co_await Barrel(self);
        co_return static_cast<bool>(self);
    }
    co_return false;
}

}  // namespace game
