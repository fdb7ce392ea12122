/*
 * A chain of steps, each guarded by its own flag: key taken, key used on the safe, bust taken,
 * view moved right, bust placed. Opening plays the first line and only then wires the listeners;
 * each handler sets its flag, hides its tutorial finger and brings up what the next step needs.
 * Help reads the flags in the same order and carries out one open step per call, through the same
 * events a player would cause.
 */
#include "game/levels/Level2/Level2.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/services/TutorialConsent.h"

#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using Anim = LioraAnim::Anim;
using Face = LioraAnim::AnimFace;

using levels::Show;
using levels::DragOf;

// Only showing depends on the tutorial setting. Fingers are hidden without asking, so a handler
// need not know whether one was up.
void ShowIfTutorial(const engine::Ref<engine::GameObject>& finger) {
    if (TutorialConsent::IsTutorialsOn()) Show(finger, true);
}

void IntoBar(engine::GameObject* item) {
    // With no current inventory bar the call does nothing, and the step that made it still goes
    // on.
    if (Inventory* bar = Inventory::cur.tryGet()) bar->EnableItem(item);
}

void OutOfBar(engine::GameObject* item) {
    if (Inventory* bar = Inventory::cur.tryGet()) bar->DisableItem(item);
}

}  // namespace

void Level2::Describe(engine::TypeBuilder<Level2>& t) {
    t.Base<LevelBase>()
        .Field("disappear", &Level2::disappear)
        .Field("sliding", &Level2::sliding)
        .Field("kasaAcilma", &Level2::kasaAcilma)
        .Field("textLiora", &Level2::textLiora)
        .Field("fingerKey", &Level2::fingerKey)
        .Field("key", &Level2::key)
        .Field("keyDraggable", &Level2::keyDraggable)
        .Field("fingerkeyDrag", &Level2::fingerkeyDrag)
        .Field("fingerBust", &Level2::fingerBust)
        .Field("fingerBustDrag", &Level2::fingerBustDrag)
        .Field("fingerArrowRight", &Level2::fingerArrowRight)
        .Field("safe2", &Level2::safe2)
        .Field("bust", &Level2::bust)
        .Field("bustDraggable", &Level2::bustDraggable)
        .Field("textLiora2", &Level2::textLiora2)
        .Field("arrowRight", &Level2::arrowRight)
        .Field("bg", &Level2::bg)
        .Field("bgPos2", &Level2::bgPos2)
        .Field("liora", &Level2::liora)
        .Field("lioraPos2", &Level2::lioraPos2)
        .Field("lioraPos3", &Level2::lioraPos3)
        .Field("shelf", &Level2::shelf)
        .Field("shelfTarget", &Level2::shelfTarget)
        .Field("safe", &Level2::safe)
        .Field("bust2", &Level2::bust2)
        .Field("isTextMainOver", &Level2::isTextMainOver)
        .Field("isKeyTaken", &Level2::isKeyTaken)
        .Field("isKeyDragged", &Level2::isKeyDragged)
        .Field("isBustTaken", &Level2::isBustTaken)
        .Field("isRightPage", &Level2::isRightPage)
        .Field("isBustDragged", &Level2::isBustDragged);
}
ENGINE_REGISTER_COMPONENT(Level2);

void Level2::Start() { engine::Forget(Opening(this), "Level2 opening"); }

engine::Task<> Level2::Opening(engine::Ref<Level2> self) {
    LioraAnim::PlayFace_(Face::konusma);
    // The listeners are added after this line has finished, so presses and drops made while Liora
    // is talking have no effect on the level.
    co_await self->textLiora->Play();
    LioraAnim::PlayFace_(Face::normal);
    ShowIfTutorial(self->fingerKey);
    self->key->interactable = true;
    // Help polls this flag. Nothing is awaited between here and the end of the wiring, so Help
    // finds the listeners in place when it resumes.
    self->isTextMainOver = true;

    self->key->onPress.AddListener([self] {
        if (self) self->OnKey();
    });
    ExtensionMethods::PlayPickupOnDragStart(self->keyDraggable);
    self->keyDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnKeyTrigger(other);
    });
    self->bust->onPress.AddListener([self] {
        // TakeBust sets isBustTaken before its first wait, so a second press during the speech is
        // refused here. The arrow below works the same way with isRightPage.
        if (self && !self->isBustTaken) engine::Forget(TakeBust(self), "Level2 bust");
    });
    self->arrowRight->onPress.AddListener([self] {
        if (self && !self->isRightPage) engine::Forget(Pan(self), "Level2 pan");
    });
    self->bustDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnBustTrigger(other);
    });
    // Both items make Liora lunge while they are held. DragItemTo raises these same events, so she
    // reacts to a helped drag too.
    for (const auto& item : {self->bustDraggable, self->keyDraggable}) {
        if (auto d = DragOf(item)) {
            d->DragStartedEvent.AddListener([] { LioraAnim::PlayAnim_(Anim::hamle); });
            d->DragEndedEvent.AddListener([] { LioraAnim::PlayAnim_(Anim::idle); });
        }
    }
}

void Level2::OnKey() {
    if (isKeyTaken) return;
    isKeyTaken = true;
    LioraAnim::PlayAnim_(Anim::hamle_short);
    AudioManager::PlaySnap();
    key->gameObject()->SetActive(false);
    Show(fingerKey, false);
    // The key in the scene and the draggable one are separate objects: the first is hidden and the
    // second appears in the bar.
    IntoBar(keyDraggable->gameObject());
    ShowIfTutorial(fingerkeyDrag);
}

void Level2::OnKeyTrigger(engine::Collider2D* other) {
    // Contacts with anything but the safe are ignored, and so is a second contact once the key has
    // been used.
    if (!other || !safe || other->gameObject() != safe->gameObject() || isKeyDragged) return;
    isKeyDragged = true;
    Show(fingerkeyDrag, false);
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(safe->gameObject()), safe2);
    // Ends the drag from code, since the player's finger may still be down when the key touches
    // the safe; the item is let go before it leaves the bar.
    if (auto d = DragOf(keyDraggable)) d->OnPointerUp();
    OutOfBar(keyDraggable->gameObject());
    ShowIfTutorial(fingerBust);
    ExtensionMethods::Play(kasaAcilma, false);
}

engine::Task<> Level2::TakeBust(engine::Ref<Level2> self) {
    self->isBustTaken = true;
    LioraAnim::PlayAnim_(Anim::hamle_short);
    AudioManager::PlaySnap();
    Show(self->fingerBust, false);
    IntoBar(self->bustDraggable->gameObject());
    self->bust->gameObject()->SetActive(false);
    // Clears the first line before the second one plays.
    self->textLiora->gameObject()->SetActive(false);

    LioraAnim::PlayFace_(Face::konusma);
    co_await self->textLiora2->Play();
    LioraAnim::PlayFace_(Face::normal);

    ShowIfTutorial(self->fingerArrowRight);
    engine::Transform* arrow = self->arrowRight->transform();
    // The authored scale has to be read before it is zeroed below, or the arrow would grow from 0
    // to 0 and stay invisible.
    engine::Vector3 size = arrow->localScale();
    self->arrowRight->gameObject()->SetActive(true);
    arrow->setLocalScale(engine::Vector3(0, 0, 0));
    // OutBack overshoots the target a little before settling, which gives the arrow a pop.
    engine::DOScale(arrow, size, 1).SetEase(engine::Ease::OutBack);
}

engine::Task<> Level2::Pan(engine::Ref<Level2> self) {
    self->isRightPage = true;
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    self->arrowRight->gameObject()->SetActive(false);
    self->textLiora2->gameObject()->SetActive(false);
    Show(self->fingerArrowRight, false);
    engine::DOAnchorPos(self->bg, self->bgPos2->anchoredPosition(), 1);
    LioraAnim::PlayAnim_(Anim::run);
    // Background and Liora both move for 1 s, so waiting for her tween alone covers the two.
    // Linear easing keeps her speed even under the run animation.
    co_await engine::DOAnchorPos(self->liora, self->lioraPos2->anchoredPosition(), 1).SetEase(engine::Ease::Linear);
    LioraAnim::PlayAnim_(Anim::idle);
    ShowIfTutorial(self->fingerBustDrag);
}

void Level2::OnBustTrigger(engine::Collider2D* other) {
    // Once placed, a second contact must not run the walk-out and the win again.
    if (!other || !bust2 || other->gameObject() != bust2->gameObject() || isBustDragged) return;
    engine::Forget(PlaceBust(this, other->gameObject()), "Level2 shelf");
}

engine::Task<> Level2::PlaceBust(engine::Ref<Level2> self, engine::Ref<engine::GameObject> place) {
    // Set before the first wait, so the test in OnBustTrigger turns away contacts made during the
    // long sequence below.
    self->isBustDragged = true;
    AudioManager::PlaySnap();
    self->textLiora2->gameObject()->SetActive(false);
    Show(self->fingerBustDrag, false);
    if (auto d = DragOf(self->bustDraggable)) d->OnPointerUp();
    OutOfBar(self->bustDraggable->gameObject());
    // The drop place is already in the scene; turning its picture on makes the bust appear there,
    // while the dragged copy leaves through the bar.
    if (auto* image = place->GetComponent<engine::Image>()) image->setEnabled(true);
    co_await engine::Delay(1000);

    ExtensionMethods::Play(self->sliding, false);
    // Awaited, so Liora starts to walk only when the shelf has finished sliding.
    co_await engine::DOAnchorPos(self->shelf, self->shelfTarget->anchoredPosition(), 1);
    LioraAnim::PlayAnim_(Anim::walk);
    co_await engine::DOAnchorPos(self->liora, self->lioraPos3->anchoredPosition(), 1).SetEase(engine::Ease::Linear);
    LioraAnim::PlayAnim_(Anim::idle);
    self->liora->gameObject()->SetActive(false);
    ExtensionMethods::Play(self->disappear, false);
    co_await engine::Delay(1500);
    // The level records its own completion before calling Win.
    DataManager::playerData().completedLevels.Add(DataManager::currentLevel());
    self->Win(nullptr);
}

engine::Task<bool> Level2::GetHelp() { return Help(this); }

// Imitates a player's drag: start event, 1 s of travel, end event. It does not call the drop
// handler; the item's contact with the target does that, just as in play.
engine::Task<> Level2::DragItemTo(engine::Ref<TriggerEmitter> item, engine::Vector3 to) {
    if (auto d = DragOf(item)) d->DragStartedEvent.Invoke();
    co_await engine::DOMove(item->transform(), to, 1).SetEase(engine::Ease::Linear);
    if (auto d = DragOf(item)) d->DragEndedEvent.Invoke();
}

// Returns true after doing one step and false when none is left. A call made during the opening
// line waits, looking again every 250 ms, because the listeners it relies on do not exist yet.
engine::Task<bool> Level2::Help(engine::Ref<Level2> self) {
    while (!self->isTextMainOver) co_await engine::Delay(250);
    if (!self->isKeyTaken) {
        Show(self->fingerKey, false);
        // Invoking the event runs OnKey through its listener, so the flag, the bar and the next
        // finger are handled as for a real press.
        self->key->onPress.Invoke();
        co_await engine::Delay(1000);
        co_return true;
    }
    if (!self->isKeyDragged) {
        Show(self->fingerkeyDrag, false);
        // Reaching the safe sets off OnKeyTrigger, which marks the step as done.
        co_await DragItemTo(self->keyDraggable, self->safe->position());
        co_await engine::Delay(1000);
        co_return true;
    }
    if (!self->isBustTaken) {
        Show(self->fingerBust, false);
        self->bust->onPress.Invoke();
        // A longer wait than for the key, as taking the bust also starts Liora's second line.
        co_await engine::Delay(3000);
        co_return true;
    }
    if (!self->isRightPage) {
        Show(self->fingerArrowRight, false);
        self->arrowRight->onPress.Invoke();
        // Outlasts the 1 s pan.
        co_await engine::Delay(2000);
        co_return true;
    }
    if (!self->isBustDragged) {
        Show(self->fingerBustDrag, false);
        // Returns without an extra wait; PlaceBust carries on by itself to the win.
        co_await DragItemTo(self->bustDraggable, self->bust2->position());
        co_return true;
    }
    // The bust has already been placed, so there is nothing left to help with.
    co_return false;
}

}  // namespace game
