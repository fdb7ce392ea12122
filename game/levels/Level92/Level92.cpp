/*
 * Runs a dressing puzzle in which each drag handler tests its item's distance to a target, swaps
 * the item for the finished piece and sets a flag. Three of the flags feed Check, which ends the
 * level, while the order between pieces is kept by what is visible: the shirt needs its gem and
 * the scissors need the mask. The help walks through the same swaps with tweens, reads the flags
 * to skip finished steps and calls Win itself.
 */
#include "game/levels/Level92/Level92.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Distance.h"

namespace game {
namespace {

constexpr float kNear = 100;

engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<engine::Transform>& t) {
    return engine::Ref<engine::GameObject>(t->gameObject());
}

}  // namespace

// The handlers are registered by name beside the fields so that the scene can bind them to the
// drag components; Start adds only the drawer's listener.
void Level92::Describe(engine::TypeBuilder<Level92>& t) {
    t.Base<LevelBase>()
        .Field("curtainSound", &Level92::curtainSound)
        .Field("pickup", &Level92::pickup)
        .Field("openDrawer", &Level92::openDrawer)
        .Field("makasSound", &Level92::makasSound)
        .Field("oldmanLaugh", &Level92::oldmanLaugh)
        .Field("powerMan", &Level92::powerMan)
        .Field("father", &Level92::father)
        .Field("curtain", &Level92::curtain)
        .Field("powermanCape", &Level92::powermanCape)
        .Field("head", &Level92::head)
        .Field("powermanHead", &Level92::powermanHead)
        .Field("hat", &Level92::hat)
        .Field("gemPaper", &Level92::gemPaper)
        .Field("tshirt", &Level92::tshirt)
        .Field("tshirtGem", &Level92::tshirtGem)
        .Field("powermanBody", &Level92::powermanBody)
        .Field("drawer", &Level92::drawer)
        .Field("drawerOpen", &Level92::drawerOpen)
        .Field("scissors", &Level92::scissors)
        .Field("powermanEyes", &Level92::powermanEyes)
        .Method("CurtainDrag", &Level92::CurtainDrag)
        .Method("HatDrag", &Level92::HatDrag)
        .Method("GemPaperDrag", &Level92::GemPaperDrag)
        .Method("TshirtDrag", &Level92::TshirtDrag)
        .Method("ScissorsDrag", &Level92::ScissorsDrag);
}
ENGINE_REGISTER_COMPONENT(Level92);

void Level92::Start() {
    engine::Ref<Level92> self(this);
    drawer->onPress.AddListener([self] {
        if (!self) return;
        levels::Show(self->drawerOpen, true);
        levels::Sfx(self->openDrawer);
    });
}

// Every fitting piece of clothing calls this, and the visibility test lets only the first one swap
// the figures, whichever piece that is.
void Level92::FatherInPlaceOfPowerMan() {
    if (levels::Shown(powerMan)) ExtensionMethods::ReplaceWith(powerMan, ObjectOf(father));
}

// The flag is shared by the drag handler and the help, so a curtain the player has already moved
// stays silent when the help moves it.
void Level92::PlayCurtainSoundOnce() {
    if (curtainSoundPlayed_) return;
    levels::Sfx(curtainSound);
    curtainSoundPlayed_ = true;
}

void Level92::PlayPickupOnce() {
    if (pickupPlayed_) return;
    levels::Sfx(pickup);
    pickupPlayed_ = true;
}

void Level92::CurtainDrag() {
    if (!capeDone_ && levels::Closer(*curtain, *father, kNear)) {
        // Set before the swap, so later drag calls skip this block and only reach the sound below,
        // which also plays for a drag that ends far from the father.
        capeDone_ = true;
        ExtensionMethods::ReplaceWith(ObjectOf(curtain), powermanCape);
        FatherInPlaceOfPowerMan();
        AudioManager::PlaySnap();
        Check();
    }
    PlayCurtainSoundOnce();
}

// Does not call Check, because hatDone_ is no part of the win condition; the mask is needed
// indirectly, as eyesDone_ can only be set while powermanHead is shown.
void Level92::HatDrag() {
    if (hatDone_ || !levels::Closer(*hat, *powermanHead->transform(), kNear)) return;
    hatDone_ = true;
    // The hat is hidden on its own, since the swap below exchanges the head and not the dragged
    // item.
    hat->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(head, powermanHead);
    FatherInPlaceOfPowerMan();
    AudioManager::PlaySnap();
}

// Keeps no flag: the visible tshirtGem is the record that TshirtDrag looks at.
void Level92::GemPaperDrag() {
    if (!levels::Closer(*gemPaper, *tshirt, kNear)) return;
    ExtensionMethods::ReplaceWith(ObjectOf(gemPaper), tshirtGem);
    AudioManager::PlaySnap();
}

void Level92::TshirtDrag() {
    // A shirt without its gem may be dragged onto the father, but then only the pickup sound
    // plays.
    if (!tshirtDone_ && levels::Shown(tshirtGem) && levels::Closer(*tshirt, *father, kNear)) {
        tshirtDone_ = true;
        ExtensionMethods::ReplaceWith(ObjectOf(tshirt), powermanBody);
        FatherInPlaceOfPowerMan();
        AudioManager::PlaySnap();
        Check();
    }
    PlayPickupOnce();
}

// Eye holes need the mask: the scissors do nothing before the hat is on.
void Level92::ScissorsDrag() {
    if (eyesDone_ || !levels::Shown(powermanHead)) return;
    if (!levels::Closer(*scissors, *powermanHead->transform(), kNear)) return;
    eyesDone_ = true;
    ExtensionMethods::ReplaceWith(ObjectOf(scissors), powermanEyes);
    levels::Sfx(makasSound);
    Check();
}

// Called after each of the three flags is set, so the last piece wins whatever the order: cape and
// eye holes first, for instance, leave the win to the shirt.
void Level92::Check() {
    if (!(capeDone_ && tshirtDone_ && eyesDone_)) return;
    levels::Sfx(oldmanLaugh);
    Win(1, nullptr);
}

// The tween is started and not awaited itself; the delay of 1000 ms matches its 1 s, so the caller
// goes on when the item has arrived.
engine::Task<> Level92::MoveOnto(engine::Ref<engine::Transform> item, engine::Vector3 target) {
    engine::DOMove(item, target, 1);
    co_await engine::Delay(1000);
}

engine::Task<bool> Level92::GetHelp() { return Help(this); }

// Plays what is missing without the drag handlers' flags; the win comes at the end.
engine::Task<bool> Level92::Help(engine::Ref<Level92> self) {
    if (!self->capeDone_) {
        engine::DOMove(self->curtain, self->father->position(), 1);
        self->PlayCurtainSoundOnce();
        co_await engine::Delay(1000);
        ExtensionMethods::ReplaceWith(ObjectOf(self->curtain), self->powermanCape);
        self->FatherInPlaceOfPowerMan();
        AudioManager::PlaySnap();
    }
    if (!self->hatDone_) {
        co_await engine::Delay(200);
        self->hat->SetAsLastSibling();
        co_await MoveOnto(self->hat, self->powermanHead->transform()->position());
        self->hat->gameObject()->SetActive(false);
        ExtensionMethods::ReplaceWith(self->head, self->powermanHead);
        AudioManager::PlaySnap();
    }
    if (!self->tshirtDone_) {
        co_await engine::Delay(200);
        self->gemPaper->SetAsLastSibling();
        co_await MoveOnto(self->gemPaper, self->tshirt->position());
        ExtensionMethods::ReplaceWith(ObjectOf(self->gemPaper), self->tshirtGem);
        co_await engine::Delay(200);
        self->tshirt->SetAsLastSibling();
        // Started here and not through MoveOnto, because the pickup sound has to begin with the
        // move, and awaiting MoveOnto would hold it back until the end.
        engine::DOMove(self->tshirt, self->father->position(), 1);
        self->PlayPickupOnce();
        co_await engine::Delay(1000);
        ExtensionMethods::ReplaceWith(ObjectOf(self->tshirt), self->powermanBody);
    }
    // Tests the open drawer itself, as the tap listener keeps no flag for it.
    if (!levels::Shown(self->drawerOpen)) {
        co_await engine::Delay(200);
        levels::Show(self->drawerOpen, true);
        levels::Sfx(self->openDrawer);
    }
    // The mask is on by now, either from the player or from the hat step above, so the eye holes
    // have something to go on.
    if (!self->eyesDone_) {
        co_await engine::Delay(200);
        self->scissors->SetAsLastSibling();
        co_await MoveOnto(self->scissors, self->powermanHead->transform()->position());
        ExtensionMethods::ReplaceWith(ObjectOf(self->scissors), self->powermanEyes);
        levels::Sfx(self->makasSound);
    }
    ExtensionMethods::Play(self->oldmanLaugh, 0.3f);
    // Check would not do here: steps played by the help leave their flags false, so its condition
    // would fail.
    self->Win(1, nullptr);
    co_return true;
}

}  // namespace game
