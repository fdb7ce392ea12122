#pragma once
// Level 191: a shot before Liora has the bow is Kenzo's, which misses Dracula and loses; the bow
// dragged onto Liora first lets the shoot button fire her arrow, which hits him and wins. The
// button fires once either way.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level191 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kLioraArrowSeconds = 0.5f;
    static constexpr float kKenzoArrowSeconds = 2;
    static constexpr int kLossAfterShotMs = 100;

    engine::AudioClip pickup, okArrow, crash;
    engine::Ref<engine::Button> shootBtn;
    engine::Ref<engine::Transform> kenzoArrow, lioraArrow, kenzoArrowTarget, lioraArrowTarget;
    // Liora without the bow; liora2 holds it.
    engine::Ref<TriggerEmitter> liora;
    engine::Ref<engine::GameObject> liora2;
    // At the start, after Kenzo's shot, hit by Liora's arrow.
    std::vector<engine::Ref<engine::GameObject>> draculas;
    engine::Ref<DraggableItem> bow;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level191>& t);

private:
    void BowReaches(engine::Collider2D* other);
    void FireLiorasArrow();
    static engine::Task<> Shoot(engine::Ref<Level191> self);
    static engine::Task<bool> Help(engine::Ref<Level191> self);
};

}  // namespace game
