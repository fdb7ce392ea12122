/*
 * Polls the device orientation in Update and settles the level the first time it reads upside
 * down; whether Liora's own object is still active then decides between losing and winning.
 * LateUpdate turns drag frames into LioraDrag calls, and a catch ends in HoldOn, which replaces
 * that object and so changes the later outcome. GetHelp goes through HoldOn and DropImps as well,
 * without waiting for the device to be turned.
 */
#include "game/families/tricky/LevelTricky11.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DeviceMotion.h"
#include "game/families/tricky/TrickyRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LevelTricky11::Describe(engine::TypeBuilder<LevelTricky11>& t) {
    t.Base<LevelBase>()
        .Field("fall", &LevelTricky11::fall)
        .Field("impVoice", &LevelTricky11::impVoice)
        .Field("dracLaugh", &LevelTricky11::dracLaugh)
        .Field("dracula", &LevelTricky11::dracula)
        .Field("liora", &LevelTricky11::liora)
        .Field("lioraWithDracula", &LevelTricky11::lioraWithDracula)
        .Field("imps", &LevelTricky11::imps)
        .Method("LioraDrag", &LevelTricky11::LioraDrag);
}
ENGINE_REGISTER_COMPONENT(LevelTricky11);

void LevelTricky11::Start() { engine::Forget(ImpVoices(this), "LevelTricky11 voices"); }

// Takes the Ref by value, so that after each wait the coroutine can tell whether the level still
// exists.
engine::Task<> LevelTricky11::ImpVoices(engine::Ref<LevelTricky11> self) {
    for (int i = 0; i < 3; ++i) {
        Sfx(self->impVoice);
        // The delay is in milliseconds: a clip of 1.25 s waits 1250, so one voice ends before the
        // next begins.
        co_await engine::Delay(static_cast<int>(self->impVoice.length() * 1000));
        if (!self) co_return;
    }
}

void LevelTricky11::LioraDrag() {
    if (!tricky::Within(liora->transform()->position(), dracula->position(), CatchDistance)) return;
    // Stops the drag, so LateUpdate does not report the same catch again on later frames.
    liora->setEnabled(false);
    liora->dragging = false;
    HoldOn();
}

void LevelTricky11::HoldOn() {
    dracula->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(liora->gameObject(), lioraWithDracula);
    AudioManager::PlaySnap();
}

void LevelTricky11::DropImps() {
    // The move goes towards positive y, which is down for a player holding the device upside down.
    // InSine starts slowly and speeds up, like a fall.
    engine::DOMoveY(imps, 1500, 2).SetRelative().SetEase(engine::Ease::InSine);
}

void LevelTricky11::LateUpdate() {
    // The toolkit has no drag-step event: a drag step is a frame of the drag, once Liora moved.
    if (liora->isActiveAndEnabled() && liora->dragging) LioraDrag();
}

void LevelTricky11::Update() {
    if (isDone || DeviceMotion::Orientation() != engine::DeviceOrientation::PortraitUpsideDown) return;
    // Set before anything else, so a device that stays upside down does not start the fall again
    // on the next frame.
    isDone = true;
    Sfx(fall);
    DropImps();
    // Still active means HoldOn has not replaced her, so she falls with the same distance, time
    // and easing as the imps.
    if (liora->gameObject()->activeSelf()) {
        engine::DOMoveY(liora->transform(), 1500, 2).SetRelative().SetEase(engine::Ease::InSine);
        Lose(1.5f, nullptr);
        return;
    }
    ExtensionMethods::Play(dracLaugh, 0.5f);
    Win(1.5f, nullptr);
}

engine::Task<bool> LevelTricky11::GetHelp() {
    engine::Ref<LevelTricky11> self(this);
    engine::DOMove(liora->transform(), dracula->position(), 0.6f).OnComplete([self] {
        if (!self) return;
        self->HoldOn();
        ExtensionMethods::Play(self->fall, 0.3f);
        self->DropImps();
        ExtensionMethods::Play(self->dracLaugh, 0.5f);
        self->Win(1.5f, nullptr);
    });
    return engine::FromResult(true);
}

}  // namespace game
