/*
 * Runs a dodging game from Update, which shifts the clouds left by frame time and wins once
 * cloud15 has gone far enough. Swipes change planePos through Up and Down, and MoveTo turns that
 * lane into a position. The flag over is shared by the win, the crash and the help: once set, it
 * halts the clouds and makes later swipes and contacts count for nothing.
 */
#include "game/levels/Level11/Level11.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level11::Describe(engine::TypeBuilder<Level11>& t) {
    t.Base<LevelBase>()
        .Field("loop", &Level11::loop)
        .Field("yildirimA", &Level11::yildirimA)
        .Field("clouds", &Level11::clouds)
        .Field("cloudSpeed", &Level11::cloudSpeed)
        .Field("plane", &Level11::plane)
        .Field("plane2", &Level11::plane2)
        .Field("i", &Level11::i)
        .Field("cloud15", &Level11::cloud15)
        .Field("planePos", &Level11::planePos);
}
ENGINE_REGISTER_COMPONENT(Level11);

void Level11::Start() {
    engine::Ref<Level11> self(this);
    if (auto* emitter = plane->GetComponent<TriggerEmitter>()) {
        emitter->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->OnPlaneTrigger(other);
        });
    }
    auto& options = plane->swipeOptions;
    // Options are bound by index, and the size checks leave a direction unbound when the scene
    // defines fewer than two.
    if (options.size() > 0) options[0].onSwiped.AddListener([self] {
        if (self) self->Up();
    });
    if (options.size() > 1) options[1].onSwiped.AddListener([self] {
        if (self) self->Down();
    });
}

void Level11::Update() {
    if (over) return;
    if (cloud15 && cloud15->anchoredPosition().x < kPassedX) {
        over = true;
        Win(nullptr);
    }
    // Scaling by frame time keeps the speed independent of the frame rate: at 200 units a second,
    // a 0.02 s frame moves a cloud 4 units.
    const float step = cloudSpeed * engine::Time::deltaTime();
    for (const auto& cloud : clouds) {
        if (!cloud) continue;
        engine::Vector2 p = cloud->anchoredPosition();
        cloud->setAnchoredPosition(engine::Vector2(p.x - step, p.y));
    }
}

void Level11::Up() {
    if (over || planePos >= 1) return;
    MoveTo(planePos + 1);
}

void Level11::Down() {
    if (over || planePos <= -1) return;
    MoveTo(planePos - 1);
}

void Level11::MoveTo(int lane) {
    // Lane -1 gives y = -350, lane 0 gives 0 and lane 1 gives 350; x stays at kPlaneX. The callers
    // keep the lane within -1 to 1.
    planePos = lane;
    plane->gameObject()->rectTransform()->setAnchoredPosition(engine::Vector2(kPlaneX, planePos * kLaneHeight));
    AudioManager::PlayMove();
}

void Level11::OnPlaneTrigger(engine::Collider2D* other) {
    // Matches part of the name, so numbered clouds such as "cloud15" count too.
    if (over || !other || other->gameObject()->name().find("cloud") == std::string::npos) return;
    engine::Forget(Crash(this), "Level11 crash");
}

engine::Task<> Level11::Crash(engine::Ref<Level11> self) {
    levels::Sfx(self->yildirimA);
    if (self->loop) self->loop->Stop();
    self->over = true;
    engine::Tweens::Kill("bg");

    // The struck plane flickers and stays shown.
    const int interval = self->i;
    // Even flips show plane2 and odd ones hide it, so at 100 ms it blinks for 400 ms and ends
    // hidden, which is why it is shown once more below.
    for (int flip = 0; flip < 4; ++flip) {
        levels::Show(self->plane2, flip % 2 == 0);
        co_await engine::Delay(interval);
        if (!self) co_return;
    }
    levels::Show(self->plane2, true);
    self->Lose(nullptr);
}

engine::Task<bool> Level11::GetHelp() {
    if (over) co_return false;
    // Set before the scene opens, so that Update cannot also win and a cloud contact cannot start
    // a crash.
    over = true;
    SceneTransitionManager::OpenEndLevelScene(true);
    co_return true;
}

}  // namespace game
