/*
 * Controls a two-screen puzzle in which three ropes and a hook are collected, tied together in the
 * inventory bar and used for an escape. Opening plays the first speech and only then connects
 * arrows, pickups and contacts through Subscribe. Contacts between items record their progress in
 * merged1, merged2 and merged3, and the finished item touching trig starts PlayRopeEscapeSequence.
 * Help reads and sets the same flags, so it continues from wherever the player has got to, one
 * step per call. The flag over keeps the escape from running twice and the arrows from coming
 * back.
 */
#include "game/levels/Level26/Level26.h"

#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/util/TweenHelpers.h"

#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Speech.h"

namespace game {
namespace {

using Anim = LioraAnim::Anim;

using levels::Show;
using levels::Shown;
using levels::ObjectOf;

// The scene's anchored x when the right screen is in view; the left screen is at 0, so going right
// slides the scene to the left.
constexpr float kScreenRightX = -1000;

// Compares object identity, not tags. An unset item matches nothing, not even a null object.
bool Is(const engine::GameObject* go, const engine::Ref<TriggerEmitter>& item) {
    return item && go == item->gameObject();
}

}  // namespace

void Level26::Describe(engine::TypeBuilder<Level26>& t) {
    t.Base<LevelBase>()
        .Field("bounce", &Level26::bounce)
        .Field("firstRight", &Level26::firstRight)
        .Field("text1", &Level26::text1)
        .Field("text2", &Level26::text2)
        .Field("hook", &Level26::hook)
        .Field("rope1", &Level26::rope1)
        .Field("rope2", &Level26::rope2)
        .Field("rope3", &Level26::rope3)
        .Field("hookD", &Level26::hookD)
        .Field("rope1D", &Level26::rope1D)
        .Field("rope2D", &Level26::rope2D)
        .Field("rope3D", &Level26::rope3D)
        .Field("rope2Pieces", &Level26::rope2Pieces)
        .Field("rope3Pieces", &Level26::rope3Pieces)
        .Field("finalItem", &Level26::finalItem)
        .Field("arrowLeft", &Level26::arrowLeft)
        .Field("arrowRight", &Level26::arrowRight)
        .Field("scene", &Level26::scene)
        .Field("finalSnapped", &Level26::finalSnapped)
        .Field("jumpTarget", &Level26::jumpTarget)
        .Field("liora", &Level26::liora)
        .Field("liora2", &Level26::liora2)
        .Field("trig", &Level26::trig)
        .Field("merged1", &Level26::merged1)
        .Field("merged2", &Level26::merged2)
        .Field("merged3", &Level26::merged3)
        .Field("isOnRight", &Level26::isOnRight)
        .Field("swingMaxAngle", &Level26::swingMaxAngle)
        .Field("swingOutDuration", &Level26::swingOutDuration);
}
ENGINE_REGISTER_COMPONENT(Level26);

// The coroutine is started without waiting, so Start returns while the speech is still playing.
void Level26::Start() { engine::Forget(Opening(this), "Level26 opening"); }

engine::Task<> Level26::Opening(engine::Ref<Level26> self) {
    co_await levels::Say(self->text1);
    if (!self) co_return;
    // Waiting for the speech keeps the arrows and pickups without a listener until it is over.
    self->Subscribe();
    self->openingOver_ = true;
}

void Level26::Subscribe() {
    engine::Ref<Level26> self(this);
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(PanRight(self, false), "Level26 pan right");
    });
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(PanLeft(self), "Level26 pan left");
    });
    ExtensionMethods::SendInventoryOnPress(hook, ObjectOf(hookD));
    ExtensionMethods::SendInventoryOnPress(rope1, ObjectOf(rope1D));
    ExtensionMethods::SendInventoryOnPress(rope2, ObjectOf(rope2D));
    ExtensionMethods::SendInventoryOnPress(rope3, ObjectOf(rope3D));
    // Each rope gets its own listener with the rope captured by value, so OnRopeContact knows
    // which one reported the contact.
    for (const auto& rope : {rope1D, rope2D, rope3D}) {
        rope->OnTriggerEnter2d.AddListener([self, rope](engine::Collider2D* other) {
            if (self) self->OnRopeContact(rope, other);
        });
    }
    hookD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnHookContact(other);
    });
    finalItem->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnFinalContact(other);
    });
}

engine::Task<> Level26::PanRight(engine::Ref<Level26> self, bool fromHelp) {
    // Set when the pan starts, so during the slide it already names the screen being entered.
    self->isOnRight = true;
    AudioManager::PlayMove();
    if (!fromHelp) AudioManager::PlayButton();
    // Hidden before the slide, so that a second press cannot start another pan on top of this one.
    Show(self->arrowRight, false);
    LioraAnim::Run();
    co_await engine::DOAnchorPosX(self->scene, kScreenRightX, 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
    // The second speech plays on the first visit only. The flag is cleared before the wait, and
    // the left arrow appears only after the speech has ended.
    if (self->firstRight) {
        self->firstRight = false;
        co_await self->text2->Play();
        if (!self) co_return;
    }
    // The escape hides the arrows for good, even when it began during this pan.
    if (!fromHelp && !self->over) Show(self->arrowLeft, true);
}

engine::Task<> Level26::PanLeft(engine::Ref<Level26> self) {
    self->isOnRight = false;
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    // Takes the second speech off the screen before the scene slides back.
    Show(self->text2, false);
    Show(self->arrowLeft, false);
    LioraAnim::TurnLeft_();
    LioraAnim::Run();
    co_await engine::DOAnchorPosX(self->scene, 0, 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
    // She faced left only for the run; the turn back to the right comes once the slide has ended.
    LioraAnim::TurnRight_();
    if (!self->over) Show(self->arrowRight, true);
}

// Gives an empty reference for anything but the three single ropes, the two-piece rope included,
// so OnRopeContact can tell the two kinds of merge apart.
engine::Ref<TriggerEmitter> Level26::SingleRopeOf(const engine::GameObject* go) const {
    for (const auto& rope : {rope1D, rope2D, rope3D})
        if (Is(go, rope)) return rope;
    return {};
}

// Any two single ropes make the two-piece rope; a single rope and the two-piece rope make the
// three-piece one. The rope stops reporting only for a contact that ties it.
void Level26::OnRopeContact(const engine::Ref<TriggerEmitter>& me, engine::Collider2D* other) {
    if (!other) return;
    const engine::GameObject* go = other->gameObject();
    engine::Ref<TriggerEmitter> partner = SingleRopeOf(go);
    engine::Ref<TriggerEmitter> result;
    bool Level26::*flag = nullptr;
    // Example: rope1D touching rope3D gives rope2Pieces and sets merged1; rope2D then touching
    // rope2Pieces gives rope3Pieces and sets merged2. A contact of a rope with itself fails this
    // test and ends in the return below.
    if (partner && partner.get() != me.get()) {
        result = rope2Pieces;
        flag = &Level26::merged1;
    } else if (Is(go, rope2Pieces)) {
        partner = rope2Pieces;
        result = rope3Pieces;
        flag = &Level26::merged2;
    } else {
        return;
    }
    me->setEnabled(false);
    ExtensionMethods::MergeInInventory(me, partner, result);
    // The pointer to member selects merged1 or merged2, the flags from which Help learns which
    // ties are done.
    this->*flag = true;
}

void Level26::OnHookContact(engine::Collider2D* other) {
    // Only the three-piece rope fits the hook, so the hook cannot be used up on a shorter one.
    if (!other || !Is(other->gameObject(), rope3Pieces)) return;
    ExtensionMethods::MergeInInventory(hookD, rope3Pieces, finalItem);
    merged3 = true;
}

void Level26::OnFinalContact(engine::Collider2D* other) {
    if (!other || other->gameObject() != trig.tryGet()) return;
    engine::Forget(PlayRopeEscapeSequence(this), "Level26 escape");
}

// Goes through world space because the target may have another parent than she has; z is dropped,
// as the jump is flat.
engine::Vector2 Level26::JumpPosInLioraParent(const engine::Ref<engine::RectTransform>& target) const {
    engine::Vector3 local = liora->parent()->InverseTransformPoint(target->position());
    return {local.x, local.y};
}

// Copies the position only, so she stays upright while the rope turns. Called on each update of
// the swing, it needs no change of parent.
void Level26::FollowJumpTarget() {
    if (liora && jumpTarget) liora->setPosition(jumpTarget->position());
}

void Level26::DisableMapArrows() {
    Show(arrowLeft, false);
    Show(arrowRight, false);
}

void Level26::StartRopeSettle(const engine::Ref<engine::RectTransform>& rope) {
    struct Swing {
        float share, seconds;
    };
    engine::Sequence settle = engine::Tweens::Sequence();
    // Each share is a fraction of swingMaxAngle, with the sign giving the side. For a maximum of
    // 20 degrees the rope passes -12, 8, -4 and 1.6 and rests at 0, after 2.25 s in all.
    for (Swing s : {Swing{-0.6f, 0.55f}, Swing{0.4f, 0.5f}, Swing{-0.2f, 0.45f}, Swing{0.08f, 0.4f}, Swing{0, 0.35f}})
        settle.Append(engine::DOLocalRotate(rope, engine::Vector3(0, 0, swingMaxAngle * s.share), s.seconds)
                          .SetEase(engine::Ease::InOutSine));
    // Ties the whole sequence to the rope, so that it can be found and killed by that target.
    settle.SetTarget(rope.get());
}

// Runs once: the hold is swapped for the hanging rope and the finished rope leaves the bar at
// the first step; `over` stops a second start (the help's and the player's may meet).
engine::Task<> Level26::PlayRopeEscapeSequence(engine::Ref<Level26> self) {
    if (self->over) co_return;
    // Set before the first await; a second start during any of the waits below then returns at
    // once.
    self->over = true;
    self->DisableMapArrows();
    ExtensionMethods::ReplaceWith(self->trig, self->finalSnapped);
    if (Inventory::cur) Inventory::cur->DisableItem(ObjectOf(self->finalItem));
    AudioManager::PlaySnap();
    ExtensionMethods::Play(self->bounce, 0.5f);
    engine::Ref<engine::RectTransform> rope(self->finalSnapped->rectTransform());
    engine::Ref<engine::RectTransform> liora = self->liora;

    LioraAnim::PlayAnim_(Anim::jump);
    co_await TweenHelpers::JumpAnchorPos2(liora, self->JumpPosInLioraParent(self->jumpTarget), 120, 0.5f);
    if (!self) co_return;

    // She hangs on and swings out with the rope.
    liora->setLocalRotation(engine::Quaternion::identity());
    // A tween still moving her would compete with the position copied from the jump target. The
    // call after it puts her in place before the first update of the swing.
    engine::Tweens::Kill(liora);
    self->FollowJumpTarget();
    // Named before the await: a lambda temporary inside a co_await expression is destroyed
    // twice by g++ 12.
    auto follow = [self] {
        if (self) self->FollowJumpTarget();
    };
    engine::Tween swingOut =
        engine::DOLocalRotate(rope, engine::Vector3(0, 0, self->swingMaxAngle), self->swingOutDuration)
            .SetEase(engine::Ease::OutSine)
            .OnUpdate(follow);
    co_await swingOut;
    if (!self) co_return;

    engine::Tweens::Kill(liora);
    liora->setLocalRotation(engine::Quaternion::identity());
    // Not awaited: the rope swings to rest while she is already jumping off.
    self->StartRopeSettle(rope);
    LioraAnim::PlayAnim_(Anim::jump);
    co_await TweenHelpers::JumpAnchorPos2(liora, self->liora2->anchoredPosition(), 25, 0.5f);
    if (!self) co_return;

    liora->setLocalRotation(engine::Quaternion::identity());
    AudioManager::PlayMove();
    co_await ExtensionMethods::WaitAsync(self.get(), 0.5f);
    if (!self) co_return;

    LioraAnim::Walk();
    engine::Vector3 at = liora->localPosition();
    // The shift is made before the tween is created, because the relative move counts from where
    // she stands at its start.
    liora->setLocalPosition(engine::Vector3(at.x + 100, at.y, at.z));
    // Speed based, so 100 is units per second and not a duration: the 5000 units would take 50 s.
    // The win below does not wait for this walk.
    engine::DOLocalMoveX(liora, 5000, 100).SetSpeedBased().SetRelative();
    self->Win(2, nullptr);
}

// Does by code what a tap on the piece does, and returns false for a piece no longer in the scene,
// which lets Help try the next one.
bool Level26::PickUp(const engine::Ref<ButtonExtended>& piece, const engine::Ref<TriggerEmitter>& item) {
    if (!Shown(piece)) return false;
    LioraAnim::Action();
    AudioManager::PlaySnap();
    Show(piece, false);
    if (Inventory::cur) Inventory::cur->EnableItem(ObjectOf(item));
    return true;
}

engine::Task<bool> Level26::GetHelp() { return Help(this); }

engine::Task<bool> Level26::Help(engine::Ref<Level26> self) {
    if (self->over) co_return false;
    // The chain stops at the first piece still lying in the scene, so one call collects one piece.
    // The merges below are reached only when all four have been taken.
    if (self->PickUp(self->rope1, self->rope1D) || self->PickUp(self->rope2, self->rope2D) ||
        self->PickUp(self->rope3, self->rope3D) || self->PickUp(self->hook, self->hookD))
        co_return true;
    if (!self->merged1) {
        self->merged1 = true;
        // With merged1 still false no two ropes are tied yet, so this fixed pair can be used.
        ExtensionMethods::MergeInInventory(self->rope1D, self->rope2D, self->rope2Pieces);
        co_return true;
    }
    if (!self->merged2) {
        self->merged2 = true;
        // Which rope is left depends on the pair the player tied: after rope1D and rope3D it is
        // rope2D. The first one still shown is taken, and the break keeps it to one merge.
        for (const auto& rope : {self->rope1D, self->rope2D, self->rope3D}) {
            if (!Shown(rope)) continue;
            ExtensionMethods::MergeInInventory(rope, self->rope2Pieces, self->rope3Pieces);
            break;
        }
        co_return true;
    }
    if (!self->merged3) {
        self->merged3 = true;
        ExtensionMethods::MergeInInventory(self->hookD, self->rope3Pieces, self->finalItem);
        co_return true;
    }
    // The hold is on the right screen. Since isOnRight is set at the start of a pan, a pan already
    // under way is not started again here.
    if (!self->isOnRight) {
        co_await PanRight(self, true);
        if (!self) co_return false;
    }
    // Awaited, so this last step reports success only once the sequence has ended. If the player's
    // own escape has begun meanwhile, it returns at once.
    co_await PlayRopeEscapeSequence(self);
    co_return true;
}

}  // namespace game
