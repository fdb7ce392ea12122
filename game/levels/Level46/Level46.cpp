/*
 * Books the whole level on timers at the start and lets a collision cut it short. Start schedules
 * one Launch per asteroid and one PickUp, which wins; Hit loses. The timers are not cancelled when
 * the level ends, so both callbacks check the over flag as they fire.
 */
#include "game/levels/Level46/Level46.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level46::Describe(engine::TypeBuilder<Level46>& t) {
    t.Base<LevelBase>()
        .Field("leaving", &Level46::leaving)
        .Field("coming", &Level46::coming)
        .Field("text1", &Level46::text1)
        .Field("asteroids", &Level46::asteroids)
        .Field("liora", &Level46::liora)
        .Field("speeds", &Level46::speeds)
        .Field("ship", &Level46::ship)
        .Field("shipOffset", &Level46::shipOffset)
        .Field("shipSpeed", &Level46::shipSpeed)
        .Field("asteroidDur", &Level46::asteroidDur)
        .Field("expPrefab", &Level46::expPrefab);
}
ENGINE_REGISTER_COMPONENT(Level46);

// The timetable is fixed now; it does not wait for the text.
void Level46::Start() {
    // Measured before the ship moves, so PickUp can restore the same offset wherever Liora has
    // been dragged.
    shipOffset = ship->anchoredPosition() - liora->anchoredPosition();
    engine::Forget(text1->Play(), "Level46 text");

    engine::Ref<Level46> self(this);
    // At the default 2.5 s step, four asteroids leave at 2.5, 5, 7.5 and 10 s and the ship comes
    // at 15 s.
    for (int i = 0; i < static_cast<int>(asteroids.size()); ++i)
        ExtensionMethods::WaitAndDo(self, LaunchTime(i), [self, i] { self->Launch(i); });
    ExtensionMethods::WaitAndDo(self, PickUpTime(), [self] { self->PickUp(); });

    if (auto* emitter = liora->GetComponent<TriggerEmitter>()) {
        emitter->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->Hit(other);
        });
    }
}

void Level46::Update() {
    if (levels::Shown(text1) && levels::FirstPointerPressedThisFrame()) levels::Hide(text1);
}

// Sent at twice the offset from the asteroid to Liora, taken as a point of its own.
void Level46::Launch(int i) {
    if (over) return;
    const auto& asteroid = asteroids[static_cast<size_t>(i)];
    // Positions are read once, so later dragging does not bend the path. Liora at (0, 100) and an
    // asteroid at (400, 300) give the end point (-800, -400).
    const engine::Vector2 l = liora->anchoredPosition();
    const engine::Vector2 a = asteroid->anchoredPosition();
    engine::DOAnchorPos(asteroid, (l - a) * 2.f, speeds[static_cast<size_t>(i)])
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetId(this);
}

void Level46::PickUp() {
    if (over) return;
    // The ship's end point is read once below, so Liora must not be dragged away from it.
    if (auto* drag = liora->GetComponent<DraggableItem>()) drag->Disable();
    ship->setAnchoredPosition(liora->anchoredPosition() + shipOffset);
    levels::Sfx(coming);

    engine::Ref<Level46> self(this);
    engine::DOAnchorPos(ship, liora->anchoredPosition(), 2).OnComplete([self] {
        if (!self) return;
        levels::Sfx(self->leaving);
        self->liora->gameObject()->SetActive(false);
        // Relative, so the ship leaves opposite its approach: an offset of (500, 200) moves it on
        // by (-500, -200).
        engine::DOAnchorPos(self->ship, -self->shipOffset, 2).SetRelative().SetEase(engine::Ease::InQuad);
    });
    Win(2.5f, nullptr);
}

// Does not look at `over`: a hit during the ship's approach still loses.
void Level46::Hit(engine::Collider2D* other) {
    if (!levels::NameContains(other, "ast")) return;
    over = true;
    // Launch gave every asteroid tween this id, so one call stops all those in flight.
    engine::Tweens::Kill(this);
    other->gameObject()->SetActive(false);
    liora->gameObject()->SetActive(false);
    if (expPrefab) {
        engine::GameObject* explosion = engine::Instantiate(expPrefab->gameObject(), transform(), false);
        explosion->transform()->setPosition(liora->position());
        explosion->transform()->setRotation(engine::Quaternion::identity());
        explosion->SetActive(true);
    }
    Lose(nullptr);
}

engine::Task<bool> Level46::GetHelp() {
    if (over) co_return false;
    // Makes the timers still pending do nothing and a second call return false.
    over = true;
    SceneTransitionManager::OpenEndLevelScene(true);
    co_return true;
}

}  // namespace game
