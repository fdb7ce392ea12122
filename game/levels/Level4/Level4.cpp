/*
 * Runs a puzzle level as a chain of coroutine tasks. Start launches Opening, which plays the
 * intro, wires the buttons and triggers through Subscribe and then shows the tutorial fingers.
 * Presses go through Take into the inventory bar, trigger contacts lead to Merge, ShootLamp,
 * ShootGuy and Cut, and CutAftermath calls Win. Progress is kept in bool flags read by the
 * handlers, the waiting tasks and Help, so a step counts the same whether the player or the help
 * did it. The self tests that follow awaits are there because the level can be gone when a task
 * resumes.
 */
#include "game/levels/Level4/Level4.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DraggableItem.h"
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
using levels::Hide;
using levels::ObjectOf;
using levels::DragOf;
using levels::EndDrag;
using levels::ToBar;
using levels::FromBar;

bool TutorialsOn() { return TutorialConsent::IsTutorialsOn(); }

}  // namespace

// Lists the clips and scene references under their member names. The progress flags are left out,
// so they start from the false values given in the header.
void Level4::Describe(engine::TypeBuilder<Level4>& t) {
    t.Base<LevelBase>()
        .Field("punchBox", &Level4::punchBox)
        .Field("makas", &Level4::makas)
        .Field("setAlarm", &Level4::setAlarm)
        .Field("crash", &Level4::crash)
        .Field("fall", &Level4::fall)
        .Field("tasAtma", &Level4::tasAtma)
        .Field("manLaugh", &Level4::manLaugh)
        .Field("fingerSling", &Level4::fingerSling)
        .Field("fingerStone", &Level4::fingerStone)
        .Field("fingerSapan", &Level4::fingerSapan)
        .Field("fingerCombine", &Level4::fingerCombine)
        .Field("fingerScissors", &Level4::fingerScissors)
        .Field("fingerScissorsCut", &Level4::fingerScissorsCut)
        .Field("text1", &Level4::text1)
        .Field("text2", &Level4::text2)
        .Field("text3", &Level4::text3)
        .Field("text4", &Level4::text4)
        .Field("text5", &Level4::text5)
        .Field("textLiora", &Level4::textLiora)
        .Field("sling", &Level4::sling)
        .Field("slingDraggable", &Level4::slingDraggable)
        .Field("slingDraggable2", &Level4::slingDraggable2)
        .Field("stone", &Level4::stone)
        .Field("stoneDraggable", &Level4::stoneDraggable)
        .Field("hintBtn", &Level4::hintBtn)
        .Field("arrowRight", &Level4::arrowRight)
        .Field("bg", &Level4::bg)
        .Field("bgPos2", &Level4::bgPos2)
        .Field("liora", &Level4::liora)
        .Field("liora2", &Level4::liora2)
        .Field("liora3", &Level4::liora3)
        .Field("stone2", &Level4::stone2)
        .Field("stone2Target", &Level4::stone2Target)
        .Field("lamp", &Level4::lamp)
        .Field("lamp2", &Level4::lamp2)
        .Field("guySitting", &Level4::guySitting)
        .Field("guySitting2", &Level4::guySitting2)
        .Field("guy", &Level4::guy)
        .Field("guyTarget", &Level4::guyTarget)
        .Field("guyTarget2", &Level4::guyTarget2)
        .Field("guyFace1", &Level4::guyFace1)
        .Field("guyFace2", &Level4::guyFace2)
        .Field("guyFace3", &Level4::guyFace3)
        .Field("fall1", &Level4::fall1)
        .Field("fall2", &Level4::fall2)
        .Field("fall1Target", &Level4::fall1Target)
        .Field("fall2Target", &Level4::fall2Target)
        .Field("stone3", &Level4::stone3)
        .Field("stone3Target", &Level4::stone3Target)
        .Field("guyFallen", &Level4::guyFallen)
        .Field("face1", &Level4::face1)
        .Field("face2", &Level4::face2)
        .Field("scissors", &Level4::scissors)
        .Field("scissorsDraggable", &Level4::scissorsDraggable)
        .Field("cable1", &Level4::cable1)
        .Field("cable2", &Level4::cable2);
}
ENGINE_REGISTER_COMPONENT(Level4);

void Level4::Start() { engine::Forget(Opening(this), "Level4 opening"); }

// Ends when the thing is taken, by its press or by the help taking it without one.
engine::Task<> Level4::WaitUntilTaken(engine::Ref<Level4> self, bool Level4::*taken) {
    while (self && !(self.get()->*taken)) co_await engine::Yield();
}

// The intro lines run in sequence, and input is wired only after the last of them. The tutorial
// part then follows the flags: it points at the sling, then the stone, then at combining them, and
// skips whatever is already taken.
engine::Task<> Level4::Opening(engine::Ref<Level4> self) {
    co_await self->text1->Play();
    co_await self->text2->Play();
    Sfx(self->manLaugh);
    co_await engine::Delay(1500);
    co_await ExtensionMethods::WaitAsync(self.get(), 0.5f);
    // The talking face is held just for the length of text3 and put back right after it.
    LioraAnim::PlayFace_(Face::konusma);
    co_await self->text3->Play();
    LioraAnim::PlayFace_(Face::normal);
    if (!self) co_return;
    // Presses and contacts before this point have no handler, so the intro cannot be overtaken by
    // play.
    self->Subscribe();
    self->isOpeningOver_ = true;

    co_await engine::Delay(1000);
    if (!self) co_return;
    // Endless pulse: SetLoops(-1) with Yoyo swings the scale up to 1.1 and back until the tween is
    // killed.
    engine::DOScale(self->hintBtn, 1.1f, 1.1f).SetLoops(-1, engine::LoopType::Yoyo);

    co_await engine::Delay(2000);
    if (!self) co_return;
    // With tutorials off no finger appears, but the wait still runs, so the later prompts keep
    // their order. A stone taken before the sling makes the next block fall through at once.
    if (!self->isSlingTaken_) {
        if (TutorialsOn()) Show(self->fingerSling, true);
        co_await WaitUntilTaken(self, &Level4::isSlingTaken_);
        if (!self) co_return;
        Show(self->fingerSling, false);
    }
    if (!self->isStoneTaken_) {
        if (TutorialsOn()) Show(self->fingerStone, true);
        co_await WaitUntilTaken(self, &Level4::isStoneTaken_);
        if (!self) co_return;
        Show(self->fingerStone, false);
    }

    co_await engine::Delay(3000);
    if (!self) co_return;
    // The player may have merged the two during the three seconds above, in which case the finger
    // would point at items that have left the bar.
    if (self->isSlingTaken_ && self->isStoneTaken_ && !self->isSlingMerged_ && TutorialsOn()) {
        Show(self->fingerCombine, true);
        engine::Ref<engine::GameObject> finger = self->fingerCombine;
        // The listener holds the finger itself and not the level, so it needs no self test. It
        // stays attached, and hiding an already hidden finger changes nothing.
        auto hide = [finger] { Show(finger, false); };
        for (const auto& item : {self->slingDraggable, self->stoneDraggable})
            if (auto* button = item->GetComponent<ButtonExtended>()) button->onPress.AddListener(hide);
    }
}

// Opening calls this once; a second call would attach the handlers twice. Each lambda holds a Ref
// and tests it, because a button or trigger may fire after the level is gone.
void Level4::Subscribe() {
    engine::Ref<Level4> self(this);
    scissors->onPress.AddListener([self] {
        if (self) self->Take(self->scissors, self->scissorsDraggable, &Level4::isScissorsTaken_);
    });
    ExtensionMethods::PlayActionWhileHolding(DragOf(scissorsDraggable));
    // The plain sling gets no trigger handler of its own: the merge is heard from the stone's
    // side, in OnMerge.
    ExtensionMethods::PlayActionWhileHolding(DragOf(slingDraggable));
    ExtensionMethods::PlayPickupOnDragStart(scissorsDraggable);
    scissorsDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnCut(other);
    });
    sling->onPress.AddListener([self] {
        if (self) self->Take(self->sling, self->slingDraggable, &Level4::isSlingTaken_);
    });
    stone->onPress.AddListener([self] {
        if (self) self->Take(self->stone, self->stoneDraggable, &Level4::isStoneTaken_);
    });
    ExtensionMethods::PlayActionWhileHolding(DragOf(stoneDraggable));
    ExtensionMethods::PlayPickupOnDragStart(stoneDraggable);
    stoneDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnMerge(other);
    });
    ExtensionMethods::PlayActionWhileHolding(DragOf(slingDraggable2));
    ExtensionMethods::PlayPickupOnDragStart(slingDraggable2);
    // The loaded sling is wired now although it reaches the bar only in Merge, so it works as soon
    // as it appears there.
    slingDraggable2->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnShoot(other);
    });
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(Pan(self, false), "Level4 pan");
    });
    fall1->onPress.AddListener([self] {
        if (self) self->PickUp(self->fall1, self->fall2);
    });
    fall2->onPress.AddListener([self] {
        if (self) self->PickUp(self->fall2, self->fall1);
    });
}

// Shared by the sling, the stone and the scissors; the member pointer says which flag to raise.
// Pressing the scissors, for example, hides the scene button, puts scissorsDraggable in the bar
// and sets isScissorsTaken_, which also releases the WaitUntilTaken in Pan.
void Level4::Take(const engine::Ref<ButtonExtended>& button, const engine::Ref<TriggerEmitter>& item, bool Level4::*taken) {
    LioraAnim::PlayAnim_(Anim::hamle_short);
    AudioManager::PlaySnap();
    button->gameObject()->SetActive(false);
    ToBar(item);
    this->*taken = true;
}

// Compares the object itself and not its name, so the stone touching anything but the plain sling
// is ignored.
void Level4::OnMerge(engine::Collider2D* other) {
    if (!other || other->gameObject() != slingDraggable->gameObject()) return;
    Merge();
}

// Runs for the first merge and for a later one. ShootLamp puts the plain sling back in the bar and
// PickUp puts a stone back, so the two can be combined again into a loaded sling.
void Level4::Merge() {
    AudioManager::PlaySnap();
    FromBar(stoneDraggable);
    FromBar(slingDraggable);
    ToBar(slingDraggable2);
    Show(fingerCombine, false);  // the help merges without the press that hides it
    // The test comes after the bar changes on purpose: a second merge must still swap the items,
    // and only the flag and the tutorial finger belong to the first one.
    if (isSlingMerged_) return;
    isSlingMerged_ = true;
    if (TutorialsOn()) Show(fingerSapan, true);
}

// The name of the touched object picks the shot, so slingTrig and slingTrig2 must match the object
// names in the scene. Other contacts do nothing.
void Level4::OnShoot(engine::Collider2D* other) {
    if (!other) return;
    const std::string& name = other->gameObject()->name();
    if (name == "slingTrig") {
        if (isSlingShot_) return;
        // Raised before the task is started, so another contact with the same spot returns above
        // and does not fire twice.
        isSlingShot_ = true;
        engine::Forget(ShootLamp(this), "Level4 first shot");
    } else if (name == "slingTrig2") {
        engine::Forget(ShootGuy(this), "Level4 second shot");
    }
}

// First shot, about 5.5 seconds long: 1 s of aiming, 1 s of stone flight, 1 s of lamp fall, 1 s of
// shock and 1.5 s of walking. Delay takes milliseconds, while the tweens take seconds.
engine::Task<> Level4::ShootLamp(engine::Ref<Level4> self) {
    // Help calls this task directly without passing OnShoot, so the flag has to be set here as
    // well.
    self->isSlingShot_ = true;
    Show(self->fingerSapan, false);
    // Any drag is ended before the item leaves the bar, since the shot can start while the player
    // is still holding it.
    EndDrag(self->slingDraggable2);
    EndDrag(self->slingDraggable);
    FromBar(self->slingDraggable2);
    Hide(self->text1);
    Hide(self->text2);
    Hide(self->text3);
    ExtensionMethods::ReplaceWith(self->liora, self->liora2);

    co_await engine::Delay(1000);
    if (!self) co_return;
    self->stone2->gameObject()->SetActive(true);
    Sfx(self->tasAtma);
    co_await engine::DOMove(self->stone2, self->stone2Target->position(), 1);
    if (!self) co_return;

    ExtensionMethods::ReplaceWith(self->liora2, self->liora);
    self->stone2->gameObject()->SetActive(false);
    Sfx(self->fall);
    co_await engine::DOMove(self->lamp, self->lamp2->position(), 1);
    if (!self) co_return;

    self->lamp->gameObject()->SetActive(false);
    Sfx(self->crash);
    ExtensionMethods::ReplaceWith(self->guySitting, self->guySitting2);
    ExtensionMethods::ReplaceWith(self->guyFace1, self->guyFace2);
    co_await engine::Delay(1000);
    if (!self) co_return;

    // A scale of -1 on x mirrors the figure, so he faces the way he walks.
    self->guy->setLocalScale(engine::Vector3(-1, 1, 1));
    co_await engine::DOMove(self->guy, self->guyTarget->position(), 1.5f).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    // guyTarget is both the end of the walk and the figure shown from then on; CutAftermath later
    // swaps that one for guyTarget2.
    ExtensionMethods::ReplaceWith(ObjectOf(self->guy), ObjectOf(self->guyTarget));
    // The arrow appears only now, so the player cannot pan away while the first shot is still
    // playing.
    self->arrowRight->gameObject()->SetActive(true);
    // The plain sling goes back in the bar, ready to be merged with another stone.
    ToBar(self->slingDraggable);
}

// Second shot, with the same rhythm as the first: 1 s of aiming and 1 s of flight, this time with
// stone3. It ends in the fallen figure and a line from textLiora, which is started without waiting
// for it.
engine::Task<> Level4::ShootGuy(engine::Ref<Level4> self) {
    FromBar(self->slingDraggable2);
    Hide(self->text5);
    ExtensionMethods::ReplaceWith(self->liora, self->liora3);

    co_await engine::Delay(1000);
    if (!self) co_return;
    self->stone3->gameObject()->SetActive(true);
    Sfx(self->tasAtma);
    co_await engine::DOMove(self->stone3, self->stone3Target->position(), 1);
    if (!self) co_return;

    ExtensionMethods::ReplaceWith(self->liora3, self->liora);
    self->stone3->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(ObjectOf(self->guyTarget2), self->guyFallen);
    Sfx(self->crash);
    engine::Forget(self->textLiora->Play(), "Level4 Liora");
}

// Moves the view to the right screen. When the player pans, the task goes on as a tutorial that
// prompts for the scissors and then for the cable; for the help it stops once the alarm has
// sounded.
engine::Task<> Level4::Pan(engine::Ref<Level4> self, bool fromHelp) {
    // Set before the slide starts, so a help call made meanwhile does not pan a second time.
    self->isOnRight_ = true;
    AudioManager::PlayMove();
    if (!fromHelp) AudioManager::PlayButton();
    ExtensionMethods::ReplaceWith(self->guyFace2, self->guyFace3);
    self->arrowRight->gameObject()->SetActive(false);
    LioraAnim::PlayAnim_(Anim::run);
    co_await engine::DOAnchorPos(self->bg, self->bgPos2->anchoredPosition(), 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;

    LioraAnim::PlayAnim_(Anim::idle);
    co_await self->text4->Play();
    if (!self) co_return;
    Sfx(self->setAlarm);
    // Help takes the scissors itself as soon as this returns, so the prompts would only get in its
    // way.
    if (fromHelp) co_return;
    co_await engine::Delay(3000);
    if (!self) co_return;

    if (!self->isScissorsTaken_) {
        if (TutorialsOn()) Show(self->fingerScissors, true);
        co_await WaitUntilTaken(self, &Level4::isScissorsTaken_);
        if (!self) co_return;
        Show(self->fingerScissors, false);
    }
    co_await engine::Delay(3000);
    if (!self) co_return;
    // The player can be quicker than the three-second pause, so the flag is read again before
    // pointing at the cable.
    if (!self->isCableCut_ && TutorialsOn()) Show(self->fingerScissorsCut, true);
}

// Acts on the first contact with cableTrig; the flag is set before the task starts, so further
// contacts during the cut return here.
void Level4::OnCut(engine::Collider2D* other) {
    if (!other || other->gameObject()->name() != "cableTrig" || isCableCut_) return;
    isCableCut_ = true;
    engine::Forget(Cut(this), "Level4 cut");
}

// The player's way into the cut. Help runs the same steps inline and shares only CutAftermath.
engine::Task<> Level4::Cut(engine::Ref<Level4> self) {
    self->isCableCut_ = true;
    Show(self->fingerScissorsCut, false);
    Sfx(self->makas);
    FromBar(self->scissorsDraggable);
    ExtensionMethods::ReplaceWith(self->cable1, self->cable2);
    Hide(self->text4);
    co_await self->text5->Play();
    if (!self) co_return;
    co_await CutAftermath(self);
}

// What follows the cut, from the man's face to the win.
engine::Task<> Level4::CutAftermath(engine::Ref<Level4> self) {
    ExtensionMethods::ReplaceWith(self->guyFace3, self->guyFace1);
    Sfx(self->punchBox);
    // With the immediate one above this makes four punches, at 0, 0.5, 1 and 1.5 seconds. The last
    // falls as the 1500 ms wait ends and the fall begins.
    for (float delay : {0.5f, 1.f, 1.5f}) ExtensionMethods::Play(self->punchBox, delay);
    ExtensionMethods::ReplaceWith(ObjectOf(self->guyTarget), ObjectOf(self->guyTarget2));
    co_await engine::Delay(1500);
    if (!self) co_return;

    Sfx(self->fall);
    // Not awaited: both pieces fall together, fall2 lands after 0.6 s and fall1 after 1 s, and the
    // task goes on when the slower one is down.
    engine::DOMove(self->fall2->transform(), self->fall2Target->position(), 0.6f);
    co_await engine::DOMove(self->fall1->transform(), self->fall1Target->position(), 1);
    if (!self) co_return;

    // Marks the scissors as spent only once the pieces have landed, about 2.5 s into this task;
    // isCableCut_ is what covers the time before.
    self->isScissorsUsed_ = true;
    ExtensionMethods::ReplaceWith(ObjectOf(self->guyTarget2), self->guyFallen);
    Hide(self->text5);
    Sfx(self->crash);
    co_await engine::Delay(100);
    if (!self) co_return;

    self->fall2->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(self->face1, self->face2);
    co_await engine::Delay(1500);
    if (!self) co_return;
    self->Win(nullptr);
}

// Either fallen piece can serve as the next stone, but not both: taking one makes the other
// unpressable.
void Level4::PickUp(const engine::Ref<ButtonExtended>& pressed, const engine::Ref<ButtonExtended>& other) {
    LioraAnim::Action();
    AudioManager::PlaySnap();
    other->interactable = false;
    pressed->gameObject()->SetActive(false);
    // Ends a drag of the stone that may still be open before it is put back in the bar.
    EndDrag(stoneDraggable);
    ToBar(stoneDraggable);
}

engine::Task<bool> Level4::GetHelp() { return Help(this); }

// Performs the first step not yet done and returns true, so repeated calls walk through the level.
// With the sling taken and the stone not, a call takes the stone and the next one merges them. It
// returns false when nothing is left to start or the level went away during a wait.
engine::Task<bool> Level4::Help(engine::Ref<Level4> self) {
    if (!self->isSlingTaken_) {
        Show(self->fingerSling, false);
        AudioManager::PlaySnap();
        self->sling->gameObject()->SetActive(false);
        ToBar(self->slingDraggable);
        // Opening may be waiting on this flag; raising it lets the tutorial move on as if the
        // player had pressed.
        self->isSlingTaken_ = true;
        co_return true;
    }
    if (!self->isStoneTaken_) {
        Show(self->fingerStone, false);
        AudioManager::PlaySnap();
        self->stone->gameObject()->SetActive(false);
        ToBar(self->stoneDraggable);
        self->isStoneTaken_ = true;
        co_return true;
    }
    if (!self->isSlingMerged_) {
        // Calls the merge directly, with no need for the items to touch.
        self->Merge();
        co_return true;
    }
    if (!self->isSlingShot_) {
        co_await ShootLamp(self);
        co_return true;
    }
    if (!self->isScissorsTaken_) {
        // If the player has already panned, the scissors are taken straight away.
        if (!self->isOnRight_) co_await Pan(self, true);
        if (!self) co_return false;
        Show(self->fingerScissors, false);
        AudioManager::PlaySnap();
        self->scissors->gameObject()->SetActive(false);
        ToBar(self->scissorsDraggable);
        self->isScissorsTaken_ = true;
        co_return true;
    }
    // A cut already under way (the player's or an earlier help's) ends the level by itself.
    if (!self->isScissorsUsed_ && !self->isCableCut_) {
        // Set before the first await, so neither a contact in OnCut nor another help call can
        // start a second cut.
        self->isCableCut_ = true;
        Show(self->fingerScissorsCut, false);
        FromBar(self->scissorsDraggable);
        ExtensionMethods::ReplaceWith(self->cable1, self->cable2);
        Sfx(self->makas);
        Hide(self->text4);
        co_await self->text5->Play();
        if (!self) co_return false;
        co_await CutAftermath(self);
        co_return true;
    }
    co_return false;
}

}  // namespace game
