/*
 * Plays a puzzle as a chain of one-shot steps, each guarded by its own flag, so that taps, trigger
 * contacts and the help all run through the same step methods. Subscribe wires presses and
 * contacts to them, and Help runs the first step whose flag is still false. The last link, Shoot,
 * is a task: it pauses between its beats, checks after each pause that the level still exists, and
 * finally asks for the win. Callbacks and tasks hold a Ref to the level, since it can be gone by
 * the time they run.
 */
#include "game/levels/Level7/Level7.h"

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

using levels::Sfx;
using levels::Hide;
using levels::ObjectOf;
using levels::EndDrag;
using levels::ToBar;
using levels::FromBar;

}  // namespace

// The five step flags are not registered, so they start from the false given in the class.
void Level7::Describe(engine::TypeBuilder<Level7>& t) {
    t.Base<LevelBase>()
        .Field("doorOpenAudio", &Level7::doorOpenAudio)
        .Field("kilit", &Level7::kilit)
        .Field("tasAtma", &Level7::tasAtma)
        .Field("hammerAudio", &Level7::hammerAudio)
        .Field("text1", &Level7::text1)
        .Field("text2", &Level7::text2)
        .Field("hammer", &Level7::hammer)
        .Field("hammerDraggable", &Level7::hammerDraggable)
        .Field("rock1", &Level7::rock1)
        .Field("rock2", &Level7::rock2)
        .Field("stone", &Level7::stone)
        .Field("stoneTarget", &Level7::stoneTarget)
        .Field("stoneDraggable", &Level7::stoneDraggable)
        .Field("slingDraggable", &Level7::slingDraggable)
        .Field("sling2Draggable", &Level7::sling2Draggable)
        .Field("liora", &Level7::liora)
        .Field("liora2", &Level7::liora2)
        .Field("stone2", &Level7::stone2)
        .Field("stone2Target", &Level7::stone2Target)
        .Field("door1", &Level7::door1)
        .Field("door2", &Level7::door2)
        .Field("lock1", &Level7::lock1)
        .Field("lock2", &Level7::lock2)
        .Field("face1", &Level7::face1)
        .Field("face2", &Level7::face2);
}
ENGINE_REGISTER_COMPONENT(Level7);

void Level7::Start() {
    // The opening is not awaited: the listeners are attached in the same call, so the player can
    // act while the texts still play.
    engine::Forget(A(this), "Level7 opening");
    Subscribe();
}

// Static, with the level passed as a Ref by value: the task keeps its own copy across the waits
// and can test it. Liora talks through both texts; the second one stays up 3 seconds after she
// stops.
engine::Task<> Level7::A(engine::Ref<Level7> self) {
    LioraAnim::Talk();
    co_await self->text1->Play();
    co_await engine::Delay(2000);
    if (!self) co_return;
    Hide(self->text1);
    co_await self->text2->Play();
    LioraAnim::StopTalking();
    co_await engine::Delay(3000);
    if (!self) co_return;
    Hide(self->text2);
}

void Level7::Subscribe() {
    engine::Ref<Level7> self(this);
    hammer->onPress.AddListener([self] {
        if (self) self->TakeHammer();
    });
    stone->onPress.AddListener([self] {
        if (self) self->TakeStone();
    });
    // slingDraggable is left out on purpose of its role: it is only the place where the stone is
    // dropped, and takes no listener of its own.
    for (const auto& item : {hammerDraggable, stoneDraggable, sling2Draggable}) ExtensionMethods::PlayPickupOnDragStart(item);
    hammerDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnHammerContact(other);
    });
    stoneDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnStoneContact(other);
    });
    sling2Draggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnSlingContact(other);
    });
}

// Run by the press and by Help; the flag makes the later of the two do nothing. The tapped picture
// and the item in the bar are separate objects, so one is hidden as the other is added.
void Level7::TakeHammer() {
    if (hammerTaken_) return;
    hammerTaken_ = true;
    LioraAnim::Action();
    AudioManager::PlaySnap();
    hammer->gameObject()->SetActive(false);
    ToBar(hammerDraggable);
}

// Does not test hammerUsed_ itself. BreakRock activates the stone's button, and Help comes here
// only once that flag is set.
void Level7::TakeStone() {
    if (stoneTaken_) return;
    stoneTaken_ = true;
    LioraAnim::Action();
    AudioManager::PlaySnap();
    stone->gameObject()->SetActive(false);
    ToBar(stoneDraggable);
}

// The rock's trigger is recognised by its object's name, so renaming "trig" in the scene would cut
// this step off.
void Level7::OnHammerContact(engine::Collider2D* other) {
    if (!other || other->gameObject()->name() != "trig") return;
    BreakRock();
}

// The hammer stays in the bar afterwards, but its emitter is off: it breaks nothing more.
void Level7::BreakRock() {
    if (hammerUsed_) return;
    hammerUsed_ = true;
    hammerDraggable->setEnabled(false);
    EndDrag(hammerDraggable);
    ExtensionMethods::ReplaceWith(rock1, rock2);
    stone->gameObject()->SetActive(true);
    // The target's anchored position is copied as it is, so the two must share parent and anchors
    // for the stone to land on the target.
    TweenHelpers::JumpAnchorPos2(stone->gameObject()->rectTransform(), stoneTarget->anchoredPosition(), 150, 1);
    Sfx(hammerAudio);
}

// Here the objects themselves are compared, so the name of the sling does not matter.
void Level7::OnStoneContact(engine::Collider2D* other) {
    if (!other || other->gameObject() != slingDraggable->gameObject()) return;
    Merge();
}

void Level7::Merge() {
    if (stoneMerged_) return;
    stoneMerged_ = true;
    // The stone and the empty sling go in, and sling2Draggable is the result, the item that Shoot
    // later takes out of the bar.
    ExtensionMethods::MergeInInventory(stoneDraggable, slingDraggable, sling2Draggable);
}

void Level7::OnSlingContact(engine::Collider2D* other) {
    if (!other || other->gameObject()->name() != "trig2" || slingUsed_) return;
    slingUsed_ = true;  // before the first await: a second contact acts once
    engine::Forget(Shoot(this), "Level7 shot");
}

// Both callers set slingUsed_ before starting this, so an early return on that flag here would
// stop every shot. Counted from the call, the stone flies at 2 seconds, hits the lock at 3, and
// the door opens with the win at 5.
engine::Task<> Level7::Shoot(engine::Ref<Level7> self) {
    self->slingUsed_ = true;
    // A contact comes while the player may still be holding the sling, so the drag is ended before
    // the item leaves the bar.
    EndDrag(self->sling2Draggable);
    FromBar(self->sling2Draggable);
    Hide(self->text2);
    ExtensionMethods::ReplaceWith(self->liora, self->liora2);

    co_await engine::Delay(2000);
    if (!self) co_return;
    self->stone2->gameObject()->SetActive(true);
    Sfx(self->tasAtma);
    co_await engine::DOMove(self->stone2, self->stone2Target->position(), 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;

    // The flight has ended: the stone vanishes in the same step in which the lock and the face
    // change, so it reads as one impact.
    self->stone2->gameObject()->SetActive(false);
    Sfx(self->kilit);
    ExtensionMethods::ReplaceWith(self->lock1, self->lock2);
    ExtensionMethods::ReplaceWith(self->face1, self->face2);
    co_await engine::Delay(2000);
    if (!self) co_return;

    ExtensionMethods::ReplaceWith(self->door1, self->door2);
    Sfx(self->doorOpenAudio);
    self->Win(nullptr);
}

engine::Task<bool> Level7::GetHelp() { return Help(this); }

// The flags are tested in the order of the solution, so help goes on from wherever the player has
// got to: with the hammer taken and the rock broken, the next call takes the stone. True means
// that a step was played.
engine::Task<bool> Level7::Help(engine::Ref<Level7> self) {
    if (!self->hammerTaken_) {
        self->TakeHammer();
        co_return true;
    }
    if (!self->hammerUsed_) {
        LioraAnim::Action();
        self->BreakRock();
        co_return true;
    }
    if (!self->stoneTaken_) {
        self->TakeStone();
        co_return true;
    }
    if (!self->stoneMerged_) {
        self->Merge();
        co_return true;
    }
    // A shot already under way (the player's) ends the level by itself.
    if (self->slingUsed_) co_return false;
    self->slingUsed_ = true;
    // Awaited, unlike the player's shot, so the answer comes only after the win is asked for.
    // Shoot returns early if the level goes away, hence the test of self for the result.
    co_await Shoot(self);
    co_return static_cast<bool>(self);
}

}  // namespace game
