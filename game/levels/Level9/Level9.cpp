/*
 * Runs three separate repairs, each a tap that puts a thing in the inventory bar and a drag onto
 * its target, and wins on the third. Opening plays the texts first and only then subscribes the
 * listeners, so taps and drops have no effect before that. Trigger events lead to Pour, FitFan or
 * ApplyGlue, which set their used flag before any wait and end by counting the fix. The help goes
 * through the same methods, so flags and count agree whichever way a repair is made.
 */
#include "game/levels/Level9/Level9.h"

#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Speech.h"

namespace game {
namespace {

using Anim = LioraAnim::Anim;

using levels::Show;
using levels::ObjectOf;
using levels::DragOf;
using levels::FromBar;
using levels::Hide;

// An unset source is skipped, so a repair runs on without its sound.
void PlaySource(const engine::Ref<engine::AudioSource>& source, bool on) {
    if (!source) return;
    if (on)
        source->Play();
    else
        source->Stop();
}

// The character holds while the item is dragged and stands again when it is let go.
void HoldWhileDragged(const engine::Ref<TriggerEmitter>& item) {
    auto drag = DragOf(item);
    if (!drag) return;
    drag->DragStartedEvent.AddListener([] { LioraAnim::PlayAnim_(Anim::hamle); });
    drag->DragEndedEvent.AddListener([] { LioraAnim::PlayAnim_(Anim::idle); });
}

}  // namespace

void Level9::Describe(engine::TypeBuilder<Level9>& t) {
    t.Base<LevelBase>()
        .Field("belirmeAudio", &Level9::belirmeAudio)
        .Field("glueAudio", &Level9::glueAudio)
        .Field("textMain", &Level9::textMain)
        .Field("text1", &Level9::text1)
        .Field("fuel", &Level9::fuel)
        .Field("glue", &Level9::glue)
        .Field("fan", &Level9::fan)
        .Field("fuelDraggable", &Level9::fuelDraggable)
        .Field("glueDraggable", &Level9::glueDraggable)
        .Field("fanDraggable", &Level9::fanDraggable)
        .Field("fixes", &Level9::fixes)
        .Field("fuel2", &Level9::fuel2)
        .Field("face1", &Level9::face1)
        .Field("face2", &Level9::face2)
        .Field("fuelHole1", &Level9::fuelHole1)
        .Field("fuelHole2", &Level9::fuelHole2)
        .Field("glue2", &Level9::glue2)
        .Field("fanSnapped", &Level9::fanSnapped)
        .Field("glueTrig", &Level9::glueTrig);
}
ENGINE_REGISTER_COMPONENT(Level9);

void Level9::Start() { engine::Forget(Opening(this), "Level9 opening"); }

engine::Task<> Level9::Opening(engine::Ref<Level9> self) {
    co_await self->textMain->Play();
    co_await engine::Delay(2000);
    // The level can go away during a wait, so self is tested again before its members are touched.
    if (!self) co_return;
    co_await levels::Say(self->text1);
    if (!self) co_return;
    // From here on a press hides text1 in Update; a press during the opening leaves the text
    // alone.
    self->isPlayed_ = true;
    self->Subscribe();
}

void Level9::Subscribe() {
    engine::Ref<Level9> self(this);
    fuel->onPress.AddListener([self] {
        if (self) self->Take(self->fuel, self->fuelDraggable, &Level9::isFuelTaken_);
    });
    glue->onPress.AddListener([self] {
        if (self) self->Take(self->glue, self->glueDraggable, &Level9::isGlueTaken_);
    });
    fan->onPress.AddListener([self] {
        if (self) self->Take(self->fan, self->fanDraggable, &Level9::isFanTaken_);
    });
    HoldWhileDragged(fuelDraggable);
    HoldWhileDragged(glueDraggable);
    if (auto drag = DragOf(fanDraggable)) ExtensionMethods::PlayActionWhileHolding(drag);
    fuelDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnFuelTrigger(other);
    });
    fanDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnFanTrigger(other);
    });
    glueDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnGlueTrigger(other);
    });
}

void Level9::Update() {
    if (isPlayed_ && engine::Input::GetMouseButtonDown(0)) Hide(text1);
}

// Shared by the three buttons and the help; the member pointer says which taken flag to test and
// set. A second call for the same thing returns at once, so its item is enabled in the bar a
// single time.
void Level9::Take(const engine::Ref<ButtonExtended>& button, const engine::Ref<TriggerEmitter>& item,
                  bool Level9::*taken) {
    if (this->*taken) return;
    this->*taken = true;
    LioraAnim::Action();
    AudioManager::PlaySnap();
    Show(engine::Ref<engine::GameObject>(button->gameObject()), false);
    if (Inventory::cur) Inventory::cur->EnableItem(ObjectOf(item));
}

void Level9::OnFuelTrigger(engine::Collider2D* other) {
    // The fuel hole is recognised by its object's name, while the fan and glue targets are
    // compared as objects. Renaming that object in the scene would stop the fuel from being
    // accepted.
    if (!other || other->gameObject()->name() != "fuelTrig" || isFuelUsed_) return;
    engine::Forget(Pour(this), "Level9 fuel");
}

engine::Task<> Level9::Pour(engine::Ref<Level9> self) {
    // Set before the pulse is awaited: the can entering the hole again meanwhile starts no second
    // pour, and the fix counts once.
    self->isFuelUsed_ = true;
    FromBar(self->fuelDraggable);
    Show(self->fuel2, true);
    PlaySource(self->belirmeAudio, true);
    engine::Transform* can = self->fuel2->transform();
    // Six yoyo loops of 0.4 s take 2.4 s, three pulses to 0.8 and back, so the child ends at the
    // scale it began with. A can without children skips the wait and the hole is swapped at once.
    if (can->childCount() > 0) {
        co_await engine::DOScale(can->GetChild(0), 0.8f, 0.4f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(6, engine::LoopType::Yoyo);
        if (!self) co_return;
    }
    PlaySource(self->belirmeAudio, false);
    Show(self->fuel2, false);
    LioraAnim::Idle();
    ExtensionMethods::ReplaceWith(self->fuelHole1, self->fuelHole2);
    self->CountFix();
}

void Level9::OnFanTrigger(engine::Collider2D* other) {
    if (!other || !fanSnapped || other->gameObject() != fanSnapped->gameObject() || isFanUsed_) return;
    FitFan();
}

void Level9::FitFan() {
    AudioManager::PlaySnap();
    isFanUsed_ = true;
    FromBar(fanDraggable);
    // The help gets here without the trigger's test, so fanSnapped may be unset; the fix is
    // counted all the same.
    if (fanSnapped) fanSnapped->setEnabled(true);
    CountFix();
}

void Level9::OnGlueTrigger(engine::Collider2D* other) {
    if (!other || other->gameObject() != glueTrig.tryGet() || isGlueUsed_) return;
    engine::Forget(ApplyGlue(this), "Level9 glue");
}

engine::Task<> Level9::ApplyGlue(engine::Ref<Level9> self) {
    self->isGlueUsed_ = true;
    self->isGlueUsing_ = true;
    PlaySource(self->glueAudio, true);
    // The trigger fires in mid-drag, with the pointer still down, so the drag is ended by hand
    // before the item under it is hidden.
    if (auto drag = DragOf(self->glueDraggable); drag && drag->dragging) drag->OnPointerUp();
    Show(ObjectOf(self->glueDraggable), false);
    Show(self->glue2, true);
    co_await engine::Delay(2000);
    if (!self) co_return;
    LioraAnim::Idle();
    PlaySource(self->glueAudio, false);
    Show(self->glue2, false);
    FromBar(self->glueDraggable);
    for (const auto& patch : self->fixes) Show(patch, true);
    self->CountFix();
    self->isGlueUsing_ = false;
}

void Level9::CountFix() {
    // The first two fixes return here at 1 and 2; the third swaps the face and wins. Testing for
    // equality means a count past 3 could not win again.
    if (++count_ != kFixesToWin) return;
    ExtensionMethods::ReplaceWith(face1, face2);
    Win(nullptr);
}

engine::Task<bool> Level9::GetHelp() { return Help(this); }

// Does the first step still open: take the glue, the fuel, the fan, then use the fan, the fuel,
// the glue. An untouched level needs six calls, and steps the player has done are passed over. The
// pour and the gluing are awaited, so those calls answer after the fix is counted.
engine::Task<bool> Level9::Help(engine::Ref<Level9> self) {
    if (!self->isGlueTaken_) {
        self->Take(self->glue, self->glueDraggable, &Level9::isGlueTaken_);
        co_return true;
    }
    if (!self->isFuelTaken_) {
        self->Take(self->fuel, self->fuelDraggable, &Level9::isFuelTaken_);
        co_return true;
    }
    if (!self->isFanTaken_) {
        self->Take(self->fan, self->fanDraggable, &Level9::isFanTaken_);
        co_return true;
    }
    if (!self->isFanUsed_) {
        LioraAnim::Action();
        self->FitFan();
        co_return true;
    }
    if (!self->isFuelUsed_) {
        // No drag takes place here to set the holding pose, so the help sets it; Pour returns the
        // character to idle.
        LioraAnim::PlayAnim_(Anim::hamle);
        co_await Pour(self);
        co_return true;
    }
    // A gluing under way or done, like a pour under way, ends the level by itself.
    if (!self->isGlueUsed_) {
        LioraAnim::PlayAnim_(Anim::hamle);
        co_await ApplyGlue(self);
        co_return true;
    }
    co_return false;
}

}  // namespace game
