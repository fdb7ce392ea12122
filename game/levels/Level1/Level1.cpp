/*
 * Runs the level as a chain of detached tasks, one per story beat. Start launches the opening,
 * which keeps both draggables locked while the texts play and then subscribes the trigger and drag
 * listeners. Those listeners start ThrowStone and later LioraWalksOut; each sets its own flag
 * before its first wait, so a repeated trigger cannot start the same beat twice. Help moves the
 * same objects onto the same triggers, so a helped step and a dragged one run through the same
 * code.
 */
#include "game/levels/Level1/Level1.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/DataManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/services/TutorialConsent.h"

#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using Anim = LioraAnim::Anim;
using Face = LioraAnim::AnimFace;

using levels::Sfx;

using levels::Show;
using levels::DragOf;

}  // namespace

// The names are plain strings, so the compiler does not notice when a field is renamed and its
// entry here is not.
void Level1::Describe(engine::TypeBuilder<Level1>& t) {
    t.Base<LevelBase>()
        .Field("doorCloseAudio", &Level1::doorCloseAudio)
        .Field("doorOpenAudio", &Level1::doorOpenAudio)
        .Field("crashAudio", &Level1::crashAudio)
        .Field("fallAudio", &Level1::fallAudio)
        .Field("moveAudio", &Level1::moveAudio)
        .Field("appearAudio", &Level1::appearAudio)
        .Field("leakAudio", &Level1::leakAudio)
        .Field("delAudio", &Level1::delAudio)
        .Field("textMain", &Level1::textMain)
        .Field("textLiora", &Level1::textLiora)
        .Field("rock", &Level1::rock)
        .Field("rockTrig", &Level1::rockTrig)
        .Field("fingerRock", &Level1::fingerRock)
        .Field("hole", &Level1::hole)
        .Field("flood", &Level1::flood)
        .Field("guy", &Level1::guy)
        .Field("guy1", &Level1::guy1)
        .Field("guy2", &Level1::guy2)
        .Field("face1", &Level1::face1)
        .Field("face2", &Level1::face2)
        .Field("liora", &Level1::liora)
        .Field("lioraTrig", &Level1::lioraTrig)
        .Field("fingerLiora", &Level1::fingerLiora)
        .Field("liora2", &Level1::liora2)
        .Field("door", &Level1::door)
        .Field("door2", &Level1::door2);
}
ENGINE_REGISTER_COMPONENT(Level1);

void Level1::Start() { engine::Forget(Opening(this), "Level1 opening"); }

engine::Task<> Level1::Opening(engine::Ref<Level1> self) {
    // Both items stay locked during the texts. The rock is freed at the end of the opening, Liora
    // only after the flood in ThrowStone, and this is what fixes the order of the two steps.
    if (auto d = DragOf(self->rock)) d->Disable();
    if (auto d = DragOf(self->liora)) d->Disable();
    co_await self->textMain->Play();
    co_await ExtensionMethods::WaitAsync(self.get(), 2);
    self->textMain->gameObject()->SetActive(false);
    LioraAnim::PlayFace_(Face::konusma);
    co_await self->textLiora->Play();
    LioraAnim::PlayFace_(Face::normal);
    if (TutorialConsent::IsTutorialsOn()) Show(self->fingerRock, true);
    if (auto d = DragOf(self->rock)) d->Enable();
    // Help polls this flag. No wait stands between it and the listeners below, so they are in
    // place by the time Help moves the rock.
    self->isTextMainOver_ = true;

    self->rock->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnRockTrigger(other);
    });
    self->liora->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnLioraTrigger(other);
    });
    // Leaving the spot clears the mark, so a drag that crosses it and ends elsewhere does not
    // start the walk.
    self->liora->OnTriggerExit2d.AddListener([self](engine::Collider2D* other) {
        if (self && other && other->gameObject() == self->lioraTrig.tryGet()) self->lioraOverTarget_ = false;
    });
    if (auto d = DragOf(self->liora)) {
        d->DragStartedEvent.AddListener([] { LioraAnim::PlayAnim_(Anim::walk); });
        // Letting go is the moment a finger drag counts. The flag check keeps the walk from
        // starting again when the trigger has already started it.
        d->DragEndedEvent.AddListener([self] {
            LioraAnim::PlayAnim_(Anim::idle);
            if (self && self->lioraOverTarget_ && !self->isLioraDragged_) engine::Forget(LioraWalksOut(self.get()), "Level1 Liora");
        });
    }
}

void Level1::OnRockTrigger(engine::Collider2D* other) {
    // Contacts with other colliders are ignored, and so is a second contact after the rock has
    // been used.
    if (!other || other->gameObject() != rockTrig.tryGet() || isStoneThrown_) return;
    engine::Forget(ThrowStone(this), "Level1 rock");
}

engine::Task<> Level1::ThrowStone(engine::Ref<Level1> self) {
    Sfx(self->delAudio);
    self->isStoneThrown_ = true;
    self->rock->gameObject()->SetActive(false);
    Show(self->fingerRock, false);
    // The two fades run one after the other, one second each: first the hole, then, with the leak
    // sound, the flood.
    co_await engine::DOColor(self->hole, engine::Color::white(), 1);
    Sfx(self->leakAudio);
    co_await engine::DOColor(self->flood, engine::Color::white(), 1);
    // Liora can be moved only once the floor is wet, about two seconds after the rock lands.
    if (auto d = DragOf(self->liora)) d->Enable();
    if (TutorialConsent::IsTutorialsOn()) Show(self->fingerLiora, true);
}

// A finger that drags Liora across her spot on the way elsewhere has not put her there: she
// counts when she is let go on it. Moved there without a finger (the help), she counts at once.
void Level1::OnLioraTrigger(engine::Collider2D* other) {
    if (!other || other->gameObject() != lioraTrig.tryGet() || isLioraDragged_) return;
    // Without a DraggableItem she is treated as moved without a finger.
    auto drag = DragOf(liora);
    if (drag && drag->dragging) {
        lioraOverTarget_ = true;
        return;
    }
    engine::Forget(LioraWalksOut(this), "Level1 Liora");
}

// The closing scene. With its waits and moves added up (2.3 + 1 + 1 + 1.5 + 1 + 1.5) it takes
// about 8.3 seconds from the contact to the win.
engine::Task<> Level1::LioraWalksOut(engine::Ref<Level1> self) {
    self->isLioraDragged_ = true;
    Sfx(self->appearAudio);
    Show(self->fingerLiora, false);
    // From here the script moves her: the finger loses its hold, and her body leaves the physics
    // simulation so that the walk causes no further contacts.
    if (auto d = DragOf(self->liora)) d->Disable();
    if (auto* body = self->liora->GetComponent<engine::Rigidbody2D>()) body->setSimulated(false);

    co_await engine::DOAnchorPos(self->guy, self->guy1->anchoredPosition(), 2).SetEase(engine::Ease::Linear).SetDelay(0.3f);
    Sfx(self->moveAudio);
    ExtensionMethods::ReplaceWith(self->face1, self->face2);
    LioraAnim::PlayFace_(Face::kahkaha);
    // Not awaited: the turn runs beside the one-second move below, and both end together.
    engine::DORotate(self->guy, self->guy2->localEulerAngles(), 1);
    Sfx(self->fallAudio);
    co_await engine::DOAnchorPos(self->guy, self->guy2->anchoredPosition(), 1);

    Sfx(self->crashAudio);
    self->textLiora->gameObject()->SetActive(false);
    co_await engine::Delay(1000);

    LioraAnim::PlayFace_(Face::normal);
    LioraAnim::PlayAnim_(Anim::walk);
    auto* lioraRect = self->liora->gameObject()->rectTransform();
    co_await engine::DOAnchorPos(lioraRect, self->liora2->anchoredPosition(), 1.5f).SetEase(engine::Ease::Linear);

    LioraAnim::PlayAnim_(Anim::idle);
    ExtensionMethods::ReplaceWith(self->door, self->door2);
    Sfx(self->doorOpenAudio);
    co_await engine::Delay(1000);

    // She is hidden before the door is swapped back, so it appears to close behind her.
    self->liora->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(self->door2, self->door);
    Sfx(self->doorCloseAudio);
    co_await engine::Delay(1500);

    // Recorded before Win, so that code reached from Win already finds the level in the list.
    DataManager::playerData().completedLevels.Add(DataManager::currentLevel());
    self->Win(nullptr);
}

engine::Task<bool> Level1::GetHelp() { return Help(this); }

// Does one step per call and returns true; returns false when both steps are already done. A call
// during the opening waits, checking every 250 ms, until the texts are over.
engine::Task<bool> Level1::Help(engine::Ref<Level1> self) {
    while (!self->isTextMainOver_) co_await engine::Delay(250);
    if (!self->isStoneThrown_) {
        Show(self->fingerRock, false);
        co_await engine::DOMove(self->rock->transform(), self->rockTrig->transform()->position(), 1)
            .SetEase(engine::Ease::Linear);
        // Covers the two one-second fades of ThrowStone, so the next call finds Liora's step about
        // ready.
        co_await engine::Delay(2000);
        co_return true;
    }
    if (!self->isLioraDragged_) {
        Show(self->fingerLiora, false);
        auto drag = DragOf(self->liora);
        // No finger is involved, so the drag events are raised by hand to get the walk and idle
        // animations from the listeners set in Opening.
        if (drag) drag->DragStartedEvent.Invoke();
        co_await engine::DOMove(self->liora->transform(), self->lioraTrig->transform()->position(), 1)
            .SetEase(engine::Ease::Linear);
        // The component is looked up again because it may have gone during the awaited move.
        if (auto again = DragOf(self->liora)) again->DragEndedEvent.Invoke();
        co_return true;
    }
    co_return false;
}

}  // namespace game
