/*
 * Measures how long a button is held and settles the level on release. Press notes the start time,
 * FixedUpdate turns the lasso by an angle that grows with the hold, and Release compares the held
 * time with the limit to choose between Catch and Miss. The over flag makes that choice final, for
 * the player and the help alike.
 */
#include "game/levels/Level188/Level188.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr int kHelpHoldMs = 6000, kHelpEndMs = 1500;

// An index past the end gives an empty reference instead of reading outside the list.
engine::Ref<engine::GameObject> At(const std::vector<engine::Ref<engine::GameObject>>& list, size_t i) {
    return i < list.size() ? list[i] : engine::Ref<engine::GameObject>();
}

}  // namespace

void Level188::Describe(engine::TypeBuilder<Level188>& t) {
    t.Base<LevelBase>()
        .Field("ipAtma", &Level188::ipAtma)
        .Field("dorvinVampire", &Level188::dorvinVampire)
        .Field("dovir", &Level188::dovir)
        .Field("ropes", &Level188::ropes)
        .Field("ropeSpeed", &Level188::ropeSpeed)
        .Field("dovirArm", &Level188::dovirArm)
        .Field("ropePiece", &Level188::ropePiece)
        .Field("dorvinFlying", &Level188::dorvinFlying)
        .Field("dorvinFaces", &Level188::dorvinFaces);
}
ENGINE_REGISTER_COMPONENT(Level188);

void Level188::Start() {
    engine::Ref<Level188> self(this);
    dovir->onPress.AddListener([self] {
        if (self) self->Press();
    });
    dovir->onRelease.AddListener([self] {
        if (self) self->Release();
    });
}

void Level188::Press() {
    if (over) return;
    pressing_ = true;
    startTime_ = engine::Time::timeAsDouble();
    if (ipAtma) ipAtma->Play();
}

// The turn per step grows with the hold until the speed marks show, then keeps its last value.
void Level188::FixedUpdate() {
    if (!pressing_) return;
    if (!levels::Shown(ropeSpeed)) {
        const double held = engine::Time::timeAsDouble() - startTime_;
        // After 2 s held the lasso turns 20 degrees per physics step. The angle freezes at the
        // first step past 5 s, so at slightly over 50.
        angle_ = static_cast<float>(kSpinPerSecond * held);
        if (held > kCatchSeconds) levels::Show(ropeSpeed, true);
    }
    if (auto lasso = At(ropes, 0)) lasso->transform()->Rotate({0, angle_, 0});
}

// The lasso is thrown once: a second hold after a catch would throw a short rope, whose quicker
// loss would overtake the catch's win.
void Level188::Release() {
    if (over || !pressing_) return;
    over = true;
    pressing_ = false;
    if (ipAtma) ipAtma->Stop();
    // The time is measured afresh here rather than read off the speed marks, which change only on
    // a physics step. Exactly 5 s is still a miss.
    const double held = engine::Time::timeAsDouble() - startTime_;
    if (held > kCatchSeconds) {
        Catch();
        Win(1.5f, nullptr);
        AudioManager::PlaySnap();
        levels::Sfx(dorvinVampire);
    } else {
        Miss();
    }
}

void Level188::Catch() {
    ExtensionMethods::ReplaceWith(At(ropes, 0), At(ropes, 2));
    levels::Show(dovirArm, false);
    levels::Show(ropePiece, true);
    // The looping flight would go on moving him after the catch, so its animation component is
    // removed.
    if (dorvinFlying)
        if (auto* flight = dorvinFlying->GetComponent<engine::TweenAnimation>()) engine::Destroy(flight);
    levels::SwapPair(dorvinFaces);
}

void Level188::Miss() {
    ExtensionMethods::ReplaceWith(At(ropes, 0), At(ropes, 1));
    levels::Show(dovirArm, false);
    Lose(1, nullptr);
}

engine::Task<bool> Level188::GetHelp() { return Help(this); }

// A hold started as a press would, timed on real time, then the catch; the hold stays on.
engine::Task<bool> Level188::Help(engine::Ref<Level188> self) {
    if (self->over) co_return true;
    self->Press();
    co_await engine::Delay(kHelpHoldMs);
    if (!self || self->over) co_return true;
    // With over set, a later release is ignored. That leaves pressing_ true, and FixedUpdate keeps
    // turning the lasso object.
    self->over = true;
    if (self->ipAtma) self->ipAtma->Stop();
    self->Catch();
    AudioManager::PlaySnap();
    levels::Sfx(self->dorvinVampire);
    self->Win(1.5f, nullptr);
    co_await engine::Delay(kHelpEndMs);
    co_return true;
}

}  // namespace game
