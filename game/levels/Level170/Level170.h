#pragma once
// Level 170: the elevator takes 6 s to come for Liora and Dorvin while Dracula, after 1.8 s,
// walks at a fixed speed over two staircases towards its stop. Dragged aside before he sets foot
// on them, the staircases make his way longer than the elevator's.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

class Level170 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip draculaEvilLaugh, disappearBlip;
    engine::Ref<engine::AudioSource> minionWalkStepAS, elevatorAS;
    engine::Ref<engine::GameObject> elevator, elevatorLastPos, liora, dorvin, dracula;
    engine::Ref<DraggableItem> stairs1DI;
    engine::Ref<engine::GameObject> stairs1Start, stairs1End;
    engine::Ref<DraggableItem> stairs2DI;
    engine::Ref<engine::GameObject> stairs2Start, stairs2End;
    engine::Ref<engine::GameObject> stXPos;
    // World units a second; bigger screens get a faster Dracula.
    float speed = 250;

    // Dracula's speed for a screen of `pixels` pixels.
    static float SpeedFor(long long pixels);

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level170>& t);

private:
    static engine::Task<> Opening(engine::Ref<Level170> self);
    static engine::Task<> ElevatorArrives(engine::Ref<Level170> self);
    static engine::Task<> Walk(engine::Ref<Level170> self);
    static engine::Task<bool> Help(engine::Ref<Level170> self);
    engine::Tween WalkTo(engine::Vector3 world);
};

}  // namespace game
