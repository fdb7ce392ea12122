/*
 * Runs the level as a chain of drags, trigger contacts and tweens, with the flags lioraJumping,
 * lioraJumped and barrelOnTrolley marking how far it has come. Start wires the drag and trigger
 * listeners. Liora touching the barrel trigger starts the jump, whose end hands the dragging over
 * to the barrel, and the barrel touching thug1 starts the wheeling off that wins. Update watches
 * for the loss until lioraJumped or over is set. Help moves the same objects by tween and leaves
 * the rest to the same triggers, while the tutorial coroutines read the same flags to know when to
 * hide their fingers.
 */
#include "game/levels/Level2/Level2_new.h"

#include "engine/animation/Animation.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/services/TutorialConsent.h"

namespace game {

using Anim = LioraAnim::Anim;
using Face = LioraAnim::AnimFace;

// The strings repeat the members' spelling, odd ones such as tutorilDragBarrel included. The three
// progress flags and the remembered parent and index are registered beside the scene references.
void Level2_new::Describe(engine::TypeBuilder<Level2_new>& t) {
    t.Base<LevelBase>()
        .Field("lioraDraggable", &Level2_new::lioraDraggable)
        .Field("barrelWithLiora", &Level2_new::barrelWithLiora)
        .Field("barrelTrigger", &Level2_new::barrelTrigger)
        .Field("thug1", &Level2_new::thug1)
        .Field("lioraDragLimit", &Level2_new::lioraDragLimit)
        .Field("lioraJumpPoint", &Level2_new::lioraJumpPoint)
        .Field("jumpPeek", &Level2_new::jumpPeek)
        .Field("jumpFinish", &Level2_new::jumpFinish)
        .Field("dragParenth", &Level2_new::dragParenth)
        .Field("barrelMask", &Level2_new::barrelMask)
        .Field("jumpableBarrel", &Level2_new::jumpableBarrel)
        .Field("trolleyTransferPoint", &Level2_new::trolleyTransferPoint)
        .Field("trolleyTransferPoint2", &Level2_new::trolleyTransferPoint2)
        .Field("carrierThug", &Level2_new::carrierThug)
        .Field("thug2", &Level2_new::thug2)
        .Field("thug1Head", &Level2_new::thug1Head)
        .Field("standingGuy", &Level2_new::standingGuy)
        .Field("shootingGuy", &Level2_new::shootingGuy)
        .Field("doorClosed", &Level2_new::doorClosed)
        .Field("doorOpened", &Level2_new::doorOpened)
        .Field("tutorialDragLiora", &Level2_new::tutorialDragLiora)
        .Field("tutorilDragBarrel", &Level2_new::tutorilDragBarrel)
        .Field("barrelLid", &Level2_new::barrelLid)
        .Field("pickUp", &Level2_new::pickUp)
        .Field("disappear2", &Level2_new::disappear2)
        .Field("releaseYerlestirme", &Level2_new::releaseYerlestirme)
        .Field("move", &Level2_new::move)
        .Field("doorOpen", &Level2_new::doorOpen)
        .Field("disappearBlip", &Level2_new::disappearBlip)
        .Field("lioraYakalaninca", &Level2_new::lioraYakalaninca)
        .Field("homurtu", &Level2_new::homurtu)
        .Field("tempParent", &Level2_new::tempParent)
        .Field("tempIndex", &Level2_new::tempIndex)
        .Field("lioraJumping", &Level2_new::lioraJumping)
        .Field("lioraJumped", &Level2_new::lioraJumped)
        .Field("barrelOnTrolley", &Level2_new::barrelOnTrolley);
}
ENGINE_REGISTER_COMPONENT(Level2_new);

// Without an AudioManager instance the sound is skipped and the level plays on.
void Level2_new::Sfx(const engine::AudioClip& clip) {
    if (auto* audio = AudioManager::instance()) audio->Play(clip, true);
}

void Level2_new::Start() {
    LioraAnim::PlayFace_(Face::surat_sasirma2);
    LioraAnim::PlayAnim_(Anim::sneak_behind_wall);
    if (TutorialConsent::IsTutorialsOn()) StartCoroutine(TutorialLiora());
    StartCoroutine(Thug2Head());

    engine::Ref<Level2_new> self(this);
    // Both items share one pair of handlers, which tell them apart by pointer. The listeners hold
    // their own copy of the Ref because they outlive this temporary list, and they test it when
    // called.
    for (const auto& item : {lioraDraggable, barrelWithLiora}) {
        if (!item) continue;
        engine::Ref<DraggableItem> drag = item;
        drag->DragStartedEvent.AddListener([self, drag] {
            if (self && drag) self->PickUp(drag.get());
        });
        drag->DragEndedEvent.AddListener([self, drag] {
            if (self && drag) self->Release(drag.get());
        });
    }
    if (barrelTrigger) barrelTrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnBarrelOpening(other);
    });
    if (thug1) thug1->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnTrolleyThug(other);
    });
    // The barrel's drag stays off until EndJump turns it on, so the player cannot pull the barrel
    // to the thug while Liora is still outside it.
    if (barrelWithLiora) barrelWithLiora->setEnabled(false);
}

// Remembers where the item hung and moves it under dragParenth for the length of the drag. There
// is one slot for both items, so it describes one drag at a time. The pose changes when Liora
// herself is lifted, not for the barrel.
void Level2_new::PickUp(DraggableItem* item) {
    Sfx(pickUp);
    if (item == lioraDraggable.tryGet()) {
        LioraAnim::PlayFace_(Face::bakis);
        LioraAnim::PlayAnim_(Anim::idle);
    }
    engine::Transform* moved = item->transform();
    tempParent = moved->parent();
    tempIndex = moved->GetSiblingIndex();
    if (dragParenth) {
        moved->SetParent(dragParenth.get());
        moved->SetAsLastSibling();
    }
}

void Level2_new::Release(DraggableItem* item) {
    if (item == lioraDraggable.tryGet()) {
        LioraAnim::PlayFace_(Face::surat_sasirma2);
        LioraAnim::PlayAnim_(Anim::sneak_behind_wall);
    }
    // A release that follows no pick-up (a drag ended by Disable) has nothing to restore, and
    // Liora already inside the barrel's mask stays there.
    engine::Transform* moved = item->transform();
    if (tempParent && moved->parent() == dragParenth.tryGet()) {
        // The parent comes first because a sibling index counts within the current parent: an item
        // that was third, index 2, must be back among its old siblings before 2 means the same
        // place.
        moved->SetParent(tempParent.get());
        moved->SetSiblingIndex(tempIndex);
    }
    // Emptying the slot turns a second release without a new pick-up into a no-op instead of a
    // return to a stale parent.
    tempIndex = 0;
    tempParent = nullptr;
}

// The loss test compares world x: with the limit at 3.0 she is still free at 2.9 and caught at
// 3.0. It keeps running during the jump, since lioraJumped is set at the jump's end, so the points
// of the jump have to lie left of the limit.
void Level2_new::Update() {
    if (lioraJumped || over || !lioraDraggable || !lioraDragLimit) return;
    if (lioraDraggable->transform()->position().x < lioraDragLimit->position().x) return;
    // Set before anything else here, so the next frame returns early and the loss is played once.
    // It also ends the tutorial waits and closes the barrel to her.
    over = true;
    Sfx(lioraYakalaninca);
    lioraDraggable->setEnabled(false);
    ExtensionMethods::ReplaceWith(standingGuy, shootingGuy);
    Lose(nullptr);
}

// Reacts to Liora's own object and, through lioraJumping, to her first contact alone. The jump is
// four tweens, each started by the end of the one before: three moves of 0.25 s and a squash of
// 0.5 s, 1.25 s until EndJump.
void Level2_new::OnBarrelOpening(engine::Collider2D* other) {
    if (!other || !lioraDraggable || other->gameObject() != lioraDraggable->gameObject() || lioraJumping) return;
    // Caught already: she does not also get into the barrel.
    if (over) return;
    if (TutorialConsent::IsTutorialsOn()) StartCoroutine(TutorialBarrel());
    // From here TutorialLiora may hide its finger and Help leaves out her step.
    lioraJumping = true;
    // The component only, as in the loss: the jump is not a drop, the drag simply stops.
    lioraDraggable->setEnabled(false);
    engine::Transform* her = lioraDraggable->transform();
    // A move still running on her, such as the one second tween from Help, would pull against the
    // jump.
    engine::Tweens::Kill(her);
    // Leaving dragParenth also makes the parent test in Release fail, so a late release does not
    // put her back behind the wall.
    her->SetParent(barrelMask.get());
    engine::Ref<Level2_new> self(this);
    engine::DOMove(her, lioraJumpPoint->position(), 0.25f).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        engine::Transform* she = self->lioraDraggable->transform();
        Sfx(self->disappear2);
        LioraAnim::PlayAnim_(Anim::jump_short);
        engine::DOMove(she, self->jumpPeek->position(), 0.25f).SetEase(engine::Ease::OutCubic).OnComplete([self] {
            if (!self) return;
            engine::Transform* she2 = self->lioraDraggable->transform();
            // She is a child of barrelMask, so she travels with it into jumpableBarrel before the
            // fall. The target is read as a world position and does not depend on the new parent.
            self->barrelMask->SetParent(self->jumpableBarrel.get());
            engine::DOMove(she2, self->jumpFinish->position(), 0.25f).SetEase(engine::Ease::InCubic).OnComplete([self] {
                if (!self) return;
                engine::DOScaleY(self->lioraDraggable->transform(), 0, 0.5f).OnComplete([self] {
                    if (self) self->EndJump();
                });
            });
        });
    });
}

// Closes the loss test, hides Liora and hands the dragging over to the barrel. The barrel is
// enabled before the lid is checked, so a level without a lid can still be finished.
void Level2_new::EndJump() {
    lioraJumped = true;
    lioraDraggable->gameObject()->SetActive(false);
    if (barrelWithLiora) barrelWithLiora->setEnabled(true);
    if (!barrelLid) return;
    // Shrunk to nothing before it is activated, so the lid grows into view and never shows at full
    // size first.
    barrelLid->transform()->setLocalScale(engine::Vector3(0, 0, 0));
    engine::DOScale(barrelLid->transform(), engine::Vector3(1, 1, 1), 0.5f).SetEase(engine::Ease::OutBack);
    barrelLid->SetActive(true);
}

// Later contacts are turned away by barrelOnTrolley, which WheelBarrelOff sets ahead of its first
// wait.
void Level2_new::OnTrolleyThug(engine::Collider2D* other) {
    if (!other || !barrelWithLiora || other->gameObject() != barrelWithLiora->gameObject() || barrelOnTrolley) return;
    engine::Forget(WheelBarrelOff(this), "Level2_new trolley");
}

// Plays the ending in order: 1 s of standing, 1 s to the door, 1 s of pause and 0.5 s through it,
// 3.5 s in all before the win. The moves of carrierThug are awaited, so the door opens after he
// has reached it.
engine::Task<> Level2_new::WheelBarrelOff(engine::Ref<Level2_new> self) {
    Sfx(self->releaseYerlestirme);
    self->barrelWithLiora->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(self->thug1->gameObject()),
                                  engine::Ref<engine::GameObject>(self->carrierThug->gameObject()));
    self->barrelOnTrolley = true;
    co_await engine::Delay(1000);
    Sfx(self->move);
    co_await engine::DOMove(self->carrierThug.get(), self->trolleyTransferPoint->position(), 1);

    ExtensionMethods::ReplaceWith(self->doorClosed, self->doorOpened);
    Sfx(self->homurtu);
    Sfx(self->doorOpen);
    engine::Vector3 from = self->thug2->position();
    engine::Vector3 halfway = (from + self->jumpFinish->position()) * 0.5f;
    // Not awaited: this walk takes 2 s while the rest of the ending takes 1.5 s, so the win is
    // called before thug2 arrives. That is why the callback tests self. Halfway between x 8 and x
    // 2 would be x 5.
    engine::DOMove(self->thug2.get(), halfway, 2).OnComplete([self] {
        if (self) self->thug2->setLocalScale(engine::Vector3(-1, 1, 1));
    });
    co_await engine::Delay(1000);
    co_await engine::DOMove(self->carrierThug.get(), self->trolleyTransferPoint2->position(), 0.5f);
    self->carrierThug->gameObject()->SetActive(false);
    Sfx(self->disappearBlip);
    self->Win(nullptr);
    self->over = true;
}

// Turns thug1Head at random intervals of 1 to 3 s, starting itself anew after each turn. The flag
// is tested again after the wait because the barrel may have been loaded meanwhile, which ends the
// chain.
engine::Routine Level2_new::Thug2Head() {
    if (barrelOnTrolley) co_return;
    co_await engine::WaitForSeconds(engine::Random::Range(1.0f, 3.0f));
    if (barrelOnTrolley || !thug1Head) co_return;
    engine::Vector3 s = thug1Head->localScale();
    // Negating x mirrors the head and keeps its size: 0.8 becomes -0.8 and then 0.8 again.
    thug1Head->setLocalScale(engine::Vector3(-s.x, s.y, s.z));
    if (!barrelOnTrolley) StartCoroutine(Thug2Head());
}

// Shows the finger 5 s after Start and plays its swipe 0.83 s later, then keeps it until she jumps
// or the level is over. If either has happened within the 5 s, the finger is never shown.
engine::Routine Level2_new::TutorialLiora() {
    co_await engine::WaitForSeconds(TutorialDelay);
    // Captures this rather than the values, so WaitUntil sees the flags change.
    auto done = [this] { return lioraJumping || over; };
    if (done()) {
        if (tutorialDragLiora) tutorialDragLiora->SetActive(false);
        co_return;
    }
    if (tutorialDragLiora) tutorialDragLiora->SetActive(true);
    co_await engine::WaitForSeconds(FingerAnimationDelay);
    if (tutorialDragLiora)
        if (auto* clip = tutorialDragLiora->GetComponent<engine::Animation>()) clip->Play("tutorialSwipeLiora");
    co_await engine::WaitUntil(done);
    if (tutorialDragLiora) tutorialDragLiora->SetActive(false);
}

engine::Routine Level2_new::TutorialBarrel() {
    co_await engine::WaitForSeconds(TutorialDelay);
    auto done = [this] { return barrelOnTrolley || over; };
    if (done()) {
        if (tutorilDragBarrel) tutorilDragBarrel->SetActive(false);
        co_return;
    }
    if (tutorilDragBarrel) tutorilDragBarrel->SetActive(true);
    co_await engine::WaitForSeconds(FingerAnimationDelay);
    if (tutorilDragBarrel)
        if (auto* clip = tutorilDragBarrel->GetComponent<engine::Animation>()) clip->Play("tutorialSwipeBarrel");
    co_await engine::WaitUntil(done);
    if (tutorilDragBarrel) tutorilDragBarrel->SetActive(false);
}

engine::Task<bool> Level2_new::GetHelp() { return Help(this); }

// Plays the steps still open and returns true if it moved the barrel, false if the barrel was
// already on the trolley.
engine::Task<bool> Level2_new::Help(engine::Ref<Level2_new> self) {
    if (!self->lioraJumping) {
        LioraAnim::PlayFace_(Face::bakis);
        LioraAnim::PlayAnim_(Anim::idle);
        // This tween just carries her. The jump starts when she meets barrelTrigger on the way,
        // and OnBarrelOpening then kills the tween.
        engine::DOMove(self->lioraDraggable->transform(), self->dragParenth->position(), 1);
        co_await engine::Delay(2000);
    }
    if (!self->barrelOnTrolley) {
        // A tween needs no enabled drag. Touching thug1 is what starts the ending, exactly as
        // after a drag by hand.
        engine::DOMove(self->barrelWithLiora->transform(), self->thug1->transform()->position(), 1);
        co_await engine::Delay(4000);
        co_return true;
    }
    co_return false;
}

}  // namespace game
