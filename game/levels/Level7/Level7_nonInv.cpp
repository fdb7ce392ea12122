/*
 * Plays a puzzle of three one-shot steps, each behind its own flag: contacts start the first two,
 * and the second starts the shot once the empty sling has shrunk away. Help moves the items
 * itself, asks for the same steps, then waits until the level is ending. Separately, Update keeps
 * the two sling pictures at Liora's left hand, using a multiplier that Awake has adjusted to the
 * distance between the pivots.
 */
#include "game/levels/Level7/Level7_nonInv.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/util/TweenHelpers.h"

#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;
using levels::DragOf;
using levels::EndDrag;

}  // namespace

void Level7_nonInv::Describe(engine::TypeBuilder<Level7_nonInv>& t) {
    t.Base<LevelBase>()
        .Field("doorOpenAudio", &Level7_nonInv::doorOpenAudio)
        .Field("kilit", &Level7_nonInv::kilit)
        .Field("tasAtma", &Level7_nonInv::tasAtma)
        .Field("hammerAudio", &Level7_nonInv::hammerAudio)
        .Field("belirme", &Level7_nonInv::belirme)
        .Field("move", &Level7_nonInv::move)
        .Field("text1", &Level7_nonInv::text1)
        .Field("hammerDraggable", &Level7_nonInv::hammerDraggable)
        .Field("rock1", &Level7_nonInv::rock1)
        .Field("rock2", &Level7_nonInv::rock2)
        .Field("stoneTarget", &Level7_nonInv::stoneTarget)
        .Field("stoneDraggable", &Level7_nonInv::stoneDraggable)
        .Field("lockIconTrigger", &Level7_nonInv::lockIconTrigger)
        .Field("slinger", &Level7_nonInv::slinger)
        .Field("liora", &Level7_nonInv::liora)
        .Field("liora2", &Level7_nonInv::liora2)
        .Field("stone2", &Level7_nonInv::stone2)
        .Field("stonedSlinger", &Level7_nonInv::stonedSlinger)
        .Field("stone2Target", &Level7_nonInv::stone2Target)
        .Field("door1", &Level7_nonInv::door1)
        .Field("door2", &Level7_nonInv::door2)
        .Field("lock1", &Level7_nonInv::lock1)
        .Field("lock2", &Level7_nonInv::lock2)
        .Field("rockTrigger", &Level7_nonInv::rockTrigger)
        .Field("handDefaultDistance", &Level7_nonInv::handDefaultDistance)
        .Field("slingOnHand", &Level7_nonInv::slingOnHand)
        .Field("pivot", &Level7_nonInv::pivot)
        .Field("pivot2", &Level7_nonInv::pivot2)
        .Field("slingWithRockOnHand", &Level7_nonInv::slingWithRockOnHand)
        .Field("lioraLeftHandRefMultiplier", &Level7_nonInv::lioraLeftHandRefMultiplier)
        .Field("dragParent", &Level7_nonInv::dragParent);
}
ENGINE_REGISTER_COMPONENT(Level7_nonInv);

// handDefaultDistance is the pivot distance at which the multiplier needs no change. With the
// pivots twice as far apart, about 119.32 against 59.66, a multiplier of 67.67 becomes 135.34. It
// is scaled in place, so a second run would scale it again. With a pivot missing or a zero
// distance it stays as set, which also avoids dividing by zero.
void Level7_nonInv::Awake() {
    if (pivot && pivot2 && handDefaultDistance != 0)
        lioraLeftHandRefMultiplier *= engine::Vector3::Distance(pivot2->position(), pivot->position()) / handDefaultDistance;
}

// The rig's local hand offset is scaled and added to the pivot's world position. Both pictures are
// moved, shown or not, so whichever appears is already at the hand. Until the rig and its left
// hand exist, they stay where they are.
void Level7_nonInv::Update() {
    LioraAnim* rig = LioraAnim::instance();
    if (!pivot || !rig || !rig->leftHand) return;
    engine::Vector3 hand = pivot->position() + rig->GetLeftHandLocalPosition() * lioraLeftHandRefMultiplier;
    for (const auto& sling : {slingOnHand, slingWithRockOnHand})
        if (sling) sling->setPosition(hand);
}

// The dragged item draws above the scene on the drag layer while it is held.
void Level7_nonInv::SetDraggingParent(const engine::Ref<DraggableItem>& dragger) {
    engine::Ref<Level7_nonInv> self(this);
    // The drag layer is looked up through a callback instead of being handed over now; it gives
    // null once the level is gone or when no layer is set.
    levels::ReparentWhileDragged(dragger, [self] { return self ? self->dragParent.tryGet() : nullptr; });
}

void Level7_nonInv::Start() {
    engine::Ref<Level7_nonInv> self(this);
    // stonedSlinger is a DraggableItem already; the other two fields are trigger emitters, so
    // DragOf gets the drag component that goes with them.
    for (const auto& d : {stonedSlinger, DragOf(hammerDraggable), DragOf(stoneDraggable)}) SetDraggingParent(d);

    ExtensionMethods::PlayPickupOnDragStart(stoneDraggable);
    stonedSlinger->PlayPickupOnDragStart();
    // The listener keeps its own copy of the clip, so it does not need the level to be alive.
    engine::AudioClip moveClip = move;
    stonedSlinger->DragEndedEvent.AddListener([moveClip] { Sfx(moveClip); });

    engine::Forget(A(self), "Level7_nonInv opening");
    // Noted at the start, because AttackToLocker later puts the loaded sling back in this place.
    firstSlingerPos = CanvasPlace::Of(stonedSlinger->transform());

    ExtensionMethods::PlayPickupOnDragStart(hammerDraggable);
    hammerDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnHammerContact(other);
    });
    stoneDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnStoneContact(other);
    });
}

// Liora keeps talking through the two-second pause and stops as the text is hidden.
engine::Task<> Level7_nonInv::A(engine::Ref<Level7_nonInv> self) {
    LioraAnim::Talk();
    co_await self->text1->Play();
    co_await engine::Delay(2000);
    if (!self) co_return;
    self->text1->gameObject()->SetActive(false);
    LioraAnim::StopTalking();
}

void Level7_nonInv::OnHammerContact(engine::Collider2D* other) {
    if (!other || other->gameObject() != rockTrigger.get()) return;
    BreakRock();
}

// Reached from the contact and again from Help after its move; the flag lets only the first call
// through.
void Level7_nonInv::BreakRock() {
    if (hammerUsed_) return;
    hammerUsed_ = true;
    // Stops a move that Help may be running on the hammer, which would otherwise carry it on after
    // the rock has broken.
    engine::Tweens::Kill(hammerDraggable->transform());
    hammerDraggable->setEnabled(false);
    EndDrag(hammerDraggable);
    ExtensionMethods::ReplaceWith(rock1, rock2);

    engine::GameObject* stone = stoneDraggable->gameObject();
    stone->SetActive(true);
    // The jump finishes later, so its callback holds Refs to the drag and the transform and tests
    // them, in case the stone is gone by then.
    engine::Ref<DraggableItem> drag = DragOf(stoneDraggable);
    engine::Ref<engine::Transform> at(stone->transform());
    // From where it lands, a released stone slides back there and not to the rock.
    TweenHelpers::JumpAnchorPos2(stone->rectTransform(), stoneTarget->anchoredPosition(), 150, 1).OnComplete([drag, at] {
        if (!drag || !at) return;
        // startPos has two components and is filled from the local position, so z is dropped.
        engine::Vector3 p = at->localPosition();
        drag->startPos = {p.x, p.y};
    });
    Sfx(hammerAudio);
}

void Level7_nonInv::OnStoneContact(engine::Collider2D* other) {
    if (!other || !slinger || other->gameObject() != slinger->gameObject()) return;
    LoadStone();
}

// Hides the stone at once, then shrinks the empty sling for half a second before the loaded one
// takes its place. The flag is set before the tween starts, so a second contact during the shrink
// cannot start it again.
void Level7_nonInv::LoadStone() {
    if (stoneUsed_) return;
    Sfx(belirme);
    stoneUsed_ = true;
    stoneDraggable->gameObject()->SetActive(false);
    // The stone may still be in a move from Help or in its jump; both would go on driving a stone
    // that is already used.
    engine::Tweens::Kill(stoneDraggable->transform());
    stoneDraggable->setEnabled(false);
    engine::Ref<Level7_nonInv> self(this);
    engine::DOScale(slinger, 0.f, 0.5f).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (!self) return;
        self->stonedSlinger->gameObject()->SetActive(true);
        self->slinger->gameObject()->SetActive(false);
        // Loading the stone is the player's last action: the shot follows by itself, with no drag
        // to the lock.
        engine::Forget(AttackToLocker(self), "Level7_nonInv shot");
    });
}

// Tests and sets its own flag, since LoadStone does not set it. Counted from here, the stone flies
// at 2 seconds, the lock breaks at 3, and the door opens with the win at 5.
engine::Task<> Level7_nonInv::AttackToLocker(engine::Ref<Level7_nonInv> self) {
    if (self->slingUsed_) co_return;
    self->slingUsed_ = true;
    AudioManager::PlayYerlestirme();
    self->stonedSlinger->transform()->setPosition(self->firstSlingerPos.World());
    self->stonedSlinger->Disable();
    self->stonedSlinger->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(self->liora, self->liora2);

    co_await engine::Delay(2000);
    if (!self) co_return;
    self->stone2->gameObject()->SetActive(true);
    Sfx(self->tasAtma);
    // Linear, so the stone keeps one speed up to the lock, where the hide, the sound and the lock
    // swap follow together.
    co_await engine::DOMove(self->stone2, self->stone2Target->position(), 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;

    self->stone2->gameObject()->SetActive(false);
    Sfx(self->kilit);
    ExtensionMethods::ReplaceWith(self->lock1, self->lock2);
    co_await engine::Delay(2000);
    if (!self) co_return;

    ExtensionMethods::ReplaceWith(self->door1, self->door2);
    Sfx(self->doorOpenAudio);
    self->Win(nullptr);
}

engine::Task<bool> Level7_nonInv::GetHelp() { return Help(this); }

// Each move raises the contact that plays its step (whose tween kill ends the move early); the
// step is also asked for after the move, which does nothing once the contact has played it,
// so that the help reaches the shot whatever the contacts did. The shot ends the level by
// itself: a call that played something answers true once the win is asked for, which is what
// the skip waits for.
engine::Task<bool> Level7_nonInv::Help(engine::Ref<Level7_nonInv> self) {
    // Tells whether this call did anything. If the player has already started the shot, all three
    // blocks are skipped and the answer is false at once.
    bool played = false;
    if (!self->hammerUsed_) {
        played = true;
        LioraAnim::Action();
        co_await engine::DOMove(self->hammerDraggable->transform(), self->rockTrigger->transform()->position(), 1);
        if (!self) co_return false;
        self->BreakRock();
        // Leaves time for the stone's jump before the next block moves the same stone.
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->stoneUsed_) {
        played = true;
        co_await engine::DOMove(self->stoneDraggable->transform(), self->slinger->position(), 1);
        if (!self) co_return false;
        self->LoadStone();
        // These 1.5 seconds outlast the 0.5 second shrink, whose end starts the shot, so
        // slingUsed_ is normally set by now and the next block is skipped.
        co_await engine::Delay(1500);
        if (!self) co_return false;
    }
    if (!self->slingUsed_) {
        // The stone is in, the sling not yet swapped: its swap starts the shot.
        played = true;
        // Reached when the player loaded the stone just before asking for help, within the half
        // second of the shrink. The move plays no step; it passes the time until the swap.
        co_await engine::DOMove(self->stonedSlinger->transform(), self->lockIconTrigger->position(), 1);
        if (!self) co_return false;
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!played) co_return false;
    // The shot was started without being awaited, so there is no task to wait on here; the level
    // is asked four times a second whether it is ending.
    while (!self->IsEnding()) {
        co_await engine::Delay(250);
        if (!self) co_return false;
    }
    co_return true;
}

}  // namespace game
