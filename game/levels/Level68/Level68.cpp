/*
 * Runs a race between a filling meter and a dial, with done as the latch that lets one outcome
 * through. Start begins the fill; Update watches for a full meter or a dial inside its window.
 * DrainAndWin, shared by Update and the help, replaces the fill with a drain and wins when that
 * ends. The button handlers only snap the button in and lift the cover; they do not touch the
 * meter.
 */
#include "game/levels/Level68/Level68.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Distance.h"

namespace game {
namespace {

using levels::Sfx;

}  // namespace

void Level68::Describe(engine::TypeBuilder<Level68>& t) {
    t.Base<LevelBase>()
        .Field("oksuruk", &Level68::oksuruk)
        .Field("dugmeyeBasma", &Level68::dugmeyeBasma)
        .Field("parasutleAtlama", &Level68::parasutleAtlama)
        .Field("blood", &Level68::blood)
        .Field("buttonPos", &Level68::buttonPos)
        .Field("button", &Level68::button)
        .Field("black", &Level68::black)
        .Field("arrow", &Level68::arrow)
        .Field("fatherFaces", &Level68::fatherFaces)
        .Field("thorFaces", &Level68::thorFaces)
        .Method("ButtonDrag", &Level68::ButtonDrag)
        .Method("ButtonPressed", &Level68::ButtonPressed);
}
ENGINE_REGISTER_COMPONENT(Level68);

void Level68::Start() {
    Sfx(oksuruk);
    if (blood) engine::DOFillAmount(blood, 1, FillSeconds).SetEase(engine::Ease::Linear);
}

// The full meter is tested first: in a frame where both hold, the level is lost.
void Level68::Update() {
    if (done) return;
    if (blood && blood->fillAmount() == 1) {
        done = true;
        Lose(1, nullptr);
        return;
    }
    if (!arrow) return;
    const float angle = arrow->angle();
    // Strict on both sides: 50 and 90 do not count, 51 does.
    if (angle > WindowFrom && angle < WindowTo) {
        done = true;
        StopDial();
        // Settles the dial at 70, the middle of the window, after its control has been switched
        // off.
        arrow->transform()->setRotation(engine::Quaternion::Euler(0, 0, DialRest));
        DrainAndWin();
    }
}

void Level68::StopDial() {
    if (arrow) arrow->setEnabled(false);
}

void Level68::DrainAndWin() {
    if (!blood) return;
    // The fill tween has to go first, or it would keep writing the same fill amount as the drain.
    engine::Tweens::Kill(blood);
    Sfx(parasutleAtlama);
    engine::Ref<Level68> self(this);
    // The duration is fixed, so a half-full meter takes the same 3 seconds to empty as a nearly
    // full one.
    engine::DOFillAmount(blood, 0, DrainSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        levels::SwapPair(self->fatherFaces);
        levels::SwapPair(self->thorFaces);
        LioraAnim::PlayFace_(LioraAnim::AnimFace::gulme);
        self->Win(1, nullptr);
    });
}

void Level68::ButtonDrag() {
    if (!button || !levels::Near(buttonPos, button, SnapDistance)) return;
    // The drag ends before the button is placed, so that it does not pull the button out of the
    // socket again.
    levels::StopDragHere(button.get());
    button->transform()->setPosition(buttonPos->position());
    if (auto* control = button->GetComponent<engine::Button>()) control->interactable = true;
    AudioManager::PlaySnap();
}

void Level68::ButtonPressed() {
    levels::Show(black, false);
    Sfx(dugmeyeBasma);
}

engine::Task<bool> Level68::GetHelp() { return Help(this); }

// Answers before the win, which follows the drain.
engine::Task<bool> Level68::Help(engine::Ref<Level68> self) {
    // Set first so that Update neither loses on a full meter nor reacts to the dial during the two
    // seconds before the drain begins.
    self->done = true;
    if (self->button && self->buttonPos) engine::DOMove(self->button->transform(), self->buttonPos->position(), 1);
    co_await engine::Delay(1000);
    if (!self) co_return false;
    AudioManager::PlaySnap();
    levels::Show(self->black, false);
    self->StopDial();
    if (self->arrow) engine::DORotate(self->arrow->transform(), {0, 0, DialRest}, 1);
    co_await engine::Delay(1000);
    if (!self) co_return false;
    self->DrainAndWin();
    co_return true;
}

}  // namespace game
