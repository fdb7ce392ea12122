#pragma once
// Level 228: Vura, Revovoze and Vesna brawl in a group that follows the bottle's height within
// its bounds. The bottle reaches Dovir only through the ventilation: dropped into it, the
// ventilation can be dragged to its place by Dovir, the bottle flies out to him, and the
// level is won. Cannot be lost.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level228 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<DraggableItem> bottle, ventilation;
    engine::Ref<engine::GameObject> vura, revovoze, vesna, snapPoint, dovir, dovirWithBottle, dragParent, tripple;
    engine::Ref<TriggerEmitter> ventilationTrigger;
    engine::Ref<engine::RectTransform> tripleConstraint;
    float shakeTime = 0.5f;
    float power = 10;
    float randomness = 90;
    int vibrato = 10;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level228>& t);

    bool bottleInVent() const { return isBottleInVent_; }

private:
    void FightShakeAnimation(engine::Ref<engine::Transform> trns);
    void VentReached(engine::Collider2D* other);
    static engine::Task<bool> Help(engine::Ref<Level228> self);

    bool isBottleInVent_ = false;
    engine::Ref<engine::Transform> tempParent_;
    int tempSiblingIdx_ = 0;
    float y_pos_ = 0;
    std::array<engine::Vector3, 4> corners_{};
};

}  // namespace game
