/*
 * Runs a level with one decision, held in two flags: isTrapWithinCake_ and isDoorKnocked_. Start
 * launches Opening, which wires the drags at once but subscribes the cake's trigger and the door
 * only after the opening text has played. OnCakeTrigger sets the first flag; Knock sets the
 * second, stops the dragging and picks the ending clip from the first. The clip then drives the
 * rest through the methods registered in Describe, up to EndWin or EndLose. The coroutines are
 * static and take a Ref, so they can test whether the level still exists after a wait.
 */
#include "game/levels/Level3/Level3_nonInv.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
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

// Accepts an unset reference, so Knock can pass all three draggables without checking them.
void DisableDrag(const engine::Ref<DraggableItem>& item) {
    if (item) item->Disable();
}

}  // namespace

// The methods are registered by name because the ending clip's events call them; a receiver left
// out here could not be found by its name.
void Level3_nonInv::Describe(engine::TypeBuilder<Level3_nonInv>& t) {
    t.Base<LevelBase>()
        .Field("door", &Level3_nonInv::door)
        .Field("kilit", &Level3_nonInv::kilit)
        .Field("manSup", &Level3_nonInv::manSup)
        .Field("appear", &Level3_nonInv::appear)
        .Field("crash", &Level3_nonInv::crash)
        .Field("fall", &Level3_nonInv::fall)
        .Field("yemekYeme", &Level3_nonInv::yemekYeme)
        .Field("kapiyiZorlama", &Level3_nonInv::kapiyiZorlama)
        .Field("belirme", &Level3_nonInv::belirme)
        .Field("move", &Level3_nonInv::move)
        .Field("textLiora", &Level3_nonInv::textLiora)
        .Field("cake", &Level3_nonInv::cake)
        .Field("trap", &Level3_nonInv::trap)
        .Field("statueL", &Level3_nonInv::statueL)
        .Field("boxDragger", &Level3_nonInv::boxDragger)
        .Field("dragParent", &Level3_nonInv::dragParent)
        .Field("trappedCake", &Level3_nonInv::trappedCake)
        .Field("guy", &Level3_nonInv::guy)
        .Field("barrel", &Level3_nonInv::barrel)
        .Field("knockEffect", &Level3_nonInv::knockEffect)
        .Method("PlayFall", &Level3_nonInv::PlayFall)
        .Method("PlayCrash", &Level3_nonInv::PlayCrash)
        .Method("PlayAppear", &Level3_nonInv::PlayAppear)
        .Method("PlayManSup", &Level3_nonInv::PlayManSup)
        .Method("PlayKilit", &Level3_nonInv::PlayKilit)
        .Method("PlayEatingSound", &Level3_nonInv::PlayEatingSound)
        .Method("PlayRun", &Level3_nonInv::PlayRun)
        .Method("PlayFall2", &Level3_nonInv::PlayFall2)
        .Method("GetUp", &Level3_nonInv::GetUp)
        .Method("LioraPlayIdle", &Level3_nonInv::LioraPlayIdle)
        .Method("EndWin", &Level3_nonInv::EndWin)
        .Method("EndLose", &Level3_nonInv::EndLose);
}
ENGINE_REGISTER_COMPONENT(Level3_nonInv);

void Level3_nonInv::Start() { engine::Forget(Opening(this), "Level3_nonInv opening"); }

engine::Task<> Level3_nonInv::Opening(engine::Ref<Level3_nonInv> self) {
    for (auto* item : {&self->trap, &self->statueL, &self->boxDragger}) self->SetDraggingParent(*item);
    // The trap and the statue share the move sound on release; boxDragger is left out because it
    // gets a different release sound below. The listener holds its own copy of the clip and so
    // does not need the level.
    for (auto* item : {&self->trap, &self->statueL}) {
        if (!*item) continue;
        (*item)->PlayPickupOnDragStart();
        (*item)->DragEndedEvent.AddListener([clip = self->move] { Sfx(clip); });
    }
    if (self->boxDragger) {
        self->boxDragger->PlayPickupOnDragStart();
        self->boxDragger->PlayYerlestirmeOnDragRelease();
    }
    LioraAnim::PlayAnim_(Anim::hiding_behind);
    LioraAnim::PlayFace_(Face::konusma);
    // Until this text ends the items can already be dragged, but no listener from here is on the
    // cake or the door, so neither flag can change.
    co_await self->textLiora->Play();
    if (!self) co_return;
    LioraAnim::PlayFace_(Face::normal);
    self->cake->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnCakeTrigger(other);
    });
    self->door->onPress.AddListener([self] {
        if (self) engine::Forget(Knock(self), "Level3_nonInv knock");
    });
}

// The dragged item draws above the scene on the drag layer while it is held.
void Level3_nonInv::SetDraggingParent(const engine::Ref<DraggableItem>& dragger) {
    // The callback runs later, when a drag needs its parent, so it holds a Ref and yields null if
    // the level is gone by then.
    engine::Ref<Level3_nonInv> self(this);
    levels::ReparentWhileDragged(dragger, [self] { return self ? self->dragParent.tryGet() : nullptr; });
}

// Comparing game objects keeps the statue and other colliders out. The two flags make the rest run
// at most once: a trap that arrives after the knock no longer counts, and a repeated contact does
// not restart the tweens.
void Level3_nonInv::OnCakeTrigger(engine::Collider2D* other) {
    if (!other || !trap || other->gameObject() != trap->gameObject() || isDoorKnocked_ || isTrapWithinCake_) return;
    Sfx(belirme);
    // Set before the tweens start, so a knock 0.2 s into the trap's flight already leads to "win".
    isTrapWithinCake_ = true;
    trap->Disable();
    trappedCake->gameObject()->SetActive(true);
    // The cake shrinks away in 0.4 s while the trap flies in and shrinks over 0.5 s; only then
    // does trappedCake scale to full size, from 0.5 s to 0.9 s.
    engine::DOScale(cake->transform(), engine::Vector3(0, 0, 0), 0.4f).SetEase(engine::Ease::InBack);
    engine::DOMove(trap->transform(), cake->transform()->position(), 0.5f);
    engine::DOScale(trap->transform(), engine::Vector3(0, 0, 0), 0.5f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self = engine::Ref<Level3_nonInv>(this)] {
            if (!self) return;
            engine::DOScale(self->trappedCake, engine::Vector3(1, 1, 1), 0.4f).SetEase(engine::Ease::OutBack);
            if (self->trap) self->trap->gameObject()->SetActive(false);
        });
}

engine::Task<> Level3_nonInv::Knock(engine::Ref<Level3_nonInv> self) {
    // Set before the first wait. From here OnCakeTrigger returns early, so the outcome is settled
    // at the press and cannot change during the shake and the pause.
    self->isDoorKnocked_ = true;
    LioraAnim::Action();
    Sfx(self->kapiyiZorlama);
    // Keeps another tap from starting a second Knock; Help, which invokes onPress itself, tests
    // isDoorKnocked_ instead.
    self->door->interactable = false;
    for (auto* item : {&self->trap, &self->statueL, &self->boxDragger}) DisableDrag(*item);
    auto* doorRect = self->door->gameObject()->rectTransform();
    // Two shakes of 0.1 s plus the 500 ms pause start the clip about 0.7 s after the press.
    co_await engine::DOShakeAnchorPos(doorRect, 0.1f, 10, 4, 90, false, true).SetLoops(2, engine::LoopType::Restart);
    co_await engine::Delay(500);
    if (!self) co_return;
    auto* animator = self->GetComponent<engine::Animator>();
    animator->setEnabled(true);
    if (LioraAnim* rig = LioraAnim::instance()) rig->TriggerHidingBehind();
    AudioManager::PlayMove();
    animator->Play(self->isTrapWithinCake_ ? "win" : "lose");
}

void Level3_nonInv::PlayFall() { ExtensionMethods::Play(fall, 0.4f); }
void Level3_nonInv::PlayCrash() {
    ExtensionMethods::Play(crash, 0.3f);
    // Moves guy to the index one below the barrel's: a barrel at 5 gives 4. A barrel at 0 would
    // give -1, so the result is held at 0.
    if (guy && barrel) guy->SetSiblingIndex(std::max(0, barrel->GetSiblingIndex() - 1));
}
void Level3_nonInv::PlayAppear() { Sfx(appear); }
void Level3_nonInv::PlayManSup() { Sfx(manSup); }
void Level3_nonInv::PlayKilit() { Sfx(kilit); }
void Level3_nonInv::PlayEatingSound() { Sfx(yemekYeme); }
void Level3_nonInv::PlayRun() { LioraAnim::PlayAnim_(Anim::run); }
void Level3_nonInv::PlayFall2() {
    KnockEff();
    LioraAnim::PlayAnim_(Anim::fall2);
    LioraAnim::PlayFace_(Face::korkma);
}
void Level3_nonInv::GetUp() {
    if (LioraAnim* rig = LioraAnim::instance()) rig->TriggerIdle();
    LioraAnim::PlayFace_(Face::korkma);
}
// The clip's last event, not Knock, decides when the level ends.
void Level3_nonInv::EndWin() { Win(nullptr); }
void Level3_nonInv::EndLose() { Lose(nullptr); }

void Level3_nonInv::KnockEff() {
    if (!knockEffect) return;
    knockEffect->gameObject()->SetActive(true);
    engine::DOScale(knockEffect, engine::Vector3(3, 3, 3), 0.25f).SetEase(engine::Ease::OutBack);
    // The callback holds the effect itself rather than the level, and checks it because the effect
    // may be destroyed during the wait.
    ExtensionMethods::WaitAndDo(this, 1, [effect = knockEffect] {
        if (effect) effect->gameObject()->SetActive(false);
    });
}

engine::Task<bool> Level3_nonInv::GetHelp() { return Help(this); }

engine::Task<bool> Level3_nonInv::Help(engine::Ref<Level3_nonInv> self) {
    // Only moves the trap; the flag is set by OnCakeTrigger when the moved trap touches the cake,
    // just as with a player's drag.
    if (!self->isTrapWithinCake_ && !self->isDoorKnocked_) {
        co_await engine::DOMove(self->trap->transform(), self->cake->transform()->position(), 0.5f);
        co_await engine::Delay(500);
        if (!self) co_return false;
    }
    // Checked again because the player may have knocked while the trap was moving; a second knock
    // would start the clip over.
    if (self->isDoorKnocked_) co_return false;
    // Goes through the button's event, so help runs the same Knock as a tap.
    self->door->onPress.Invoke();
    co_await engine::Delay(5000);
    co_return true;
}

}  // namespace game
