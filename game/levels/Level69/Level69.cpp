/*
 * Uses the scales of two lights as the scores of a tap race. Update adds a fixed amount per tap,
 * while FixedUpdate first tests the limits and otherwise multiplies both scales by their factors.
 * Whoever decides the outcome sets done before calling WinSequence or LoseSequence, which stops
 * both loops. The help goes through TapStep and WinSequence too.
 */
#include "game/levels/Level69/Level69.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;

constexpr float kJumpSeconds = 1;
constexpr float kTurnSeconds = 0.5f;
constexpr float kJumpHeight = 10;
constexpr int kHelpTaps = 6;
constexpr int kHelpTapMs = 100;

// Adds dx to x and y instead of multiplying, and leaves z alone.
engine::Vector3 ScaledXY(engine::Vector3 s, float dx) { return {s.x + dx, s.y + dx, s.z}; }

// Blows the figure `dx` world units sideways in one hop. The tween moves it in its parent's
// space, so the world point is taken there first, and the hop's height is given in world units.
void BlowAway(engine::Transform* figure, float dx, float turnZ) {
    const engine::Vector3 world = figure->position();
    const engine::Transform* parent = figure->parent();
    const engine::Vector3 target{world.x + dx, world.y, world.z};
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(target) : target;
    // Under a parent scaled by 2 in y, the hop of 10 world units becomes 5 local ones. A zero
    // scale counts as 1 to avoid dividing by zero.
    const float parentScaleY = parent ? parent->lossyScale().y : 1;
    engine::DOLocalJump(figure, local, kJumpHeight / (parentScaleY != 0 ? parentScaleY : 1), 1, kJumpSeconds);
    engine::DORotate(figure, {0, 0, turnZ}, kTurnSeconds);
}

}  // namespace

void Level69::Describe(engine::TypeBuilder<Level69>& t) {
    t.Base<LevelBase>()
        .Field("electric", &Level69::electric)
        .Field("ekranDisi", &Level69::ekranDisi)
        .Field("blip", &Level69::blip)
        .Field("oldManLaugh", &Level69::oldManLaugh)
        .Field("thorLight", &Level69::thorLight)
        .Field("lokiLight", &Level69::lokiLight)
        .Field("thor", &Level69::thor)
        .Field("loki", &Level69::loki)
        .Field("lioraFaces", &Level69::lioraFaces)
        .Field("fatherFaces", &Level69::fatherFaces)
        .Field("thorFaces", &Level69::thorFaces)
        .Field("thorFactor", &Level69::thorFactor)
        .Field("lokiFactor", &Level69::lokiFactor);
}
ENGINE_REGISTER_COMPONENT(Level69);

void Level69::Start() { Sfx(electric); }

void Level69::Update() {
    // Adds at most one step per frame, and none once the outcome is decided.
    if (done || !levels::FirstPointerPressedThisFrame()) return;
    TapStep();
    Sfx(blip);
}

void Level69::TapStep() {
    // From a scale of 1, one tap takes Thor's light to 1.27 and Loki's to 0.88.
    if (thorLight) thorLight->setLocalScale(ScaledXY(thorLight->localScale(), TapGrowth));
    if (lokiLight) lokiLight->setLocalScale(ScaledXY(lokiLight->localScale(), -TapShrink));
}

// The win is tested first: in a step where both lights are past their limits, Thor wins.
void Level69::FixedUpdate() {
    if (done || !thorLight || !lokiLight) return;
    if (thorLight->localScale().x > ThorWinsAbove) {
        done = true;
        WinSequence();
    } else if (lokiLight->localScale().x > LokiWinsAbove) {
        done = true;
        LoseSequence();
    } else {
        // The change is proportional, so a bigger light changes faster: Thor's at 1.4 loses about
        // 0.01 in a step. Left untapped, Loki's grows from 1 past 1.3 in 33 steps. A limit crossed
        // here is noticed at the next step.
        thorLight->setLocalScale(thorLight->localScale() * thorFactor);
        lokiLight->setLocalScale(lokiLight->localScale() * lokiFactor);
    }
}

void Level69::WinSequence() {
    levels::Hide(lokiLight);
    // Loki flies right and Thor, in LoseSequence, left, so the signs of the distance and the turn
    // are opposite.
    if (loki) BlowAway(loki.get(), 1000, -70);
    levels::SwapPair(lioraFaces);
    levels::SwapPair(fatherFaces);
    levels::SwapPair(thorFaces);
    Sfx(oldManLaugh);
    Win(2, nullptr);
}

void Level69::LoseSequence() {
    levels::Hide(thorLight);
    Sfx(ekranDisi);
    if (thor) BlowAway(thor.get(), -1500, 70);
    Lose(2, nullptr);
}

engine::Task<bool> Level69::GetHelp() { return Help(this); }

engine::Task<bool> Level69::Help(engine::Ref<Level69> self) {
    // Stops player taps and the physics changes, so the six steps add up undiminished: Thor's
    // light gains 1.62 in scale over 0.6 seconds. The win that follows does not depend on the
    // scale reached.
    self->done = true;
    for (int i = 0; i < kHelpTaps; ++i) {
        self->TapStep();
        co_await engine::Delay(kHelpTapMs);
        if (!self) co_return false;
    }
    self->WinSequence();
    co_return true;
}

}  // namespace game
