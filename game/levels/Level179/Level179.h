#pragma once
// Level 179: vampire Dorvin backs away from the dragged garlic inside his rectangle; herded
// into the bed's trigger he lies down and the level is won. Cannot be lost.
//
// His step away is a fiftieth of his distance from the garlic for each sixtieth of a second of
// game time, compounded over the frame's length, so that the herding plays alike at any frame
// rate (and stands still while the game is paused).
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level179 : public LevelBase, public IHelpableLevel {
public:
    // Below this share of the screen's height between them, he backs away.
    static constexpr float kNearShareOfHeight = 0.10683761f;
    // A fiftieth of the gap per sixtieth of a second.
    static constexpr float kStepShare = 1.0f / 50, kStepsPerSecond = 60;

    engine::AudioClip lioraNoNo, pickup, shake, dorvinVampire;
    engine::Ref<DraggableItem> garlic;
    engine::Ref<engine::Transform> dorvin;
    engine::Ref<TriggerEmitter> bed;
    engine::Ref<engine::GameObject> bed2;
    // The help's first point for the garlic, on his side away from the bed.
    engine::Ref<engine::Transform> pos1;
    engine::Ref<engine::RectTransform> dorvinConstraintRect;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level179>& t);

    float minDistance() const { return minDistance_; }

private:
    void Flee();
    bool InsideRect(engine::Vector3 p) const;
    void IntoBed(engine::Collider2D* other);
    static engine::Task<bool> Help(engine::Ref<Level179> self);

    CanvasPlace dorvinSp_;
    float minDistance_ = 0;
    float playTime_ = 0;
};

}  // namespace game
