/*
 * Races the elevator against Dracula's walk. Opening starts the elevator's tween at once and the
 * walk after a delay; the elevator ends in ElevatorArrives, the walk in a loss, and whichever
 * finishes first sets over, which makes the other give up its result. The player wins by moving
 * the staircases so that the walk takes longer. The coroutines hold a Ref and test it after a wait
 * before using the level again.
 */
#include "game/levels/Level170/Level170.h"

#include "engine/io/Application.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// The walk starts 1.8 s in, so it has to last more than about 4.2 s for the elevator to win. At a
// speed of 200 that is a route of some 840 units.
constexpr float kElevatorSeconds = 6;
constexpr int kWalkDelayMs = 1800;
constexpr float kExitX = -500;
// Dracula stops this far right of the elevator's stop.
constexpr float kPastStop = 100;

}  // namespace

void Level170::Describe(engine::TypeBuilder<Level170>& t) {
    t.Base<LevelBase>()
        .Field("draculaEvilLaugh", &Level170::draculaEvilLaugh)
        .Field("disappearBlip", &Level170::disappearBlip)
        .Field("minionWalkStepAS", &Level170::minionWalkStepAS)
        .Field("elevatorAS", &Level170::elevatorAS)
        .Field("elevator", &Level170::elevator)
        .Field("elevatorLastPos", &Level170::elevatorLastPos)
        .Field("liora", &Level170::liora)
        .Field("dorvin", &Level170::dorvin)
        .Field("dracula", &Level170::dracula)
        .Field("stairs1DI", &Level170::stairs1DI)
        .Field("stairs1Start", &Level170::stairs1Start)
        .Field("stairs1End", &Level170::stairs1End)
        .Field("stairs2DI", &Level170::stairs2DI)
        .Field("stairs2Start", &Level170::stairs2Start)
        .Field("stairs2End", &Level170::stairs2End)
        .Field("stXPos", &Level170::stXPos)
        .Field("speed", &Level170::speed);
}
ENGINE_REGISTER_COMPONENT(Level170);

// World units per second, chosen by the screen's pixel count so that larger screens get a faster
// Dracula. 1920 x 1080 is 2,073,600 pixels and gives 200; 1280 x 720 is 921,600 and gives 150. The
// limits are tested from the top down and are exclusive, so exactly 2,000,000 still gives 150.
float Level170::SpeedFor(long long pixels) {
    if (pixels > 3'000'000) return 300;
    if (pixels > 2'250'000) return 240;
    if (pixels > 2'000'000) return 200;
    return 150;
}

void Level170::Start() { engine::Forget(Opening(this), "Level170 opening"); }

engine::Task<> Level170::Opening(engine::Ref<Level170> self) {
    levels::Sfx(self->draculaEvilLaugh);
    engine::Transform* lift = self->elevator->transform();
    // The tween moves the elevator in its parent's space, so the stop's world position is
    // converted first; without a parent the two are the same.
    const float stopY = lift->parent()
                            ? lift->parent()->InverseTransformPoint(self->elevatorLastPos->transform()->position()).y
                            : self->elevatorLastPos->transform()->position().y;
    engine::DOLocalMoveY(lift, stopY, kElevatorSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) engine::Forget(ElevatorArrives(self), "Level170 elevator");
    });
    for (const auto& stairs : {self->stairs1DI, self->stairs2DI}) {
        stairs->DragStartedEvent.AddListener([self] {
            if (self) levels::Sfx(self->disappearBlip);
        });
    }
    co_await engine::Delay(kWalkDelayMs);
    if (!self) co_return;
    // Replaces whatever speed the field held before, and must come before Walk, whose legs read
    // it.
    self->speed = SpeedFor(static_cast<long long>(engine::Screen::width()) * engine::Screen::height());
    engine::Forget(Walk(self), "Level170 walk");
}

engine::Tween Level170::WalkTo(engine::Vector3 world) {
    engine::Transform* d = dracula->transform();
    engine::Transform* parent = d->parent();
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    // The tween runs in local units, so the speed is divided by the parent's scale: 200 under a
    // scale of 0.5 becomes 400 local units a second, which is again 200 in the world.
    const float scale = parent ? parent->lossyScale().x : 1;
    return engine::DOLocalMove(d, local, speed / scale).SetSpeedBased().SetEase(engine::Ease::Linear);
}

// Each leg reads its target when it begins, so a staircase moved meanwhile changes the legs to come.
engine::Task<> Level170::Walk(engine::Ref<Level170> self) {
    auto at = [](const engine::Ref<engine::GameObject>& point) { return point->transform()->position(); };
    co_await self->WalkTo(at(self->stairs1Start));
    if (!self) co_return;
    // Locked as Dracula reaches its start: the next leg reads the end point once, so a staircase
    // dragged after that would leave him walking on air.
    self->stairs1DI->setEnabled(false);
    self->minionWalkStepAS->Play();
    co_await self->WalkTo(at(self->stairs1End));
    if (!self) co_return;
    self->minionWalkStepAS->Stop();
    co_await self->WalkTo(at(self->stairs2Start));
    if (!self) co_return;
    self->stairs2DI->setEnabled(false);
    self->minionWalkStepAS->Play();
    co_await self->WalkTo(at(self->stairs2End));
    if (!self) co_return;
    self->minionWalkStepAS->Stop();
    co_await self->WalkTo(at(self->elevatorLastPos) + engine::Vector3{kPastStop, 0, 0});
    // If the elevator came first, Dracula still finishes his walk but no longer causes a loss.
    if (!self || self->over) co_return;
    self->over = true;
    self->Lose(1, nullptr);
}

engine::Task<> Level170::ElevatorArrives(engine::Ref<Level170> self) {
    // The sound stops on arrival even when the level is already lost; only what follows depends on
    // over.
    self->elevatorAS->Stop();
    if (self->over) co_return;
    self->over = true;
    for (const auto& walker : {self->liora, self->dorvin})
        engine::DOMoveX(walker->transform(), kExitX, 1).SetEase(engine::Ease::Linear);
    ExtensionMethods::Play(self->disappearBlip, 0.3f);
    // Matches the 1 s walk to kExitX, so the win is called once Liora and Dorvin are there.
    co_await engine::Delay(1000);
    if (self) self->Win(1, nullptr);
}

engine::Task<bool> Level170::GetHelp() { return Help(this); }

// Moves only the x of each staircase, one after the other, to the x of stXPos. Walk picks up the
// new places as its later legs begin, and the long wait lets the race play out.
engine::Task<bool> Level170::Help(engine::Ref<Level170> self) {
    const float x = self->stXPos->transform()->position().x;
    engine::DOMoveX(self->stairs1DI->transform(), x, 0.3f);
    co_await engine::Delay(300);
    if (!self) co_return true;
    engine::DOMoveX(self->stairs2DI->transform(), x, 0.3f);
    co_await engine::Delay(6000);
    co_return true;
}

}  // namespace game
