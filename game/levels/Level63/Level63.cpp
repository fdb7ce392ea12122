/*
 * Counts how often the device is found upside down and speeds up a propeller each time. Update
 * does the counting, Spin drives the rotation tween, and the Sputter coroutine switches the sound
 * on and off beside it. The third count and the help both end in RunForGood, which is called after
 * the coroutines are stopped.
 */
#include "game/levels/Level63/Level63.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/toolkit/DeviceMotion.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level63::Describe(engine::TypeBuilder<Level63>& t) {
    t.Base<LevelBase>()
        .Field("yes", &Level63::yes)
        .Field("Pervane", &Level63::Pervane)
        .Field("faces", &Level63::faces)
        .Field("fans", &Level63::fans)
        .Field("cnt", &Level63::cnt)
        .Field("turning", &Level63::turning)
        .Field("soundWaitTime", &Level63::soundWaitTime);
}
ENGINE_REGISTER_COMPONENT(Level63);

void Level63::Update() {
    if (turning || DeviceMotion::Orientation() != engine::DeviceOrientation::PortraitUpsideDown) return;
    turning = true;
    RestartSputter();
    ++cnt;
    // The spin tween loops without end, so the old one has to go first or its turning would add to
    // the new one.
    if (!fans.empty() && fans[0]) engine::Tweens::Kill(fans[0]->transform());
    // The three counts give 10, 20 and 30 degrees per 0.1 s loop, that is 100, 200 and 300 degrees
    // a second.
    Spin(cnt * 10.0f);
    if (cnt > 2) {
        // Sputter must be stopped before RunForGood sets the volume to 1, or its next turn would
        // mute the sound again. `turning` stays true on this path, so Update counts no further.
        StopAllCoroutines();
        RunForGood();
        return;
    }
    engine::Ref<Level63> self(this);
    ExtensionMethods::WaitAndDo(self, CountPause, [self] {
        if (self) self->turning = false;
    });
    soundWaitTime = cnt < 2 ? 1 : 0.5f;
}

void Level63::RestartSputter() {
    // Two sputters at once would flip the same volume against each other. The check is needed
    // because Sputter can also end by itself.
    if (co.IsRunning()) StopCoroutine(co);
    co = StartCoroutine(Sputter());
}

// The propeller's sound goes on and off: on for the clip's length, off for the gap.
engine::Routine Level63::Sputter() {
    while (true) {
        if (!levels::Shown(fans.empty() ? engine::Ref<engine::GameObject>() : fans[0])) {
            if (Pervane) Pervane->setVolume(1);
            co_return;
        }
        if (!Pervane) co_return;
        Pervane->setVolume(Pervane->volume() == 0 ? 1 : 0);
        // The gap is read afresh at each silent turn, so a change of `soundWaitTime` reaches a
        // sputter that is already running.
        co_await engine::WaitForSeconds(Pervane->volume() == 1 ? Pervane->clip().length() : soundWaitTime);
    }
}

// Each loop adds to the last, so the propeller turns at ten loops a second.
void Level63::Spin(float degreesPerLoop) {
    if (fans.empty() || !fans[0]) return;
    engine::DORotate(fans[0]->transform(), {degreesPerLoop, 0, 0}, 0.1f)
        .SetRelative()
        .SetLoops(-1, engine::LoopType::Incremental);
}

void Level63::RunForGood() {
    if (Pervane) Pervane->setVolume(1);
    levels::Sfx(yes);
    levels::SwapPair(fans);
    levels::SwapPair(faces);
    Win(1, nullptr);
}

engine::Task<bool> Level63::GetHelp() {
    turning = true;
    RestartSputter();
    soundWaitTime = 1;
    Spin(15);
    engine::Ref<Level63> self(this);
    ExtensionMethods::WaitAndDo(self, 3, [self] {
        if (!self) return;
        self->StopAllCoroutines();
        self->RunForGood();
    });
    co_return true;
}

}  // namespace game
