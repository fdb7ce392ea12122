#pragma once
// The ship in a storm: before each wave reaches it, a swipe turns the ship to face the side
// the wave comes from. A wave that strikes it side-on starts the storm over.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace engine {
class Collider2D;
}

namespace game {

class Bonus4 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip whoosh, wave;
    // Facing right (0), bottom (1), left (2), top (3); each carries a contact emitter.
    std::vector<engine::Ref<SwipeableItem>> ships;
    // The wave templates at their places: right, bottom, left, top.
    std::vector<engine::Ref<engine::GameObject>> waves;
    engine::Ref<engine::Transform> seaLeftPart, seaRightPart, seaParent;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Bonus4>& t);

    float seaSpeed() const { return seaAnimationSpeed; }

private:
    engine::Routine _Waves();
    void SendWave(int from, int to);
    void RotateShip(int prev, int next);
    void Crash(engine::Collider2D* coll, int index);
    void Res();

    float waitTime = 3.7f;
    engine::Coroutine co;
    float seaAnimationSpeed = -100;
};

}  // namespace game
