/*
 * Plays out a throw whose result depends on one flag. GrassAt sets grassDone when the grass meets
 * the hole; Throw, started by the rock meeting the hand, runs as a timed sequence and reads that
 * flag near its end, going on to FallThrough for the win or to Lose. The waits are separate from
 * the tweens they accompany, so a changed duration may need its delay changed too. After a wait,
 * self is tested before the level is used again.
 */
#include "game/levels/Level142/Level142.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level142::Describe(engine::TypeBuilder<Level142>& t) {
    t.Base<LevelBase>()
        .Field("lioraThinking", &Level142::lioraThinking)
        .Field("pickup", &Level142::pickup)
        .Field("move", &Level142::move)
        .Field("shake", &Level142::shake)
        .Field("disappearFly", &Level142::disappearFly)
        .Field("flipon", &Level142::flipon)
        .Field("disappear2", &Level142::disappear2)
        .Field("grass", &Level142::grass)
        .Field("rock", &Level142::rock)
        .Field("lioraArms", &Level142::lioraArms)
        .Field("rockArm", &Level142::rockArm)
        .Field("minion", &Level142::minion)
        .Field("mask", &Level142::mask)
        .Field("poses", &Level142::poses)
        .Field("hole", &Level142::hole)
        .Field("handR", &Level142::handR);
}
ENGINE_REGISTER_COMPONENT(Level142);

void Level142::Start() {
    levels::Sfx(lioraThinking);
    engine::Ref<Level142> self(this);
    levels::DragOf(grass)->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->shake);
    });
    levels::DragOf(rock)->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->pickup);
    });
    grass->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->GrassAt(other);
    });
    rock->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "handR")) engine::Forget(Throw(self), "Level142 throw");
    });
}

void Level142::GrassAt(engine::Collider2D* other) {
    if (grassDone || !levels::Named(other, "hole")) return;
    grassDone = true;
    AudioManager::PlaySnap();
    levels::StopDragHere(levels::DragOf(grass).tryGet());
    grass->transform()->setPosition(hole->position());
}

// Timeline from the rock's contact: the arm swings at 0.5 s, the rock leaves at 1.0 s, the minion
// turns at 1.5 s.
engine::Task<> Level142::Throw(engine::Ref<Level142> self) {
    AudioManager::PlaySnap();
    levels::Hide(self->rock);
    ExtensionMethods::ReplaceWith(self->lioraArms.at(0), self->lioraArms.at(1));
    co_await engine::Delay(500);
    if (!self) co_return;
    engine::DORotate(self->lioraArms.at(1)->transform(), {0, 0, 10}, 0.5f);
    co_await engine::Delay(500);
    if (!self) co_return;
    engine::Transform* thrown = self->rockArm.get();
    thrown->SetParent(self->transform());
    thrown->SetAsLastSibling();
    // The flight is set for 0.7 s and the rock is destroyed after 0.5 s, so at linear speed it
    // disappears about 71% of the way to the minion's position.
    engine::DOMove(thrown, self->minion->position(), 0.7f).SetEase(engine::Ease::Linear);
    levels::Sfx(self->disappearFly);
    co_await engine::Delay(500);
    if (!self) co_return;
    if (self->rockArm) engine::Destroy(self->rockArm->gameObject());
    self->minion->setLocalScale({-1.5f, 1.5f, 0});
    levels::Sfx(self->flipon);
    // Read only now, so grass laid on the hole up to 1.5 s after the rock touched the hand still
    // gives the win.
    if (!self->grassDone) {
        std::vector<engine::Vector3> path{self->poses.at(0)->position(), self->poses.at(1)->position()};
        engine::DOPath(self->minion, path, 1.2f, engine::PathType::CatmullRom, engine::PathMode::Full3D, 10)
            .SetEase(engine::Ease::Linear);
        levels::Sfx(self->move);
        self->Lose(1.5f, nullptr);
        co_return;
    }
    co_await FallThrough(self);
}

engine::Task<> Level142::FallThrough(engine::Ref<Level142> self) {
    engine::DOMove(self->minion, self->grass->transform()->position(), 1).SetEase(engine::Ease::Linear);
    levels::Sfx(self->move);
    co_await engine::Delay(1000);
    if (!self) co_return;
    for (engine::Transform* t : {self->grass->transform(), self->minion.get()}) {
        t->SetParent(self->mask.get());
        // Relative: each drops 1000 units from where it stands, for instance from y 200 to -800.
        // Without SetRelative both would head for y -1000 itself.
        engine::DOMoveY(t, -1000, 1).SetRelative().SetEase(engine::Ease::InSine);
    }
    levels::Sfx(self->disappear2);
    self->Win(2, nullptr);
}

engine::Task<bool> Level142::GetHelp() { return Help(this); }

engine::Task<bool> Level142::Help(engine::Ref<Level142> self) {
    levels::Sfx(self->shake);
    // The grass has to arrive first: its contact sets grassDone, and the rock's contact starts the
    // throw.
    co_await engine::DOMove(self->grass->transform(), self->hole->position(), 1);
    if (!self) co_return true;
    levels::Sfx(self->pickup);
    co_await engine::DOMove(self->rock->transform(), self->handR->position(), 1);
    // Win is called about 2.5 s after the rock's contact (1.5 s of throw, 1 s of charge), well
    // inside this wait.
    co_await engine::Delay(5000);
    co_return true;
}

}  // namespace game
