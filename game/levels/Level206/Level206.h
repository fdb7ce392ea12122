#pragma once
// Level 206: the sword drawn through the big slime halves it, and through each half quarters
// it; the red slime eats each of the four small slimes brought to it and, at the fourth, turns
// into its full form: won 1.5 s later. No loss.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level206 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kMeal = 4;
    static constexpr int kHalvesImmuneMs = 1000;

    engine::AudioClip monster, belirme, yemekYeme;
    engine::Ref<TriggerEmitter> slime, slime1_1, slime1_2;
    std::vector<engine::Ref<DraggableItem>> slime1_1_children, slime1_2_children;
    engine::Ref<TriggerEmitter> slimeRed;
    engine::Ref<engine::GameObject> slimeRed2;
    engine::Ref<DraggableItem> sword;
    int cnt = 0;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level206>& t);

private:
    static void Hop(engine::Transform* t);
    void CutHalf(const engine::Ref<TriggerEmitter>& half, const std::vector<engine::Ref<DraggableItem>>& pieces);
    // Only the four small slimes are food.
    bool IsSmallSlime(const engine::GameObject* o) const;
    void Bite(engine::Collider2D* other);
    static engine::Task<> FirstCut(engine::Ref<Level206> self);
    static engine::Task<bool> Help(engine::Ref<Level206> self);
};

}  // namespace game
