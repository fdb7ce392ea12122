/*
 * Counts taps on the tree until the second crack shows, then waits for a sideways tilt to fell it.
 * From there timers carry the level through `Fell`, `Walk` and the win without further input.
 * `done` keeps the tilt check from felling the tree twice, and `GetHelp` sets it too before
 * jumping straight to `Fell`.
 */
#include "game/families/tricky/LevelTricky5.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/families/tricky/TrickyRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LevelTricky5::Describe(engine::TypeBuilder<LevelTricky5>& t) {
    t.Base<LevelBase>()
        .Field("agacKirilma", &LevelTricky5::agacKirilma)
        .Field("crash", &LevelTricky5::crash)
        .Field("move", &LevelTricky5::move)
        .Field("tree", &LevelTricky5::tree)
        .Field("treeCut", &LevelTricky5::treeCut)
        .Field("crack1", &LevelTricky5::crack1)
        .Field("crack2", &LevelTricky5::crack2)
        .Field("liora", &LevelTricky5::liora)
        .Field("lioraTarget", &LevelTricky5::lioraTarget)
        .Field("vesna", &LevelTricky5::vesna)
        .Field("vesnaTarget", &LevelTricky5::vesnaTarget);
}
ENGINE_REGISTER_COMPONENT(LevelTricky5);

void LevelTricky5::Start() {
    engine::Ref<LevelTricky5> self(this);
    tree->onPress.AddListener([self] {
        if (self) self->TapTree();
    });
}

void LevelTricky5::TapTree() {
    engine::DOShakeAnchorPos(tree->gameObject()->rectTransform(), 0.2f, 3, 4, 90, false, true).SetLoops(2);
    // Taps after the second still shake the tree but change nothing else.
    ++cnt;
    if (cnt == 1) {
        crack1->SetActive(true);
        Sfx(agacKirilma);
    } else if (cnt == 2) {
        ExtensionMethods::ReplaceWith(crack1, crack2);
        Sfx(agacKirilma);
    }
}

void LevelTricky5::Update() {
    // The visible second crack is what unlocks the tilt, not the counter, so `crack2` has to start
    // inactive. `done` is set at once because the device may stay tilted for many frames.
    if (!done && crack2->activeSelf() && tricky::TiltedSideways()) {
        done = true;
        Fell();
    }
}

void LevelTricky5::Fell() {
    tree->gameObject()->SetActive(false);
    treeCut->SetActive(true);
    Sfx(crash);
    engine::Ref<LevelTricky5> self(this);
    ExtensionMethods::WaitAndDo(self, 1, [self] { self->Walk(); });
}

void LevelTricky5::Walk() {
    LioraAnim::Walk();
    Sfx(move);
    // Both walks are linear and last 1.5 s, the same as the wait below, so the walking animation
    // ends as the two arrive.
    engine::DOMove(liora, lioraTarget->position(), 1.5f).SetEase(engine::Ease::Linear);
    engine::DOMove(vesna, vesnaTarget->position(), 1.5f).SetEase(engine::Ease::Linear);
    engine::Ref<LevelTricky5> self(this);
    ExtensionMethods::WaitAndDo(self, 1.5f, [self] {
        LioraAnim::Idle();
        LioraAnim::PlayFace_(LioraAnim::AnimFace::gulme);
        // Vesna has just reached this object's position, so the change of look happens on the
        // spot.
        ExtensionMethods::ReplaceWith(self->vesna->gameObject(), self->vesnaTarget->gameObject());
        self->Win(1, nullptr);
    });
}

engine::Task<bool> LevelTricky5::GetHelp() {
    // Set before the fall, so a tilt during the sequence cannot start a second one.
    done = true;
    Sfx(agacKirilma);
    Fell();
    return engine::FromResult(true);
}

}  // namespace game
