/*
 * Pans one background between two anchored positions and chains the puzzle's tweens and waits.
 * Start wires the arrows and the shirt's trigger, while the key and shirt handlers are reached by
 * name through Describe. Contact with the dog runs DogSniffs and, a second later, DogRunsOff,
 * which ends the level; the help calls the same two steps with its own waits. The pans write
 * isOnRight, and the help reads it to decide whether to pan first. The coroutines hold a Ref to
 * the level and test it after a wait, because the level may be gone by then.
 */
#include "game/levels/Level65/Level65.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using Anim = LioraAnim::Anim;
using levels::Sfx;

constexpr float kPanSeconds = 1;

}  // namespace

void Level65::Describe(engine::TypeBuilder<Level65>& t) {
    t.Base<LevelBase>()
        .Field("slidingDoor", &Level65::slidingDoor)
        .Field("dogBarking", &Level65::dogBarking)
        .Field("axeMove", &Level65::axeMove)
        .Field("move", &Level65::move)
        .Field("arrowRight", &Level65::arrowRight)
        .Field("arrowLeft", &Level65::arrowLeft)
        .Field("bg", &Level65::bg)
        .Field("bgPos2", &Level65::bgPos2)
        .Field("secretKey", &Level65::secretKey)
        .Field("lid", &Level65::lid)
        .Field("shirt", &Level65::shirt)
        .Field("shirtDraggable", &Level65::shirtDraggable)
        .Field("dog", &Level65::dog)
        .Field("dogSniffing", &Level65::dogSniffing)
        .Method("ButtonSecretKey", &Level65::ButtonSecretKey)
        .Method("ButtonShirt", &Level65::ButtonShirt);
}
ENGINE_REGISTER_COMPONENT(Level65);

void Level65::Start() {
    levels::Show(arrowRight, true);
    // Has to be read before the first pan: GoLeft has no other record of where the left screen
    // lies.
    if (bg) bgPos = bg->anchoredPosition();
    engine::Ref<Level65> self(this);
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(GoRight(self, true), "Level65 right");
    });
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(GoLeft(self, true), "Level65 left");
    });
    shirtDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnShirtContact(other);
    });
}

engine::Task<> Level65::GoRight(engine::Ref<Level65> self, bool buttonSound) {
    // Set before the slide, so during the pan the flag already names the destination.
    self->isOnRight = true;
    AudioManager::PlayMove();
    if (buttonSound) AudioManager::PlayButton();
    // The arrow stays hidden while the background moves, so it cannot start a second pan; the
    // opposite arrow appears only once the slide has ended.
    levels::Hide(self->arrowRight);
    LioraAnim::Run();
    co_await engine::DOAnchorPos(self->bg, self->bgPos2->anchoredPosition(), kPanSeconds).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
    levels::Show(self->arrowLeft, true);
}

engine::Task<> Level65::GoLeft(engine::Ref<Level65> self, bool buttonSound) {
    self->isOnRight = false;
    AudioManager::PlayMove();
    if (buttonSound) AudioManager::PlayButton();
    levels::Hide(self->arrowLeft);
    LioraAnim::TurnLeft_();
    LioraAnim::Run();
    co_await engine::DOAnchorPos(self->bg, self->bgPos, kPanSeconds).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
    // GoRight never turns the character, so it relies on the right-hand facing being restored
    // here.
    LioraAnim::TurnRight_();
    levels::Show(self->arrowRight, true);
}

// Every call lifts the lid by another step.
void Level65::ButtonSecretKey() {
    Sfx(axeMove);
    if (!secretKey) return;
    engine::Ref<Level65> self(this);
    engine::DORotate(secretKey->transform(), {0, 0, 45}, 1).OnComplete([self] {
        if (!self || !self->lid) return;
        // Relative, so the vector is an offset: a lid at y 100 ends at 400. Without SetRelative it
        // would travel to the point (0, 300, 0).
        engine::DOMove(self->lid->transform(), {0, LidRise, 0}, 1).SetRelative();
        Sfx(self->slidingDoor);
    });
}

void Level65::ButtonShirt() {
    LioraAnim::PlayAnim_(Anim::hamle_short);
    AudioManager::PlaySnap();
    levels::Show(shirt, false);
    levels::ToBar(shirtDraggable);
}

void Level65::OnShirtContact(const engine::Collider2D* other) {
    // The dog is recognised by its object's name, so renaming that object in the scene breaks the
    // contact.
    if (!levels::Named(other, "dog")) return;
    DogSniffs();
    engine::Ref<Level65> self(this);
    ExtensionMethods::WaitAndDo(self, 1, [self] {
        if (self) self->DogRunsOff();
    });
}

void Level65::DogSniffs() {
    Sfx(dogBarking);
    ExtensionMethods::ReplaceWith(dog, dogSniffing);
    levels::FromBarEndingDrag(shirtDraggable);
    // Both arrows go, whichever is showing, so no new pan starts during the ending.
    levels::Hide(arrowRight);
    levels::Hide(arrowLeft);
}

void Level65::DogRunsOff() {
    if (dogSniffing) {
        levels::ShowChild(dogSniffing->transform(), 0, false);
        // Speed-based, so the last argument is units per second: 2000 units at 400 take 5 seconds.
        // Win is called without waiting for the run to end.
        engine::DOMove(dogSniffing->transform(), {DogRunDistance, 0, 0}, DogRunSpeed).SetRelative().SetSpeedBased();
    }
    Sfx(move);
    Win(1, nullptr);
}

engine::Task<bool> Level65::GetHelp() { return Help(this); }

// With the shirt in the bar: to the dog. Otherwise: fetch it from under the lid.
engine::Task<bool> Level65::Help(engine::Ref<Level65> self) {
    if (levels::Shown(self->shirtDraggable)) {
        if (self->isOnRight) co_await GoLeft(self, false);
        if (!self) co_return false;
        // The help calls the dog's two steps itself, so the emitter is switched off before the
        // shirt slides onto the dog.
        self->shirtDraggable->setEnabled(false);
        if (self->dogSniffing)
            engine::DOMove(self->shirtDraggable->transform(), self->dogSniffing->transform()->position(), 1);
        co_await engine::Delay(1000);
        if (!self) co_return false;
        self->DogSniffs();
        co_await engine::Delay(1000);
        if (!self) co_return false;
        self->DogRunsOff();
        co_return true;
    }
    if (!self->isOnRight) co_await GoRight(self, false);
    if (!self) co_return false;
    // An unturned key still has exactly the identity rotation; a key already used stands at 45
    // degrees and is skipped, which spares the lid a second lift.
    const bool keyUnturned = self->secretKey && self->secretKey->transform()->rotation() == engine::Quaternion::identity();
    if (keyUnturned) {
        self->ButtonSecretKey();
        // Covers the key's one-second turn and the lid's one-second rise that follows it.
        co_await engine::Delay(2000);
        if (!self) co_return false;
    }
    self->ButtonShirt();
    co_return true;
}

}  // namespace game
