/*
 * Turns drags of the axe into strikes and keeps their count in which cracks are showing, not in a
 * counter. AxeDrag swaps the dragged axe for the one in the hole and swings it; the end of the
 * swing calls AfterSwing, which either adds a crack and hands the axe back or sets done and wins.
 * Barking loops beside this, and the help drives AxeDrag itself.
 */
#include "game/levels/Level66/Level66.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Distance.h"

namespace game {
namespace {

using levels::Sfx;
using levels::Shown;

constexpr float kSwingSeconds = 0.6f;
constexpr float kHitDelay = 0.4f;

}  // namespace

void Level66::Describe(engine::TypeBuilder<Level66>& t) {
    t.Base<LevelBase>()
        .Field("dogBarking", &Level66::dogBarking)
        .Field("hammer", &Level66::hammer)
        .Field("yildiz", &Level66::yildiz)
        .Field("axe", &Level66::axe)
        .Field("hole", &Level66::hole)
        .Field("holeAxe", &Level66::holeAxe)
        .Field("cracks", &Level66::cracks)
        .Field("lightSmall", &Level66::lightSmall)
        .Field("lightBig", &Level66::lightBig)
        .Field("door", &Level66::door)
        .Method("AxeDrag", &Level66::AxeDrag);
}
ENGINE_REGISTER_COMPONENT(Level66);

void Level66::Start() { StartCoroutine(Barking()); }

// Until the large light shows.
engine::Routine Level66::Barking() {
    while (!Shown(lightBig)) {
        Sfx(dogBarking);
        // The clip's length plus one second: a 2-second bark repeats every 3 seconds.
        co_await engine::WaitForSeconds(dogBarking.length() + 1);
    }
}

void Level66::AxeDrag() {
    if (done || !axe || !holeAxe || !levels::Near(axe, hole, StrikeDistance)) return;
    // Ends the drag at the strike, since this method is called for each movement of the axe.
    axe->dragging = false;
    ExtensionMethods::ReplaceWith(axe->gameObject(), holeAxe);
    ExtensionMethods::Play(hammer, kHitDelay);
    engine::Ref<Level66> self(this);
    engine::DORotate(holeAxe->transform(), {0, 0, 60}, kSwingSeconds).OnComplete([self] {
        if (self) self->AfterSwing();
    });
}

// A strike counts once its swing has ended.
void Level66::AfterSwing() {
    // No crack showing makes index 0 appear, the first showing makes index 1 appear, and the
    // second showing means this strike wins.
    const bool firstCrack = cracks.size() > 0 && Shown(cracks[0]);
    const bool secondCrack = cracks.size() > 1 && Shown(cracks[1]);
    if (secondCrack) {
        done = true;
        Sfx(yildiz);
        AudioManager::PlayHint();
        ExtensionMethods::ReplaceWith(lightSmall, lightBig);
        levels::Show(door, true);
        Win(1, nullptr);
        return;
    }
    if (cracks.size() > 1) levels::Show(cracks[firstCrack ? 1 : 0], true);
    ExtensionMethods::ReplaceWith(holeAxe, axe->gameObject());
    // The swing turns to an absolute 60 degrees, so without this reset the next strike would have
    // no angle left to travel.
    holeAxe->transform()->setRotation(engine::Quaternion::identity());
    axe->ResetPosition();
}

engine::Task<bool> Level66::GetHelp() { return Help(this); }

engine::Task<bool> Level66::Help(engine::Ref<Level66> self) {
    for (int strike = 0; strike < 3; ++strike) {
        if (self->axe && self->hole) engine::DOMove(self->axe->transform(), self->hole->transform()->position(), 1);
        // AxeDrag tests the distance to the hole, so the one-second slide has to finish first. The
        // longer wait below leaves room for the 0.6-second swing and the axe's return.
        co_await engine::Delay(1000);
        if (!self) co_return false;
        self->AxeDrag();
        co_await engine::Delay(2000);
        if (!self) co_return false;
    }
    self->Win(nullptr);
    co_return true;
}

}  // namespace game
