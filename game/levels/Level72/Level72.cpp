/*
 * Runs a level in which the picture in Loki's thought bubble decides what his spell does. The
 * press on his head shows the bubble, the axe drag swaps the frog inside it, and the wand drag
 * starts the spell, which reads the bubble a second later. No flag records the progress: which
 * objects are shown is the state the handlers share. The help takes the same steps itself, without
 * the drag handlers.
 */
#include "game/levels/Level72/Level72.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Bob.h"
#include "game/levels/frame/Distance.h"

namespace game {
namespace {

using levels::ObjectOf;
using levels::Sfx;

constexpr float kWalkSeconds = 1;
constexpr int kHelpPauseMs = 1000;

void Bob(const engine::Ref<engine::GameObject>& go) {
    if (go) levels::Bob(go->transform());
}

}  // namespace

void Level72::Describe(engine::TypeBuilder<Level72>& t) {
    t.Base<LevelBase>()
        .Field("dugmeyeBasma", &Level72::dugmeyeBasma)
        .Field("belirme", &Level72::belirme)
        .Field("horlama", &Level72::horlama)
        .Field("yes", &Level72::yes)
        .Field("thought", &Level72::thought)
        .Field("wand", &Level72::wand)
        .Field("lokiWand", &Level72::lokiWand)
        .Field("lokiHand", &Level72::lokiHand)
        .Field("horse", &Level72::horse)
        .Field("frog", &Level72::frog)
        .Field("axe", &Level72::axe)
        .Field("thoughtFrog", &Level72::thoughtFrog)
        .Field("thor", &Level72::thor)
        .Method("LokiHeadPressed", &Level72::LokiHeadPressed)
        .Method("WandDrag", &Level72::WandDrag)
        .Method("AxeDrag", &Level72::AxeDrag);
}
ENGINE_REGISTER_COMPONENT(Level72);

void Level72::Start() { engine::Forget(Snore(this), "Level72 snoring"); }

// Plays the clips one after another by waiting out the clip's length in milliseconds: 1.5 seconds
// gives 1500. The level can be gone after a wait, so self is tested before it is used again.
engine::Task<> Level72::Snore(engine::Ref<Level72> self) {
    for (int i = 0; i < Snores; ++i) {
        Sfx(self->horlama);
        co_await engine::Delay(static_cast<int>(self->horlama.length() * 1000));
        if (!self) co_return;
    }
}

void Level72::LokiHeadPressed() {
    levels::Show(thought, true);
    Sfx(belirme);
    Bob(thought);
}

// Counts whether or not the bubble shows.
void Level72::AxeDrag() {
    if (!axe || !levels::Near(axe, thoughtFrog, TouchDistance)) return;
    levels::StopDragHere(axe.get());
    CoverFrogWithAxe();
}

// Shared by the drag and the help. The swap is also what CastSpell looks at: with the frog no
// longer shown, the spell ends in Thor.
void Level72::CoverFrogWithAxe() {
    ExtensionMethods::ReplaceWith(ObjectOf(thoughtFrog), ObjectOf(axe));
    if (axe && thoughtFrog) axe->transform()->setPosition(thoughtFrog->position());
    AudioManager::PlaySnap();
}

// Loki takes the wand only while his thought shows.
void Level72::WandDrag() {
    if (!levels::Shown(thought) || !levels::Near(wand, lokiHand, TouchDistance)) return;
    HandOverWand();
    engine::Ref<Level72> self(this);
    // The bubble is read when the spell is cast, not now, so an axe placed within this second
    // still counts.
    ExtensionMethods::WaitAndDo(self, 1, [self] {
        if (self) self->CastSpell();
    });
}

void Level72::HandOverWand() {
    ExtensionMethods::ReplaceWith(ObjectOf(wand), ObjectOf(lokiWand));
    Sfx(dugmeyeBasma);
}

// The horse becomes what the bubble shows.
void Level72::CastSpell() {
    if (levels::Shown(thoughtFrog)) {
        ExtensionMethods::ReplaceWith(horse, frog);
        Lose(1, nullptr);
        return;
    }
    HorseBecomesThor();
}

void Level72::HorseBecomesThor() {
    ExtensionMethods::ReplaceWith(horse, thor);
    Bob(thor);
    Sfx(belirme);
    ExtensionMethods::Play(yes, 0.5f);
    Win(1.5f, nullptr);
}

engine::Task<bool> Level72::GetHelp() { return Help(this); }

// One step a second: bubble at 0, axe moves at 1, covers the frog at 2, wand moves at 3, is handed
// over at 4, Thor at 5. The pause equals the walk time, so a swap comes as its move ends.
// HorseBecomesThor is called directly, so the outcome does not depend on the bubble.
engine::Task<bool> Level72::Help(engine::Ref<Level72> self) {
    self->LokiHeadPressed();
    co_await engine::Delay(kHelpPauseMs);
    if (!self) co_return false;
    if (self->axe && self->thoughtFrog) engine::DOMove(self->axe->transform(), self->thoughtFrog->position(), kWalkSeconds);
    co_await engine::Delay(kHelpPauseMs);
    if (!self) co_return false;
    self->CoverFrogWithAxe();
    co_await engine::Delay(kHelpPauseMs);
    if (!self) co_return false;
    if (self->wand && self->lokiHand) engine::DOMove(self->wand->transform(), self->lokiHand->position(), kWalkSeconds);
    co_await engine::Delay(kHelpPauseMs);
    if (!self) co_return false;
    self->HandOverWand();
    co_await engine::Delay(kHelpPauseMs);
    if (!self) co_return false;
    self->HorseBecomesThor();
    co_return true;
}

}  // namespace game
