#pragma once
// Level 46: Liora floats in space and is dragged out of the way of asteroids launched at her on
// a fixed timetable. When she has outlasted them all her ship picks her up and the level is
// won; an asteroid that touches her explodes her and loses. An arcade level: its help opens the
// win screen at once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"

namespace game {

class Level46 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip leaving, coming;
    engine::Ref<AnimatingText> text1;
    // Launched in list order.
    std::vector<engine::Ref<engine::RectTransform>> asteroids;
    // Carries a DraggableItem and a TriggerEmitter.
    engine::Ref<engine::RectTransform> liora;
    // Canvas units per second, one per asteroid.
    std::vector<float> speeds;
    engine::Ref<engine::RectTransform> ship;
    // The ship's anchored position less Liora's, taken at the start.
    engine::Vector2 shipOffset;
    float shipSpeed = 250;
    // Seconds between two launches.
    float asteroidDur = 2.5f;
    engine::Ref<engine::Transform> expPrefab;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level46>& t);

    // When asteroid i is launched, and when the ship comes, in seconds from the start.
    float LaunchTime(int i) const { return asteroidDur * static_cast<float>(i + 1); }
    float PickUpTime() const { return asteroidDur * static_cast<float>(asteroids.size() + 2); }

private:
    void Launch(int i);
    void PickUp();
    void Hit(engine::Collider2D* other);
};

}  // namespace game
