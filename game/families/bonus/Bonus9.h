#pragma once
// The car and the vampire: a tap opens the car, and holding its ignition for 8 s fills the
// air with exhaust smoke until the vampire flees. Letting go earlier clears the smoke and the
// 8 s start again at the next press.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Bonus9 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float HoldSeconds = 8;

    engine::AudioClip kapiyiAcma, motorSesi, appear, move;
    // The closed car (0) and the ignition (1), whose parent is the opened car.
    std::vector<engine::Ref<ButtonExtended>> cars;
    engine::Ref<engine::GameObject> smoke;
    // Where the puffs drift to, one per puff, in order.
    std::vector<engine::Ref<engine::Transform>> smokePos;
    // Hovers by its child "body".
    engine::Ref<engine::Transform> dracula, draculaTargetPos;
    // At the start (0) and once the smoke has done its work (1).
    std::vector<engine::Ref<engine::GameObject>> draculaFaces;
    engine::Ref<engine::GameObject> overlay;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Bonus9>& t);

    int puffs() const { return static_cast<int>(smokes.size()); }
    bool isFleeing() const { return isDone; }

private:
    void Open();
    void HoldStep();
    void LetGo();
    engine::Routine _Smoke();
    void Flee();
    engine::Transform* OpenedCar() const;

    float startTime = 0;
    bool pressing = false;
    bool isDone = false;
    engine::Coroutine co;
    std::vector<engine::Ref<engine::GameObject>> smokes;
};

}  // namespace game
