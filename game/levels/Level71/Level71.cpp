/*
 * Seats a wand on a charger, lights its gems after a wait, and lets the charged wand turn a frog
 * into a horse, which wins the level. The drag handlers only test distances and stop the drag;
 * Seat, LightGems and TurnFrogIntoHorse make the changes. Help calls the same three in the same
 * order, with its own moves and pauses in place of the drags.
 */
#include "game/levels/Level71/Level71.h"

#include <cmath>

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

// Help starts its moves without awaiting them and then waits a fixed 1000 ms, so this and those
// waits must be changed together.
constexpr float kMoveSeconds = 1;

}  // namespace

void Level71::Describe(engine::TypeBuilder<Level71>& t) {
    t.Base<LevelBase>()
        .Field("dugmeyeBasma", &Level71::dugmeyeBasma)
        .Field("belirme", &Level71::belirme)
        .Field("handles", &Level71::handles)
        .Field("lokiWand", &Level71::lokiWand)
        .Field("charger", &Level71::charger)
        .Field("lokiWandCharger", &Level71::lokiWandCharger)
        .Field("lokiWandGems", &Level71::lokiWandGems)
        .Field("frog", &Level71::frog)
        .Field("horse", &Level71::horse)
        .Method("HandlePressed", &Level71::HandlePressed)
        .Method("WandDrag", &Level71::WandDrag)
        .Method("WandChargerDrag", &Level71::WandChargerDrag);
}
ENGINE_REGISTER_COMPONENT(Level71);

// Flips the handle between 50 and 310 degrees; nothing reads it.
void Level71::HandlePressed(int index) {
    if (index < 0 || index >= static_cast<int>(handles.size()) || !handles[index]) return;
    engine::Transform* handle = handles[index].get();
    float z = std::fmod(handle->eulerAngles().z, 360.0f);
    // fmod keeps the sign of its input, so a negative angle is brought into 0 to 360 first: -50
    // becomes 310 and flips to 50.
    if (z < 0) z += 360;
    handle->setRotation(engine::Quaternion::Euler(0, 0, z < 100 ? 310.0f : 50.0f));
}

// The charger's wand replaces the dragged one at once, but its dragging is enabled only after
// ChargeSeconds, together with the lit gems, so it cannot be carried off uncharged.
void Level71::WandDrag() {
    if (!levels::Near(lokiWand, charger, TouchDistance)) return;
    levels::StopDragHere(lokiWand.tryGet());
    Seat();
    engine::Ref<Level71> self(this);
    ExtensionMethods::WaitAndDo(self, ChargeSeconds, [self] {
        if (!self) return;
        self->LightGems();
        if (self->lokiWandCharger) self->lokiWandCharger->setEnabled(true);
    });
}

void Level71::Seat() {
    ExtensionMethods::ReplaceWith(ObjectOf(lokiWand), ObjectOf(lokiWandCharger));
    AudioManager::PlaySnap();
}

void Level71::LightGems() {
    // The list is used as a pair: the second entry is the lit one, whose distance to the frog
    // WandChargerDrag measures.
    levels::SwapPair(lokiWandGems);
    Sfx(dugmeyeBasma);
}

// Only the lit gems count, not the wand's body.
void Level71::WandChargerDrag() {
    // The size is tested first because entry 1 is read right after it.
    if (lokiWandGems.size() < 2 || !levels::Near(lokiWandGems[1], frog, TouchDistance)) return;
    levels::StopDragHere(lokiWandCharger.tryGet());
    TurnFrogIntoHorse();
}

// Shared by the drag and Help. The wand goes back to its place first, and the horse starts bobbing
// only after it has replaced the frog.
void Level71::TurnFrogIntoHorse() {
    if (lokiWandCharger) lokiWandCharger->ResetPosition();
    ExtensionMethods::ReplaceWith(ObjectOf(frog), horse);
    Sfx(belirme);
    if (horse) levels::Bob(horse->transform());
    Win(1, nullptr);
}

engine::Task<bool> Level71::GetHelp() { return Help(this); }

// Plays the moves without touching the drag components.
engine::Task<bool> Level71::Help(engine::Ref<Level71> self) {
    if (self->lokiWand && self->charger) engine::DOMove(self->lokiWand->transform(), self->charger->position(), kMoveSeconds);
    co_await engine::Delay(1000);
    if (!self) co_return false;
    self->Seat();
    // Takes the place of the charging time that WandDrag would wait for. With the other three
    // pauses, the frog changes 5 seconds after the help starts.
    co_await engine::Delay(2000);
    if (!self) co_return false;
    self->LightGems();
    co_await engine::Delay(1000);
    if (!self) co_return false;
    if (self->lokiWandCharger && self->frog)
        engine::DOMove(self->lokiWandCharger->transform(), self->frog->position(), kMoveSeconds);
    co_await engine::Delay(1000);
    if (!self) co_return false;
    self->TurnFrogIntoHorse();
    co_return true;
}

}  // namespace game
