/*
 * Swipes on the visible target are counted and reveal the hidden ones, and a press on the hero
 * turns that count into one of two endings. Shoot is the gate: it lets one press through, after
 * the bush drag has ended, and picks the three-ball or the one-ball routine. Both start the
 * flight, wait as long as it lasts, then show the cracks, set the score and end the level. The
 * help moves the bush and shows the targets itself, then joins the same three-ball routine.
 */
#include "game/levels/Level83/Level83.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Bob.h"

namespace game {
namespace {

// Flight time of a ball in seconds. The waits below are derived from it, 1 * 1000 = 1000 ms, so
// the cracks appear when the balls arrive.
constexpr float kFlight = 1;

}  // namespace

void Level83::Describe(engine::TypeBuilder<Level83>& t) {
    t.Base<LevelBase>()
        .Field("oldmanLaugh", &Level83::oldmanLaugh)
        .Field("appear", &Level83::appear)
        .Field("belirme", &Level83::belirme)
        .Field("spell", &Level83::spell)
        .Field("agacKirilma", &Level83::agacKirilma)
        .Field("bush", &Level83::bush)
        .Field("target", &Level83::target)
        .Field("otherTargets", &Level83::otherTargets)
        .Field("powerman", &Level83::powerman)
        .Field("spellballs", &Level83::spellballs)
        .Field("cracks", &Level83::cracks)
        .Field("scoreText", &Level83::scoreText);
}
ENGINE_REGISTER_COMPONENT(Level83);

void Level83::Start() {
    levels::Sfx(oldmanLaugh);
    engine::Ref<Level83> self(this);
    bush->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->appear);
    });
    bush->DragEndedEvent.AddListener([self] {
        if (self) self->bushDragged_ = true;
    });
    target->onSwiped.AddListener([self] {
        if (!self) return;
        // The count before this swipe is the index: the first swipe reveals otherTargets[0], the
        // second otherTargets[1], and later ones only raise the count.
        if (self->cnt_ <= 1) self->Reveal(self->cnt_);
        ++self->cnt_;
    });
    powerman->onPress.AddListener([self] { engine::Forget(Shoot(self), "Level83 shot"); });
}

void Level83::Reveal(int index) {
    // A missing or unset target is skipped without a sound; the swipe still counts toward the
    // three-ball shot.
    if (index >= static_cast<int>(otherTargets.size()) || !otherTargets[index]) return;
    otherTargets[index]->SetActive(true);
    levels::Sfx(belirme);
    levels::Bob(otherTargets[index]->transform());
}

// Ball 0 goes to the swiped target and ball 2 to otherTargets[1]. Balls 1 and 2 need their entry
// to exist, as nothing is checked here.
engine::Transform* Level83::TargetOf(int ball) const {
    return ball == 0 ? target->transform() : otherTargets[ball - 1]->transform();
}

engine::Task<> Level83::Shoot(engine::Ref<Level83> self) {
    // A press that comes before the bush was dragged leaves done_ alone, so the hero can be
    // pressed again later.
    if (self->done_ || !self->bushDragged_) co_return;
    // Set before the first wait, so a second press during the flight cannot start another shot.
    self->done_ = true;
    if (self->cnt_ >= 2) co_await ShootThree(self);
    else co_await ShootOne(self);
}

// Needs three balls, three cracks and two other targets, because the loops index them without a
// check.
engine::Task<> Level83::ShootThree(engine::Ref<Level83> self) {
    for (int i = 0; i < 3; ++i) {
        self->spellballs[i]->gameObject()->SetActive(true);
        // The end point is read once, at the start of the flight; the ball does not follow a
        // target that moves afterwards.
        engine::DOMove(self->spellballs[i], self->TargetOf(i)->position(), kFlight);
    }
    levels::Sfx(self->spell);
    co_await engine::Delay(static_cast<int>(kFlight * 1000));
    for (int i = 0; i < 3; ++i) {
        levels::Show(self->cracks[i], true);
        self->spellballs[i]->gameObject()->SetActive(false);
    }
    levels::Sfx(self->agacKirilma);
    self->scoreText->setText("3/3");
    self->Win(1, nullptr);
}

engine::Task<> Level83::ShootOne(engine::Ref<Level83> self) {
    self->spellballs[0]->gameObject()->SetActive(true);
    engine::DOMove(self->spellballs[0], self->TargetOf(0)->position(), kFlight);
    levels::Sfx(self->spell);
    co_await engine::Delay(static_cast<int>(kFlight * 1000));
    levels::Show(self->cracks[0], true);
    self->spellballs[0]->gameObject()->SetActive(false);
    self->scoreText->setText("1/3");
    levels::Sfx(self->agacKirilma);
    self->Lose(1, nullptr);
}

engine::Task<bool> Level83::GetHelp() { return Help(this); }

// Calls ShootThree directly, so neither the bush flag nor the swipe count has to be set for the
// three-ball ending.
engine::Task<bool> Level83::Help(engine::Ref<Level83> self) {
    // Relative, so the bush slides 500 from wherever it stands at that moment.
    engine::DOMoveX(self->bush->transform(), 500, 1).SetRelative();
    levels::Sfx(self->appear);
    co_await engine::Delay(1000);
    for (const auto& other : self->otherTargets) other->SetActive(true);
    levels::Sfx(self->belirme);
    for (const auto& other : self->otherTargets) levels::Bob(other->transform());
    co_await engine::Delay(300);
    co_await ShootThree(self);
    co_return true;
}

}  // namespace game
