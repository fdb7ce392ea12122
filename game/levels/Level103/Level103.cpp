/*
 * Waits for the head to be let go: a release that finds it turned past the threshold starts a
 * short snap, and the snap's completion swaps both looks and wins. The help turns the head itself
 * and starts the same snap directly, without the angle test.
 */
#include "game/levels/Level103/Level103.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level103::Describe(engine::TypeBuilder<Level103>& t) {
    t.Base<LevelBase>()
        .Field("vuraScream", &Level103::vuraScream)
        .Field("yayiKisarken", &Level103::yayiKisarken)
        .Field("ucmaCarpma", &Level103::ucmaCarpma)
        .Field("vuraHead", &Level103::vuraHead)
        .Field("kesmos", &Level103::kesmos)
        .Field("vuras", &Level103::vuras);
}
ENGINE_REGISTER_COMPONENT(Level103);

void Level103::Start() {
    ExtensionMethods::Play(vuraScream, 0.5f);
    engine::Ref<Level103> self(this);
    vuraHead->onPress.AddListener([self] {
        if (self) levels::Sfx(self->yayiKisarken);
    });
    vuraHead->onRelease.AddListener([self] {
        if (self) self->Release();
    });
}

// The turn is read signed (-180..180), so a head tipped slightly forward reads as a small
// negative angle and does not fire.
void Level103::Release() {
    if (done_) return;
    // A raw 350 becomes -10 and is turned down, where unfolded it would pass as more than 30. A
    // turn of 40 stays 40 and fires; exactly 30 does not.
    const float turn = ExtensionMethods::ClampAngle_180(vuraHead->transform()->eulerAngles().z);
    if (turn <= kDrawn) return;
    // Set before the snap starts, so a second release during its 0.2 s cannot start another.
    done_ = true;
    Shoot();
}

void Level103::Shoot() {
    engine::Ref<Level103> self(this);
    engine::DORotate(vuraHead->transform(), {0, 0, -10}, 0.2f).SetEase(engine::Ease::InSine).OnComplete([self] {
        if (!self) return;
        ExtensionMethods::ReplaceWith(self->kesmos.at(0), self->kesmos.at(1));
        ExtensionMethods::ReplaceWith(self->vuras.at(0), self->vuras.at(1));
        self->Win(1, nullptr);
    });
    levels::Sfx(ucmaCarpma);
}

engine::Task<bool> Level103::GetHelp() { return Help(this); }

engine::Task<bool> Level103::Help(engine::Ref<Level103> self) {
    levels::Sfx(self->yayiKisarken);
    engine::DORotate(self->vuraHead->transform(), {0, 0, 35}, 0.4f);
    // Lasts as long as the 0.4 s turn; a shorter wait would leave two tweens turning the head at
    // once.
    co_await engine::Delay(400);
    self->Shoot();
    co_return true;
}

}  // namespace game
