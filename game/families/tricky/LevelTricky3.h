#pragma once
// The eyes level: the two loose eyes dragged into the mummy's eye area wake it; its hands
// turn and a sliding door sounds.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

class LevelTricky3 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip yerlestirme, slidingDoor, pickup;
    // Its bounding box is the eye area.
    engine::Ref<engine::Collider2D> trigCollider;
    engine::Ref<DraggableItem> eye1, eye2;
    engine::Ref<engine::GameObject> eyesOnMummy;
    engine::Ref<engine::Transform> hand1, hand2, eye1Placed, eye2Placed;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<LevelTricky3>& t);

    bool isDone() const { return done; }

private:
    // Places the eye when it stands in the area; answers whether it is in place.
    bool Place(const engine::Ref<DraggableItem>& eye, const engine::Ref<engine::Transform>& placed, bool& inBounds);
    void Wake();
    static engine::Task<bool> Help(engine::Ref<LevelTricky3> self);

    bool done = false;
    bool eye1Inbounds = false;
    bool eye2InBounds = false;
};

}  // namespace game
