#pragma once
// Level 207: swipes move Liora one place on her three-by-three grid and the slime copies each
// move mirrored left to right. The hammer dropped on the crack opens a hole; with the hole open
// and the slime on column 2, row 2 it falls in and the level is won 1.5 s later. No loss.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level207 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kLast = 2;

    engine::AudioClip monster, hammerAudio, disappearBlip;
    engine::Ref<TriggerEmitter> crack;
    // Hidden until the crack breaks; its first child holds the falling slime.
    engine::Ref<TriggerEmitter> hole;
    // Options 0 and 2 sideways (Liora right, left), 1 and 3 up and down.
    engine::Ref<SwipeableItem> si;
    std::vector<engine::Ref<engine::Transform>> lioraPosesX, lioraPosesY, slimePosesX;
    engine::Ref<engine::Transform> liora, slime;
    engine::Ref<DraggableItem> hammer;
    int lioraIndexX = 2;
    int lioraIndexY = 1;
    int slimeIndexX = 0;
    int slimeIndexY = 1;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level207>& t);

private:
    // Liora's column moves by `dx` and the slime's by -dx; both rows by `dy`; within the grid.
    void Step(int dx, int dy);
    void Place();
    void Check();
    void Drop();
    static engine::Task<> BreakCrack(engine::Ref<Level207> self);
    static engine::Task<bool> Help(engine::Ref<Level207> self);
};

}  // namespace game
