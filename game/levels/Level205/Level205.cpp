/*
 * Runs three things side by side: swipes that put Liora on a lane, a timed loop that launches
 * obstacles, and a contact trigger that decides the outcome. They meet in `over`, which Contact
 * and GetHelp set and the loop reads after its waits. The swing and the rising obstacles are
 * tweens tagged with this component, so StopMotion can halt them together.
 */
#include "game/levels/Level205/Level205.h"

#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level205::Describe(engine::TypeBuilder<Level205>& t) {
    t.Base<LevelBase>()
        .Field("parasutle", &Level205::parasutle)
        .Field("move", &Level205::move)
        .Field("yerineYerlesme", &Level205::yerineYerlesme)
        .Field("si", &Level205::si)
        .Field("liora", &Level205::liora)
        .Field("poses", &Level205::poses)
        .Field("obstacles", &Level205::obstacles)
        .Field("startPos", &Level205::startPos)
        .Field("targetPos", &Level205::targetPos)
        .Field("lioraOnGrass", &Level205::lioraOnGrass)
        .Field("lioraIndex", &Level205::lioraIndex);
}
ENGINE_REGISTER_COMPONENT(Level205);

void Level205::Start() {
    engine::Ref<Level205> self(this);
    levels::Sfx(parasutle);
    // Endless swing to 90 degrees and back; the id is what lets StopMotion find it.
    engine::DORotate(liora->transform(), {0, 0, 90}, 5).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo).SetId(this);
    if (si->swipeOptions.size() >= 2) {
        si->swipeOptions[0].onSwiped.AddListener([self] {
            // The index stops at 2: 0 becomes 1, 1 becomes 2, and 2 stays, though MoveTo still
            // plays its sound.
            if (self) self->MoveTo(self->lioraIndex <= 1 ? self->lioraIndex + 1 : self->lioraIndex);
        });
        si->swipeOptions[1].onSwiped.AddListener([self] {
            if (self) self->MoveTo(self->lioraIndex > 0 ? self->lioraIndex - 1 : self->lioraIndex);
        });
    }
    liora->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Contact(other);
    });
    engine::Forget(Obstacles(self), "Level205 obstacles");
}

void Level205::MoveTo(int lane) {
    lioraIndex = lane;
    if (lane >= 0 && lane < static_cast<int>(poses.size())) liora->transform()->setPosition(poses[lane]->position());
    levels::Sfx(move);
}

engine::Task<> Level205::Obstacles(engine::Ref<Level205> self) {
    // The loop uses obstacles[0] to [2], and Launch picks from poses, so shorter lists end it
    // here.
    if (self->obstacles.size() < 3 || self->poses.empty()) co_return;
    while (!self->over) {
        for (int i = 0; i < kObstaclesBeforeGrass; ++i) {
            // The upper bound is excluded, so this picks 0 or 1 and never the grass at 2.
            self->Launch(self->obstacles[engine::Random::Range(0, 2)].get());
            // A launch every 3.5 s against a 3 s rise means an obstacle has finished before it can
            // be reused. The first grass comes after 6 x 3.5 = 21 s.
            co_await engine::Delay(kLaunchEveryMs);
            if (self->over) co_return;
        }
        self->Launch(self->obstacles[2].get());
        co_await engine::Delay(kLaunchEveryMs);
    }
}

void Level205::Launch(engine::Transform* obstacle) {
    ++launches_;
    const engine::Vector3 lane = poses[engine::Random::Range(0, static_cast<int>(poses.size()))]->position();
    obstacle->setPosition({lane.x, startPos->position().y, 0});
    const engine::Transform* parent = obstacle->parent();
    // The tween works in the parent's local space while the target is a world position, hence the
    // conversion. Under an unscaled, unrotated parent at y 100, a target at y 600 gives 500.
    const float endY = parent ? parent->InverseTransformPoint(targetPos->position()).y : targetPos->position().y;
    engine::DOLocalMoveY(obstacle, endY, kRiseSeconds).SetEase(engine::Ease::Linear).SetId(this);
}

void Level205::StopMotion() { engine::Tweens::Kill(static_cast<const engine::Object*>(this)); }

void Level205::Contact(engine::Collider2D* other) {
    // The first contact decides the level; later ones, even with the grass, change nothing.
    if (over || !other) return;
    over = true;
    StopMotion();
    if (levels::Named(other, "grass")) {
        ExtensionMethods::ReplaceWith(levels::ObjectOf(liora), lioraOnGrass);
        Win(1, nullptr);
        levels::Sfx(yerineYerlesme);
    } else {
        Lose(1, nullptr);
    }
}

engine::Task<bool> Level205::GetHelp() {
    // Set before the win so that an obstacle touching Liora during the remaining second cannot
    // turn it into a loss.
    over = true;
    Win(1, nullptr);
    co_return true;
}

}  // namespace game
