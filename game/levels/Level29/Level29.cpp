/*
 * Runs the jump as a chain of callbacks around one flag. After the opening text and a three-second
 * pause, a tween carries the island in, and the plane's tap and the parachutist's trigger are
 * hooked up. A tap ends that tween and hands motion to Update, which moves the faller each frame
 * until a trigger contact or the screen edge decides the result. The inherited over flag marks a
 * settled level: the tap, the landing, the edge check and help test it before they act.
 */
#include "game/levels/Level29/Level29.h"

#include <algorithm>
#include <string>

#include "engine/io/Application.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level29::Describe(engine::TypeBuilder<Level29>& t) {
    t.Base<LevelBase>()
        .Field("disappearSpiral", &Level29::disappearSpiral)
        .Field("parasutses", &Level29::parasutses)
        .Field("airPlaneAudio", &Level29::airPlaneAudio)
        .Field("textMain", &Level29::textMain)
        .Field("sea", &Level29::sea)
        .Field("fly", &Level29::fly)
        .Field("plane", &Level29::plane)
        .Field("island", &Level29::island)
        .Field("islandSpeed", &Level29::islandSpeed)
        .Field("scene", &Level29::scene)
        .Field("flySpeed", &Level29::flySpeed)
        .Field("isFlying", &Level29::isFlying);
}
ENGINE_REGISTER_COMPONENT(Level29);

void Level29::Start() { engine::Forget(Opening(this), "Level29 opening"); }

// The level can be destroyed during a wait, so self is tested after each one before it is used
// again.
engine::Task<> Level29::Opening(engine::Ref<Level29> self) {
    co_await self->textMain->Play();
    if (!self) co_return;
    co_await ExtensionMethods::WaitAsync(self.get(), 3);
    if (!self) co_return;
    self->Approach();
}

void Level29::Approach() {
    approaching_ = true;
    engine::Ref<Level29> self(this);
    // Speed-based, so islandSpeed is units per second, not a duration: from x = 1617 to -383 is
    // 2000 units, or 10 seconds at 200.
    engine::DOAnchorPosX(island, kIslandPassedX, islandSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetId(island.get())
        .OnComplete([self] {
            if (self) self->Missed();
        });
    plane->onPress.AddListener([self] {
        if (self) self->Jump();
    });
    if (auto* emitter = fly->GetComponent<TriggerEmitter>()) {
        emitter->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->OnLanding(other);
        });
    }
}

void Level29::Missed() {
    over = true;
    StopEngine();
    Lose(nullptr);
}

void Level29::Jump() {
    if (over) return;
    engine::Tweens::Kill(kPlaneTweenId);
    if (sea) sea->setEnabled(false);
    // The approach has to stop here: its completion calls Missed, which would lose the level
    // during the fall.
    engine::Tweens::Kill(island);
    levels::Sfx(parasutses);

    fly->gameObject()->SetActive(true);
    fly->SetParent(scene.get(), true);
    isFlying = true;

    engine::Ref<Level29> self(this);
    engine::DOAnchorPosX(plane->gameObject()->rectTransform(), kPlaneGoneX, 2 * islandSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->StopEngine();
        });
    // over stays false during the fall, so this line, not the check at the top, is what bars a
    // second jump.
    plane->interactable = false;
}

void Level29::Update() {
    if (!isFlying) return;
    fly->setAnchoredPosition(fly->anchoredPosition() + flySpeed * engine::Time::deltaTime());
    if (!over && FlyIsOffScreen()) OffScreen();
}

// On the screen-overlay canvas world points are screen pixels.
bool Level29::FlyIsOffScreen() const {
    const auto corners = fly->GetWorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    // Off screen means wholly past one edge: with a width of 1080, minX = 1081 counts, but minX =
    // 1080 does not.
    return maxX < 0 || minX > width || maxY < 0 || minY > height;
}

void Level29::OnLanding(engine::Collider2D* other) {
    if (over || !other) return;
    const std::string& name = other->gameObject()->name();
    if (name == "waterTrig") IntoWater();
    else if (name == "island") OntoIsland();
}

void Level29::IntoWater() {
    levels::Sfx(disappearSpiral);
    over = true;
    isFlying = false;
    // FastBeyond360 keeps the full turn, say from z = 30 to 390; by the shortest way those two
    // angles are the same.
    engine::DOLocalRotate(fly, fly->localEulerAngles() + engine::Vector3(0, 0, 360), 1, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear);
    engine::DOScale(fly, 0.f, 1);
    StopEngine();
    Lose(1, nullptr);
}

void Level29::OntoIsland() {
    AudioManager::PlaySnap();
    isFlying = false;
    over = true;
    Win(1, nullptr);
}

// A fall that meets neither the island nor the water would go on for ever: it loses as soon as
// the parachutist is wholly out of sight.
void Level29::OffScreen() {
    over = true;
    isFlying = false;
    StopEngine();
    Lose(nullptr);
}

// OntoIsland doesn't call this, so after a landing the engine is heard until the plane's exit
// tween completes.
void Level29::StopEngine() {
    if (airPlaneAudio) airPlaneAudio->Stop();
}

engine::Task<bool> Level29::GetHelp() {
    if (over) co_return false;
    over = true;
    SceneTransitionManager::OpenEndLevelScene(true);
    co_return true;
}

}  // namespace game
