/*
 * Waits for the phone to come near the head and then swaps the heroine's picture and wins in Call.
 * The drag handler and the help both end there; only the handler tests the distance.
 */
#include "game/levels/Level95/Level95.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/frame/Distance.h"

namespace game {
namespace {

constexpr float kNearEnough = 100;
// How far the help shifts the covers: the bear towards smaller x, the shirt towards larger y.
constexpr float kUncover = 300;

}  // namespace

void Level95::Describe(engine::TypeBuilder<Level95>& t) {
    t.Base<LevelBase>()
        .Field("yes", &Level95::yes)
        .Field("tshirt", &Level95::tshirt)
        .Field("bear", &Level95::bear)
        .Field("lioraHead", &Level95::lioraHead)
        .Field("phone", &Level95::phone)
        .Field("liora", &Level95::liora)
        .Field("lioraOnPhone", &Level95::lioraOnPhone)
        .Method("PhoneDrag", &Level95::PhoneDrag);
}
ENGINE_REGISTER_COMPONENT(Level95);

// The phone is hidden once it reached the head, so this succeeds once.
void Level95::PhoneDrag() {
    if (levels::Closer(*phone, *lioraHead, kNearEnough)) Call();
}

void Level95::Call() {
    phone->gameObject()->SetActive(false);
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(liora, lioraOnPhone);
    ExtensionMethods::Play(yes, 0.3f);
    Win(1, nullptr);
}

engine::Task<bool> Level95::GetHelp() { return Help(this); }

engine::Task<bool> Level95::Help(engine::Ref<Level95> self) {
    engine::DOMoveX(self->bear, -kUncover, 1).SetRelative();
    engine::DOMoveY(self->tshirt, kUncover, 1).SetRelative();
    // Both covers move at the same time, so one delay serves for the two tweens, and the phone
    // sets off only once they are out of the way.
    co_await engine::Delay(1000);
    engine::DOMove(self->phone, self->lioraHead->position(), 1);
    co_await engine::Delay(1000);
    // The phone has arrived after the delay, so the distance test of PhoneDrag is not needed.
    self->Call();
    co_return true;
}

}  // namespace game
