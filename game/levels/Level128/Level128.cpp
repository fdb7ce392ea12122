/*
 * Taps reveal the cracks one at a time, and once the third is visible Update watches the device's
 * acceleration for a tilt that calls Break. The crack objects' own visibility is the progress
 * counter: NextCrack shows the first hidden one and Update reads the third. Break asks for the win
 * only when the billboard's rotation has ended. The help goes through the same stages on timers
 * and needs no tilt.
 */
#include "game/levels/Level128/Level128.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DeviceMotion.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level128::Describe(engine::TypeBuilder<Level128>& t) {
    t.Base<LevelBase>()
        .Field("hulkRoar", &Level128::hulkRoar)
        .Field("catlama1", &Level128::catlama1)
        .Field("catlama2", &Level128::catlama2)
        .Field("doorBreak", &Level128::doorBreak)
        .Field("fall", &Level128::fall)
        .Field("crash", &Level128::crash)
        .Field("bulk", &Level128::bulk)
        .Field("cracks", &Level128::cracks)
        .Field("billboards", &Level128::billboards)
        .Field("columns", &Level128::columns)
        .Field("lokis", &Level128::lokis);
}
ENGINE_REGISTER_COMPONENT(Level128);

void Level128::Start() {
    engine::Ref<Level128> self(this);
    bulk->onPress.AddListener([self] {
        if (self) engine::Forget(Jump(self), "Level128 jump");
    });
}

void Level128::JumpUp() {
    // Two yoyo loops of 0.75 s go up 300 and back down, so a jump lasts 1.5 s. Jump and Help wait
    // 1500 ms to act at the landing.
    engine::DOMove(bulk->transform(), {0, 300, 0}, 0.75f).SetRelative().SetLoops(2, engine::LoopType::Yoyo);
}

void Level128::Shake() { engine::DOShakePosition(bulk->transform()->parent(), 0.8f, 5, 10, 90, false, true); }

// Stops at the first hidden crack, so a landing reveals one stage. With all of them shown it does
// nothing and plays no sound.
void Level128::NextCrack() {
    for (size_t i = 0; i < cracks.size(); ++i) {
        if (levels::Shown(cracks[i])) continue;
        levels::Show(cracks[i], true);
        levels::Sfx(i == 0 ? catlama1 : catlama2);
        return;
    }
}

engine::Task<> Level128::Jump(engine::Ref<Level128> self) {
    self->bulk->setEnabled(false);
    levels::Sfx(self->hulkRoar);
    self->JumpUp();
    co_await engine::Delay(1500);
    if (!self) co_return;
    self->Shake();
    self->bulk->setEnabled(true);
    self->NextCrack();
}

void Level128::Update() {
    if (done_ || !levels::Shown(cracks.at(2))) return;
    const float x = DeviceMotion::Acceleration().x;
    // The limits themselves do not count: an x of 0.5 or -0.5 is ignored, while 0.6 or -0.6 breaks
    // the columns.
    if (x <= kTilt && x >= -kTilt) return;
    // Set before Break because Update keeps running during the 1 s rotation and would otherwise
    // start it again each frame.
    done_ = true;
    Break();
}

void Level128::Break() {
    ExtensionMethods::ReplaceWith(columns.at(0), columns.at(1));
    levels::Sfx(doorBreak);
    ExtensionMethods::ReplaceWith(billboards.at(0), billboards.at(1));
    engine::Ref<Level128> self(this);
    engine::DORotate(billboards.at(1)->transform(), {0, 0, 60}, 1).SetEase(engine::Ease::InCirc).OnComplete([self] {
        if (!self) return;
        ExtensionMethods::ReplaceWith(self->lokis.at(0), self->lokis.at(1));
        levels::Sfx(self->fall);
        ExtensionMethods::Play(self->crash, 0.7f);
        engine::DOMove(self->lokis.at(1)->transform(), {0, -500, 0}, 0.7f).SetRelative().SetEase(engine::Ease::InSine);
        self->Win(1, nullptr);
    });
}

engine::Task<bool> Level128::GetHelp() { return Help(this); }

engine::Task<bool> Level128::Help(engine::Ref<Level128> self) {
    levels::Sfx(self->hulkRoar);
    self->JumpUp();
    co_await engine::Delay(1500);
    for (size_t i = 0; i < self->cracks.size(); ++i) {
        if (!self) co_return true;
        levels::Sfx(i == 0 ? self->catlama1 : self->catlama2);
        self->Shake();
        levels::Show(self->cracks[i], true);
        // With three cracks, the first two are each followed by a new jump and its 1500 ms. The
        // last has no jump after it, just 500 ms before the break.
        const bool last = i + 1 == self->cracks.size();
        if (!last) self->JumpUp();
        co_await engine::Delay(last ? 500 : 1500);
    }
    if (!self) co_return true;
    self->Break();
    co_return true;
}

}  // namespace game
