#pragma once
// Level 212: red slimes march again and again while Vesna shoots each one. The yellow slimes
// dragged onto the hook hang on the nearest free hook point, and the platform sinks under each;
// with every point taken it falls on the slime below and the level is won 2 s later. No loss.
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
#include "game/levels/Level212/Level212_RedSlime.h"

namespace game {

class Level212 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kSinkPerSlime = 10;
    static constexpr float kFallenY = -365;

    struct HookPoint {
        engine::Ref<engine::GameObject> hookPoi;
        bool isCoupled = false;
    };

    std::vector<engine::Ref<engine::GameObject>> explosions;
    std::vector<engine::Ref<Level212_RedSlime>> redSlimes;
    // Each named "slime", with a DraggableItem and a collider.
    std::vector<engine::Ref<engine::GameObject>> yellowSlimes;
    engine::Ref<engine::Transform> vesnaHead;
    engine::Ref<engine::Transform> crushedSlime;
    // Its parent is the platform.
    engine::Ref<TriggerEmitter> hook;
    std::vector<engine::Ref<engine::GameObject>> hookPoints;
    engine::Ref<DraggableItem> slimeOnBack;
    engine::AudioClip belirme, fall;
    std::vector<HookPoint> HookPoints;
    engine::Ref<engine::Transform> platform;
    // One per yellow slime: it hangs on a hook point.
    std::vector<bool> coupledSlimes;
    int tempSiblingIndex = 0;
    bool hintAnimating = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level212>& t);

private:
    int YellowIndexOf(const engine::GameObject* o) const;
    void Hang(engine::Collider2D* other);
    void Fall();
    static engine::Task<> ShootingRedSlimes(engine::Ref<Level212> self, size_t index);
    static engine::Task<bool> Help(engine::Ref<Level212> self);
};

}  // namespace game
