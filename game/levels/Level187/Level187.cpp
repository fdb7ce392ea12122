/*
 * Tracks two lid places by a flag each and lets the tie decide the level. A lid entering a free
 * place sets that place's flag, and a press on the tie then leads to Undo and the win if both
 * flags are set, otherwise to the loss. The help glides the lids over one after the other and
 * calls Undo itself, without going through the tie.
 */
#include "game/levels/Level187/Level187.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kVampireDelay = 0.2f;

}  // namespace

void Level187::Describe(engine::TypeBuilder<Level187>& t) {
    t.Base<LevelBase>()
        .Field("horlama", &Level187::horlama)
        .Field("pickup", &Level187::pickup)
        .Field("belt", &Level187::belt)
        .Field("dorvinVampire", &Level187::dorvinVampire)
        .Field("vuraScream", &Level187::vuraScream)
        .Field("tie", &Level187::tie)
        .Field("tieOpen", &Level187::tieOpen)
        .Field("lid1DI", &Level187::lid1DI)
        .Field("lid2DI", &Level187::lid2DI)
        .Field("lid1", &Level187::lid1)
        .Field("lid2", &Level187::lid2)
        .Field("dorvins", &Level187::dorvins)
        .Field("dovirs", &Level187::dovirs)
        .Field("vuraFaces", &Level187::vuraFaces);
}
ENGINE_REGISTER_COMPONENT(Level187);

void Level187::Start() {
    // The sound plays twice in a row: once now and once more after a delay of its own length.
    levels::Sfx(horlama);
    ExtensionMethods::Play(horlama, horlama.length());
    engine::Ref<Level187> self(this);
    tie->onPress.AddListener([self] {
        if (self) self->PressTie();
    });
    // Pointers to the two members let one loop serve both without copying the references.
    for (auto* lid : {&lid1DI, &lid2DI})
        (*lid)->DragStartedEvent.AddListener([self] {
            if (self) levels::Sfx(self->pickup);
        });
    lid1->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Place(self->lid1.get(), self->lid1Done_, other);
    });
    lid2->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Place(self->lid2.get(), self->lid2Done_, other);
    });
}

// Any lid fits either place, once.
void Level187::Place(TriggerEmitter* place, bool& done, engine::Collider2D* other) {
    if (done || !levels::NameContains(other, "lid")) return;
    done = true;
    other->gameObject()->SetActive(false);
    if (auto* picture = place->gameObject()->GetComponent<engine::Image>()) picture->setColor(engine::Color::white());
    AudioManager::PlaySnap();
}

// One missing lid is enough to lose; the order in which the lids were placed does not matter.
void Level187::PressTie() {
    if (lid1Done_ && lid2Done_) {
        Undo();
        return;
    }
    engine::DOShakePosition(tie->transform(), 0.5f, 10, 10, 90, false, true);
    levels::SwapPair(dovirs);
    levels::Sfx(belt);
    Lose(1, nullptr);
}

// Both delays count from the tap, so Vura's scream starts as Dorvin's sound ends.
void Level187::Undo() {
    ExtensionMethods::ReplaceWith(levels::ObjectOf(tie), tieOpen);
    levels::SwapPair(dorvins);
    levels::SwapPair(vuraFaces);
    Win(1.5f, nullptr);
    levels::Sfx(belt);
    ExtensionMethods::Play(dorvinVampire, kVampireDelay);
    // With a vampire sound of 2 s, it starts at 0.2 s and the scream at 2.2 s.
    ExtensionMethods::Play(vuraScream, dorvinVampire.length() + kVampireDelay);
}

engine::Task<bool> Level187::GetHelp() { return Help(this); }

// The steps run on fixed delays rather than on the flags: each lid gets 1 s for its move, and Undo
// follows 2.8 s after the start. The level may be gone after each wait, hence the repeated check.
engine::Task<bool> Level187::Help(engine::Ref<Level187> self) {
    // Last among its siblings, the lid is drawn over them while it moves.
    self->lid1DI->transform()->SetAsLastSibling();
    engine::DOMove(self->lid1DI->transform(), self->lid1->transform()->position(), 1);
    levels::Sfx(self->pickup);
    co_await engine::Delay(1000);
    if (!self) co_return true;
    AudioManager::PlaySnap();
    co_await engine::Delay(300);
    if (!self) co_return true;
    self->lid2DI->transform()->SetAsLastSibling();
    engine::DOMove(self->lid2DI->transform(), self->lid2->transform()->position(), 1);
    levels::Sfx(self->pickup);
    co_await engine::Delay(1000);
    if (!self) co_return true;
    AudioManager::PlaySnap();
    co_await engine::Delay(500);
    if (!self) co_return true;
    self->Undo();
    co_await engine::Delay(1500);
    co_return true;
}

}  // namespace game
