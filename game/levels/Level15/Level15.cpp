/*
 * Runs a puzzle on two screens: a key taken on one is dragged to a door on the other, which lets a
 * cat out. Opening has to finish before Subscribe connects the input. GoRight and GoLeft slide the
 * background and trade the arrows, TakeKey moves the key to the inventory, and OnKeyContact starts
 * Rescue, the ending that wins. Help uses the same slides and the same Rescue, one stage per call.
 * The flags sliding_, isKeyTaken_, isKeyUsed_ and over keep steps from overlapping or repeating.
 */
#include "game/levels/Level15/Level15.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/util/TweenHelpers.h"
#include "game/meta/PetUnlocks.h"

#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using Face = LioraAnim::AnimFace;

using levels::Sfx;
using levels::Show;
using levels::Shown;
using levels::Hide;
using levels::DragOf;

void UnlockCat() { PetUnlocks::TryUnlock(PetUnlocks::PetType::cat); }

}  // namespace

void Level15::Describe(engine::TypeBuilder<Level15>& t) {
    t.Base<LevelBase>()
        .Field("bounce", &Level15::bounce)
        .Field("kilitAudio", &Level15::kilitAudio)
        .Field("blip", &Level15::blip)
        .Field("miyav", &Level15::miyav)
        .Field("key", &Level15::key)
        .Field("keyDraggable", &Level15::keyDraggable)
        .Field("arrowRight", &Level15::arrowRight)
        .Field("arrowLeft", &Level15::arrowLeft)
        .Field("bg", &Level15::bg)
        .Field("bgX", &Level15::bgX)
        .Field("text1", &Level15::text1)
        .Field("text2", &Level15::text2)
        .Field("isShown", &Level15::isShown)
        .Field("door1", &Level15::door1)
        .Field("door2", &Level15::door2)
        .Field("door3", &Level15::door3)
        .Field("cat", &Level15::cat)
        .Field("cat2", &Level15::cat2)
        .Field("catFace1", &Level15::catFace1)
        .Field("catFace2", &Level15::catFace2)
        .Field("catTarget", &Level15::catTarget)
        .Field("liora", &Level15::liora)
        .Field("liora2", &Level15::liora2)
        .Field("guy", &Level15::guy);
}
ENGINE_REGISTER_COMPONENT(Level15);

void Level15::Start() { engine::Forget(Opening(this), "Level15 opening"); }

// The Ref is a by-value parameter, so it lives as long as the coroutine and can be tested after a
// wait, when the level may be gone.
engine::Task<> Level15::Opening(engine::Ref<Level15> self) {
    Sfx(self->miyav);
    LioraAnim::Talk();
    co_await self->text1->Play();
    if (!self) co_return;
    LioraAnim::StopTalking();
    self->Subscribe();
    self->openingOver_ = true;
}

void Level15::Subscribe() {
    engine::Ref<Level15> self(this);
    // A press during a slide is ignored; a second tween on bg would pull it towards another place.
    arrowRight->onPress.AddListener([self] {
        if (self && !self->sliding_) engine::Forget(GoRight(self, false), "Level15 right");
    });
    arrowLeft->onPress.AddListener([self] {
        if (self && !self->sliding_) engine::Forget(GoLeft(self, false), "Level15 left");
    });
    key->onPress.AddListener([self] {
        if (self && !self->isKeyTaken_) self->TakeKey();
    });
    ExtensionMethods::PlayActionWhileHolding(DragOf(keyDraggable));
    ExtensionMethods::PlayPickupOnDragStart(keyDraggable);
    keyDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnKeyContact(other);
    });
    // The listener holds its own copy of the clip, so it does not need the level to be alive.
    engine::AudioClip blipClip = blip;
    ExtensionMethods::AddListenerOnce(guy->DragStartedEvent, [blipClip] { Sfx(blipClip); });
}

// Hides the right arrow before the slide and shows the left one only after it, so a slide cannot
// be reversed halfway. Called from the help, it leaves out the button sound.
engine::Task<> Level15::GoRight(engine::Ref<Level15> self, bool fromHelp) {
    AudioManager::PlayMove();
    if (!fromHelp) AudioManager::PlayButton();
    Hide(self->text1);
    Show(self->arrowRight, false);
    LioraAnim::Run();
    self->sliding_ = true;
    co_await engine::DOAnchorPosX(self->bg, 0, 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    self->sliding_ = false;
    LioraAnim::Idle();
    Show(self->arrowLeft, true);
    // The second text belongs to the first visit only. It is not awaited, so a help call waiting
    // for the slide is not held up by it.
    if (self->isShown) co_return;
    self->isShown = true;
    engine::Forget(self->text2->Play(), "Level15 second text");
    LioraAnim::Talk(2, Face::normal);
}

engine::Task<> Level15::GoLeft(engine::Ref<Level15> self, bool fromHelp) {
    AudioManager::PlayMove();
    if (!fromHelp) AudioManager::PlayButton();
    Hide(self->text2);
    Show(self->arrowLeft, false);
    LioraAnim::TurnLeft_();
    LioraAnim::Run();
    self->sliding_ = true;
    co_await engine::DOAnchorPosX(self->bg, self->bgX, 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    self->sliding_ = false;
    LioraAnim::Idle();
    LioraAnim::TurnRight_();
    // Once the level is over the right arrow stays hidden; Help sets over before it slides left.
    if (!self->over) Show(self->arrowRight, true);
}

void Level15::TakeKey() {
    LioraAnim::Action();
    AudioManager::PlaySnap();
    Show(key, false);
    // The key in the scene and the draggable one are separate objects: the first is hidden and the
    // second enabled, if there is an inventory.
    if (Inventory::cur) Inventory::cur->EnableItem(keyDraggable->gameObject());
    isKeyTaken_ = true;
}

void Level15::OnKeyContact(engine::Collider2D* other) {
    // Only an object named exactly "trig" opens the door, and the two flags stop a later contact
    // from starting the ending again.
    if (!other || other->gameObject()->name() != "trig" || isKeyUsed_ || over) return;
    engine::Forget(Rescue(this), "Level15 rescue");
}

engine::Task<> Level15::Rescue(engine::Ref<Level15> self) {
    // Both flags go up before the first wait, so contacts and help calls during the animation are
    // turned away.
    self->isKeyUsed_ = true;
    self->over = true;
    Show(self->arrowRight, false);
    Show(self->arrowLeft, false);
    if (Inventory::cur) Inventory::cur->DisableItem(self->keyDraggable->gameObject());
    Sfx(self->kilitAudio);
    ExtensionMethods::ReplaceWith(self->door1, self->door2);
    Show(self->door3, true);
    LioraAnim::PlayFace_(Face::gulme);

    co_await engine::Delay(CatPauseMs);
    if (!self) co_return;
    Sfx(self->miyav);
    co_await engine::DOAnchorPos(self->cat, self->cat2->anchoredPosition(), 1);
    if (!self) co_return;

    self->cat->SetAsLastSibling();
    // A scale of -1 on x mirrors the cat to face the other way.
    self->cat->setLocalScale(engine::Vector3(-1, 1, 1));
    co_await engine::Delay(CatPauseMs);
    if (!self) co_return;

    ExtensionMethods::ReplaceWith(self->catFace1, self->catFace2);
    // The parent changes before the jump because anchored positions are relative to the parent.
    self->cat->SetParent(self->liora->transform()->parent(), true);
    Sfx(self->bounce);
    co_await TweenHelpers::JumpAnchorPos2(self->cat, self->catTarget->anchoredPosition(), 150, 1.5f);
    if (!self) co_return;

    self->cat->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(self->liora, self->liora2);
    AudioManager::PlaySnap();
    UnlockCat();
    self->Win(1.5f, nullptr);
}

engine::Task<bool> Level15::GetHelp() { return Help(this); }

// A help step decides on the screen by the arrows shown, which a slide hides both of.
engine::Task<> Level15::WaitForTheSlide(engine::Ref<Level15> self) {
    while (self && self->sliding_) co_await engine::Yield();
}

// The first call fetches the key, the next one uses it, and after that the answer is false. A
// player who already holds the key gets the second stage at once. The cat's unlock is requested
// even when the call then returns false.
engine::Task<bool> Level15::Help(engine::Ref<Level15> self) {
    UnlockCat();
    if (self->over) co_return false;
    co_await WaitForTheSlide(self);
    if (!self || self->over) co_return false;

    if (!self->isKeyTaken_) {
        // Keeps a tap from running TakeKey while the help is on its way to the key.
        self->key->interactable = false;
        if (Shown(self->arrowRight)) co_await GoRight(self, true);
        if (!self) co_return false;
        co_await engine::DOAnchorPosY(self->guy->gameObject()->rectTransform(), 0, 1);
        co_await engine::Delay(KeyPauseMs);
        if (!self) co_return false;
        LioraAnim::Action();
        Show(self->key, false);
        if (Inventory::cur) Inventory::cur->EnableItem(self->keyDraggable->gameObject());
        self->isKeyTaken_ = true;
        co_return true;
    }
    if (!self->isKeyUsed_) {
        // Raised before the slide, so the key touching the door meanwhile cannot start a second
        // Rescue.
        self->over = true;
        if (Shown(self->arrowLeft)) co_await GoLeft(self, true);
        if (!self) co_return false;
        co_await Rescue(self);
        // False if the level went away during the rescue.
        co_return static_cast<bool>(self);
    }
    co_return false;
}

}  // namespace game
