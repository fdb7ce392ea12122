#pragma once
// Level 240: a plane sinks over the sea for five seconds. Each cloud the player drags into it
// tilts its nose up 15 degrees; when the flight ends, three clouds in win as the sea slows to a
// stop, fewer crash the plane and lose.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level240 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<TriggerEmitter> plane;
    engine::Ref<engine::GameObject> crashAltitude, crashedPlane, planeTarget;
    std::vector<engine::Ref<DraggableItem>> clouds;
    engine::Ref<engine::Animator> seaAnimator;
    engine::Ref<engine::Image> speedLines1, speedLines2, speedLinesBorder;

    static constexpr int kClouds = 3;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level240>& t);

    int corrections() const { return correctionCount; }

private:
    void AnimSpeed(engine::Ref<engine::Image> line, engine::Vector3 firstPos);
    void OnHit(const engine::Collider2D* other);
    void EndOfFlight();
    static engine::Task<bool> Help(engine::Ref<Level240> self);

    int correctionCount = 0;
    engine::Ref<DraggableItem> autoMovingCloud;
    bool autoHelp = false;
};

}  // namespace game
