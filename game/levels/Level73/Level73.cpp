/*
 * Grows a beam by a fixed amount per physics step and ends the level at the first asteroid it
 * meets or at full length. Start hooks the button that starts the beam; dragging the black hole
 * hides asteroids, and a hidden asteroid no longer stops the beam. start_ lets the growth begin,
 * done_ ends it after a win or a loss.
 */
#include "game/levels/Level73/Level73.h"

#include <array>

#include "engine/tween/TransformTweens.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Distance.h"

namespace game {
namespace {

// The fill amount at which the beam reaches each asteroid. The nearer three are compared in
// double precision, the farthest in single precision, as the beam's tuning was made.
constexpr std::array<double, 4> kReach{0.26, 0.39, 0.52, 0.75f};

}  // namespace

void Level73::Describe(engine::TypeBuilder<Level73>& t) {
    t.Base<LevelBase>()
        .Field("blip", &Level73::blip)
        .Field("kapakAcilirken", &Level73::kapakAcilirken)
        .Field("beam", &Level73::beam)
        .Field("crashes", &Level73::crashes)
        .Field("blackHole", &Level73::blackHole)
        .Field("asteroids", &Level73::asteroids)
        .Field("asgard", &Level73::asgard)
        .Method("BlackHoleDrag", &Level73::BlackHoleDrag);
}
ENGINE_REGISTER_COMPONENT(Level73);

void Level73::Start() {
    blackHole->autoResetPosOnRelease = true;
    engine::Ref<Level73> self(this);
    asgard->onPress.AddListener([self] {
        if (self) self->StartBeam();
    });
}

void Level73::StartBeam() {
    start_ = true;
    levels::Show(beam, true);
}

// Hiding the object is the only record that an asteroid is gone; both the drag and HitAsteroid
// test it.
void Level73::Swallow(size_t i) {
    asteroids[i]->gameObject()->SetActive(false);
    levels::Sfx(blip);
}

void Level73::BlackHoleDrag() {
    for (size_t i = 0; i < asteroids.size(); ++i)
        if (levels::Shown(asteroids[i]) && levels::Closer(*blackHole->transform(), *asteroids[i], SwallowDistance))
            Swallow(i);
}

int Level73::HitAsteroid(float fill) const {
    for (int i = static_cast<int>(kReach.size()) - 1; i >= 0; --i)
        if (i < static_cast<int>(asteroids.size()) && levels::Shown(asteroids[i]) && fill >= kReach[i]) return i;
    return -1;
}

void Level73::FixedUpdate() {
    if (done_ || !start_) return;
    // From 0, steps of 0.003 take the beam past 0.26 on step 87 (0.261) and to full length on step
    // 334.
    beam->setFillAmount(beam->fillAmount() + Growth);
    const float fill = beam->fillAmount();
    // The hit is tested before the full length, so an asteroid still lying there turns even a full
    // beam into a loss.
    if (int hit = HitAsteroid(fill); hit >= 0) {
        if (hit < static_cast<int>(crashes.size())) levels::Show(crashes[hit], true);
        done_ = true;
        Lose(1, nullptr);
        return;
    }
    if (fill >= 1.0f) {
        done_ = true;
        levels::Sfx(kapakAcilirken);
        Win(1, nullptr);
    }
}

engine::Task<bool> Level73::GetHelp() { return Help(this); }

// Only clears the path and starts the beam; FixedUpdate then grows it and calls Win while this
// waits 8 seconds. The wait after a move equals the move's time, so the asteroid vanishes as the
// black hole arrives.
engine::Task<bool> Level73::Help(engine::Ref<Level73> self) {
    for (size_t i = 0; i < self->asteroids.size(); ++i) {
        const float move = i == 0 ? 0.3f : 0.4f;
        engine::DOMove(self->blackHole->transform(), self->asteroids[i]->position(), move);
        co_await engine::Delay(static_cast<int>(move * 1000));
        self->Swallow(i);
        co_await engine::Delay(200);
    }
    self->blackHole->ResetPosition();
    self->StartBeam();
    co_await engine::Delay(8000);
    co_return true;
}

}  // namespace game
