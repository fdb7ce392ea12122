#pragma once
// Level 182: picking up the cape wakes the vampire; from then on Liora can be dragged and he
// creeps after her. Led over the spot named "target" he is struck by the arrow: won. Reaching
// Liora first loses.
//
// Each sixtieth of a second of game time he closes a hundredth of the gap, compounded over the
// frame's length, so that the chase plays alike at any frame rate (and holds while paused).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level182 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kChaseShare = 1.0f / 100, kStepsPerSecond = 60;
    static constexpr float kHelpLeadX = 700;

    engine::AudioClip disappearBlip, dorvinVampir, okArrow, crash;
    engine::Ref<DraggableItem> cape;
    // Off until the cape is taken; the chase runs only while it is on.
    engine::Ref<DraggableItem> liora;
    engine::Ref<TriggerEmitter> vamp;
    // Element 0 asleep, 1 awake; their parent is mirrored when he wakes.
    std::vector<engine::Ref<engine::GameObject>> vampFaces;
    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::GameObject> vampDead;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level182>& t);

    bool capeDragged() const { return capeDragged_; }

private:
    void Awaken();
    static engine::Task<> WakeUp(engine::Ref<Level182> self);
    static engine::Task<> Contact(engine::Ref<Level182> self, engine::Ref<engine::GameObject> other);
    static engine::Task<bool> Help(engine::Ref<Level182> self);

    bool capeDragged_ = false;
};

}  // namespace game
