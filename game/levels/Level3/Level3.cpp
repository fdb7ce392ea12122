/*
 * Drives the level as a fixed chain of steps, each of which unlocks the next. Opening lets the
 * cake and then the trap be taken, and SubscribeBar then wires the bar items, the arrows and the
 * door. Trigger contacts do the combining and the placing, and Knock picks the ending clip, whose
 * events call back into EndWin or EndLose. Each step records itself in a flag, and Help reads
 * those flags to find the first step still open and performs it through the same press and drag
 * events that the player's input raises.
 */
#include "game/levels/Level3/Level3.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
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

using levels::Sfx;

using levels::Show;

// Only showing depends on the tutorial setting. Callers hide a finger through Show directly, which
// is harmless if it never appeared.
void ShowFinger(const engine::Ref<engine::GameObject>& finger) {
    if (TutorialConsent::IsTutorialsOn()) Show(finger, true);
}

// Gives null both for a null object and for a missing component, so callers can test the result in
// a single if.
template <class C>
C* On(engine::GameObject* go) {
    return go ? go->GetComponent<C>() : nullptr;
}

}  // namespace

// The methods are registered beside the fields because the ending clip calls them by name. The
// private progress flags are left out, so they start from their defaults in the header.
void Level3::Describe(engine::TypeBuilder<Level3>& t) {
    t.Base<LevelBase>()
        .Field("kilit", &Level3::kilit)
        .Field("manSup", &Level3::manSup)
        .Field("appear", &Level3::appear)
        .Field("crash", &Level3::crash)
        .Field("fall", &Level3::fall)
        .Field("kapiyiZorlama", &Level3::kapiyiZorlama)
        .Field("belirme", &Level3::belirme)
        .Field("box", &Level3::box)
        .Field("hintButton", &Level3::hintButton)
        .Field("textLiora", &Level3::textLiora)
        .Field("cake", &Level3::cake)
        .Field("trap", &Level3::trap)
        .Field("fingerCake", &Level3::fingerCake)
        .Field("fingerTrap", &Level3::fingerTrap)
        .Field("fingerCombine", &Level3::fingerCombine)
        .Field("fingerArrow", &Level3::fingerArrow)
        .Field("fingerPut", &Level3::fingerPut)
        .Field("fingerDoor", &Level3::fingerDoor)
        .Field("cakeDraggable", &Level3::cakeDraggable)
        .Field("trapDraggable", &Level3::trapDraggable)
        .Field("trapDraggable2", &Level3::trapDraggable2)
        .Field("trapSnapped", &Level3::trapSnapped)
        .Field("door", &Level3::door)
        .Field("arrowRight", &Level3::arrowRight)
        .Field("arrowLeft", &Level3::arrowLeft)
        .Field("bgPos1", &Level3::bgPos1)
        .Field("bg", &Level3::bg)
        .Field("bgPos2", &Level3::bgPos2)
        .Method("PlayFall", &Level3::PlayFall)
        .Method("PlayCrash", &Level3::PlayCrash)
        .Method("PlayAppear", &Level3::PlayAppear)
        .Method("PlayManSup", &Level3::PlayManSup)
        .Method("PlayKilit", &Level3::PlayKilit)
        .Method("PlayRun", &Level3::PlayRun)
        .Method("PlayFall2", &Level3::PlayFall2)
        .Method("EndWin", &Level3::EndWin)
        .Method("EndLose", &Level3::EndLose);
}
ENGINE_REGISTER_COMPONENT(Level3);

void Level3::Start() { engine::Forget(Opening(this), "Level3 opening"); }

engine::Task<> Level3::Opening(engine::Ref<Level3> self) {
    // Neither thing may be taken while the text plays; the cake is released after it, and the trap
    // only after the cake has been clicked.
    self->cake->interactable = false;
    self->trap->interactable = false;
    // Records where the room starts, replacing any value set in the scene, so that PanLeft can
    // return to exactly this position.
    self->bgPos1 = self->bg->anchoredPosition();
    Sfx(self->belirme);
    if (self->hintButton) self->hintButton->gameObject()->SetActive(true);

    LioraAnim::PlayFace_(Face::konusma);
    co_await self->textLiora->Play();
    if (!self) co_return;
    LioraAnim::PlayFace_(Face::normal);

    if (self->box) self->box->setEnabled(true);
    self->cake->interactable = true;
    self->isTextMainOver_ = true;
    self->cake->onPress.AddListener([self] {
        if (self) self->TakeFromRoom(self->cake, self->cakeDraggable->gameObject(), self->isCakeTaken_);
    });
    ShowFinger(self->fingerCake);
    co_await ExtensionMethods::WaitForClick(self->cake);
    if (!self) co_return;

    Show(self->fingerCake, false);
    self->trap->interactable = true;
    self->trap->onPress.AddListener([self] {
        if (self) self->TakeFromRoom(self->trap, self->trapDraggable.get(), self->isTrapTaken_);
    });
    ShowFinger(self->fingerTrap);
    co_await ExtensionMethods::WaitForClick(self->trap);
    if (!self) co_return;

    Show(self->fingerTrap, false);
    self->SubscribeBar();
}

// flag is a reference to the member for this thing, isCakeTaken_ or isTrapTaken_, so one body
// serves both. Help skips the step once it is set.
void Level3::TakeFromRoom(const engine::Ref<ButtonExtended>& thing, engine::GameObject* item, bool& flag) {
    flag = true;
    LioraAnim::PlayAnim_(Anim::hamle_short);
    AudioManager::PlaySnap();
    thing->gameObject()->SetActive(false);
    Inventory::cur->EnableItem(item);
}

// Runs once, after both things have been clicked, so no combining, panning or knocking is handled
// before then.
void Level3::SubscribeBar() {
    engine::Ref<Level3> self(this);
    auto hideCombine = [self] {
        if (self) Show(self->fingerCombine, false);
    };
    for (engine::GameObject* item : {cakeDraggable->gameObject(), trapDraggable.get()}) {
        if (auto* drag = On<DraggableItem>(item)) ExtensionMethods::PlayActionWhileHolding(drag);
        if (auto* emitter = On<TriggerEmitter>(item)) ExtensionMethods::PlayPickupOnDragStart(emitter);
        if (auto* button = On<ButtonExtended>(item)) button->onPress.AddListener(hideCombine);
    }
    ShowFinger(fingerCombine);

    // Only the cake listens for the contact, so other is the trap whichever of the two was moved.
    // Listening on both would report one meeting twice.
    cakeDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnCombine(other);
    });
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(PanRight(self), "Level3 pan right");
    });
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(PanLeft(self), "Level3 pan left");
    });
    engine::GameObject* trapped = trapDraggable2->gameObject();
    ExtensionMethods::PlayPickupOnDragStart(trapDraggable2);
    if (auto* drag = On<DraggableItem>(trapped)) ExtensionMethods::PlayActionWhileHolding(drag);
    trapDraggable2->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnPlace(other);
    });
    if (auto* button = On<ButtonExtended>(trapped)) button->onPress.AddListener([self] {
        if (self) Show(self->fingerPut, false);
    });
    door->onPress.AddListener([self] {
        if (self) engine::Forget(Knock(self), "Level3 knock");
    });
}

void Level3::OnCombine(engine::Collider2D* other) {
    // The flag makes combining happen once; a further contact would otherwise swap the bar items
    // and restart the arrow's pop-up.
    if (!other || other->gameObject() != trapDraggable.tryGet() || isTrapAcakeCombined_) return;
    isTrapAcakeCombined_ = true;
    AudioManager::PlaySnap();
    Inventory::cur->DisableItem(trapDraggable);
    Inventory::cur->DisableItem(cakeDraggable->gameObject());
    Inventory::cur->EnableItem(trapDraggable2->gameObject());
    engine::Transform* arrow = arrowRight->transform();
    // The size must be read before the arrow is set to zero, as it is the target of the tween. An
    // arrow at scale 1 goes 1, 0, then slightly past 1 and back.
    engine::Vector3 size = arrow->localScale();
    arrowRight->gameObject()->SetActive(true);
    arrow->setLocalScale(engine::Vector3(0, 0, 0));
    engine::DOScale(arrow, size, 1).SetEase(engine::Ease::OutBack);
    ShowFinger(fingerArrow);
}

engine::Task<> Level3::PanRight(engine::Ref<Level3> self) {
    self->isRightPage_ = true;
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    // Knock turns the door's interactable off, so this also means that the door has been knocked
    // on: from then on an arrow gives its sounds but moves nothing.
    if (!self->door->interactable) co_return;
    Show(self->fingerArrow, false);
    self->textLiora->gameObject()->SetActive(false);
    self->arrowRight->gameObject()->SetActive(false);
    LioraAnim::PlayAnim_(Anim::run);
    co_await engine::DOAnchorPos(self->bg, self->bgPos2->anchoredPosition(), 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::PlayAnim_(Anim::idle);
    self->arrowLeft->gameObject()->SetActive(true);
    ShowFinger(self->fingerPut);
}

engine::Task<> Level3::PanLeft(engine::Ref<Level3> self) {
    self->isRightPage_ = false;
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    if (!self->door->interactable) co_return;
    self->arrowLeft->gameObject()->SetActive(false);
    LioraAnim::PlayAnim_(Anim::run);
    // Liora faces left only for the run back and is turned right again once the room has stopped.
    LioraAnim::TurnLeft_();
    co_await engine::DOAnchorPos(self->bg, self->bgPos1, 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::PlayAnim_(Anim::idle);
    LioraAnim::TurnRight_();
    self->arrowRight->gameObject()->SetActive(true);
}

void Level3::OnPlace(engine::Collider2D* other) {
    // After the knock the outcome is settled: a late drop must not turn a loss into a win.
    if (!other || !trapSnapped || other->gameObject() != trapSnapped->gameObject() || isDoorKnocked_) return;
    isTrap2Dragged_ = true;
    AudioManager::PlaySnap();
    trapDraggable2->gameObject()->SetActive(false);
    // The enabled state of this image is what Knock reads to choose the ending, so it has to be
    // off until the trapped cake is placed.
    trapSnapped->setEnabled(true);
    Show(fingerPut, false);
    ShowFinger(fingerDoor);
}

// Settles the outcome at once but shows it later: two shakes of 0.2 seconds and a one-second delay
// put about 1.4 seconds between the knock and the clip. Nothing between the two waits uses self,
// so one test after both is enough.
engine::Task<> Level3::Knock(engine::Ref<Level3> self) {
    self->isDoorKnocked_ = true;
    Show(self->fingerDoor, false);
    LioraAnim::Action();
    Sfx(self->kapiyiZorlama);
    self->door->interactable = false;
    self->arrowLeft->gameObject()->SetActive(false);
    bool caught = self->trapSnapped->enabled();
    auto* doorRect = self->door->gameObject()->rectTransform();
    co_await engine::DOShakeAnchorPos(doorRect, 0.2f, 10, 4, 90, false, true).SetLoops(2, engine::LoopType::Restart);
    co_await engine::Delay(1000);
    if (!self) co_return;
    if (auto* drag = self->trapDraggable2->GetComponent<DraggableItem>()) drag->Disable();
    auto* animator = self->GetComponent<engine::Animator>();
    animator->setEnabled(true);
    AudioManager::PlayMove();
    // The level isn't ended here. The chosen clip has to raise EndWin or EndLose through its
    // events, and no other code in this class calls Win or Lose.
    animator->Play(caught ? "win" : "lose");
}

void Level3::PlayFall() { ExtensionMethods::Play(fall, 0.4f); }
void Level3::PlayCrash() { ExtensionMethods::Play(crash, 0.3f); }
void Level3::PlayAppear() { Sfx(appear); }
void Level3::PlayManSup() { Sfx(manSup); }
void Level3::PlayKilit() { Sfx(kilit); }
// Unlike the handlers above, this one and PlayFall2 play no sound: they switch Liora's animation
// at the clip's cue.
void Level3::PlayRun() { LioraAnim::PlayAnim_(Anim::run); }
void Level3::PlayFall2() { LioraAnim::PlayAnim_(Anim::fall2); }
void Level3::EndWin() { Win(nullptr); }
void Level3::EndLose() { Lose(nullptr); }

engine::Task<bool> Level3::GetHelp() { return Help(this); }

// Raises the item's drag events around a move, as a drag by hand would.
engine::Task<bool> Level3::DragOnto(engine::GameObject* item, engine::Vector3 to, float seconds) {
    // The item can be destroyed during the move, so it is held by a Ref and looked up again before
    // the end event is raised.
    engine::Ref<engine::GameObject> ref(item);
    if (auto* drag = On<DraggableItem>(item)) drag->DragStartedEvent.Invoke();
    // The step is completed by the trigger contact that this move causes, in OnCombine or OnPlace,
    // and not by the end event.
    co_await engine::DOMove(item->transform(), to, seconds).SetEase(engine::Ease::Linear);
    if (auto* drag = On<DraggableItem>(ref.tryGet())) drag->DragEndedEvent.Invoke();
    co_await engine::Delay(1000);
    co_return true;
}

// Performs one step per call, in the order cake, trap, combine, pan, place, knock. With the items
// combined on the left page, the first call pans, the second places the cake and the third knocks,
// which gives "win". It returns false only once the door has been knocked on.
engine::Task<bool> Level3::Help(engine::Ref<Level3> self) {
    while (!self->isTextMainOver_) co_await engine::Delay(250);
    if (!self->isCakeTaken_ && !self->isDoorKnocked_) {
        Show(self->fingerCake, false);
        self->cake->onPress.Invoke();
        co_await engine::Delay(1000);
        co_return true;
    }
    if (!self->isTrapTaken_ && !self->isDoorKnocked_) {
        Show(self->fingerTrap, false);
        self->trap->onPress.Invoke();
        co_await engine::Delay(1000);
        co_return true;
    }
    if (self->isTrapAcakeCombined_ || self->isDoorKnocked_) {
        // The page matters because the placing spot and the door are on the right: a player who
        // went back left is first brought over again, even with the cake already placed.
        if (self->isRightPage_ || self->isDoorKnocked_) {
            if (self->isDoorKnocked_) co_return false;
            if (!self->isTrap2Dragged_) {
                Show(self->fingerPut, false);
                co_return co_await DragOnto(self->trapDraggable2->gameObject(), self->trapSnapped->transform()->position(), 1);
            }
            Show(self->fingerDoor, false);
            self->door->onPress.Invoke();
            co_await engine::Delay(1000);
            co_return true;
        }
        Show(self->fingerArrow, false);
        self->arrowRight->onPress.Invoke();
        // Longer than the other delays so that the one-second pan is over before the step is
        // reported as done.
        co_await engine::Delay(1500);
        co_return true;
    }
    Show(self->fingerCombine, false);
    co_return co_await DragOnto(self->trapDraggable.get(), self->cakeDraggable->transform()->position(), 0.5f);
}

}  // namespace game
