/*
 * Plays a timed sequence whose outcome hangs on one visible object. A swipe starts ChairSequence,
 * which brings vamp in and lets the fuse run; a bomb touching his trigger starts HandOver
 * alongside it. The two tasks meet only in vampBomb: TakeBomb shows it, and ChairSequence looks
 * for it when the fuse ends. Help runs the same small steps in a fixed order and calls Win itself.
 */
#include "game/levels/Level183/Level183.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kTurnSeconds = 0.6f, kEnterSeconds = 0.5f, kRunOffX = 500;
constexpr int kHoldMs = 1000;

}  // namespace

void Level183::Describe(engine::TypeBuilder<Level183>& t) {
    t.Base<LevelBase>()
        .Field("appearUzun", &Level183::appearUzun)
        .Field("appear", &Level183::appear)
        .Field("disappearBlip", &Level183::disappearBlip)
        .Field("chair", &Level183::chair)
        .Field("chairFront", &Level183::chairFront)
        .Field("vamp", &Level183::vamp)
        .Field("vampPos", &Level183::vampPos)
        .Field("vampBomb", &Level183::vampBomb)
        .Field("bomb", &Level183::bomb)
        .Field("liora", &Level183::liora)
        .Field("kenzo", &Level183::kenzo)
        .Field("vampFaces", &Level183::vampFaces)
        .Field("sparkle", &Level183::sparkle)
        .Field("vampExplosion", &Level183::vampExplosion);
}
ENGINE_REGISTER_COMPONENT(Level183);

void Level183::Start() {
    engine::Ref<Level183> self(this);
    if (!chair->swipeOptions.empty())
        chair->swipeOptions.front().onSwiped.AddListener([self] {
            if (self) engine::Forget(ChairSequence(self), "Level183 chair");
        });
    vamp->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "bomb")) engine::Forget(HandOver(self), "Level183 hand-over");
    });
}

// A quarter turn about the y axis leaves a flat picture edge-on, which hides the change to the
// front view in ShowFront.
void Level183::TurnChair() {
    engine::DORotate(chair->transform(), {0, 90, 0}, kTurnSeconds);
    levels::Sfx(appearUzun);
}

void Level183::ShowFront() {
    ExtensionMethods::ReplaceWith(levels::ObjectOf(chair), chairFront);
    if (chairFront) engine::DORotate(chairFront->transform(), {1, 1, 1}, kTurnSeconds);
    levels::Show(sparkle, true);
}

void Level183::ComeIn() {
    engine::DOMoveX(vamp->transform(), vampPos->position().x, kEnterSeconds);
    levels::Sfx(appear);
}

void Level183::TakeBomb() {
    ExtensionMethods::ReplaceWith(levels::ObjectOf(bomb), vampBomb);
    levels::SwapPair(vampFaces);
}

// The goal is counted from vampPos, 500 to its right, so where he ends doesn't depend on where he
// stands when he starts to run.
void Level183::RunOff() { engine::DOMoveX(vamp->transform(), vampPos->position().x + kRunOffX, 1); }

// Hiding vampBomb also clears what ChairSequence tests, so the test has to come before this call.
void Level183::BlowUpWithHim() {
    levels::Show(vampBomb, false);
    levels::Show(vampExplosion, true);
}

// The countdown runs from the swipe; only whether he holds the bomb at its end counts.
engine::Task<> Level183::ChairSequence(engine::Ref<Level183> self) {
    self->TurnChair();
    co_await engine::Delay(kTurnMs);
    if (!self) co_return;
    self->ShowFront();
    co_await engine::Delay(kTurnMs);
    if (!self) co_return;
    self->ComeIn();
    co_await engine::Delay(kFuseMs);
    if (!self) co_return;
    // A hand-over just before this moment still wins: TakeBomb shows vampBomb at once, while the
    // run-off follows only after kHoldMs.
    if (levels::Shown(self->vampBomb)) {
        self->BlowUpWithHim();
        self->Win(1, nullptr);
        co_return;
    }
    if (self->bomb->childCount() > 0) {
        // The blast is a child of the bomb and would vanish with it, so it is moved to the level
        // before the bomb is hidden.
        engine::Transform* blast = self->bomb->GetChild(0);
        blast->gameObject()->SetActive(true);
        blast->SetParent(self->transform());
    }
    levels::Show(levels::ObjectOf(self->bomb), false);
    engine::DORotate(self->liora, {0, 0, 90}, kTurnSeconds);
    engine::DORotate(self->kenzo, {0, 0, -90}, kTurnSeconds);
    self->Lose(1, nullptr);
}

engine::Task<> Level183::HandOver(engine::Ref<Level183> self) {
    self->TakeBomb();
    co_await engine::Delay(kHoldMs);
    if (!self) co_return;
    self->RunOff();
    levels::Sfx(self->disappearBlip);
}

engine::Task<bool> Level183::GetHelp() { return Help(this); }

// The whole solution played through, without the fuse's check.
engine::Task<bool> Level183::Help(engine::Ref<Level183> self) {
    self->TurnChair();
    co_await engine::Delay(kTurnMs);
    if (!self) co_return true;
    self->ShowFront();
    co_await engine::Delay(kTurnMs);
    if (!self) co_return true;
    self->ComeIn();
    co_await engine::Delay(kTurnMs);
    if (!self) co_return true;
    // The move lasts as long as the wait after it, so he takes the bomb as it reaches him. The 1 s
    // run-off and the explosion are timed the same way.
    engine::DOMove(self->bomb, self->vamp->transform()->position(), 1);
    co_await engine::Delay(1000);
    if (!self) co_return true;
    self->TakeBomb();
    co_await engine::Delay(1000);
    if (!self) co_return true;
    self->RunOff();
    co_await engine::Delay(1000);
    if (!self) co_return true;
    self->BlowUpWithHim();
    co_await engine::Delay(500);
    if (!self) co_return true;
    self->Win(nullptr);
    co_await engine::Delay(1500);
    co_return true;
}

}  // namespace game
