#pragma once
// Level 70: two things in either order: the hammer dragged into the electric box shakes it
// open, sparks show and a crackle repeats; the bucket dragged to its spot tips and floods the
// floor. With both done lightning shocks Loki and the level is won. Cannot be lost. The
// bucket's drag calls BucketDrag through the scene's binding.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/DraggableItemV2.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level70 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float PourDistance = 100;

    engine::AudioClip kovadanSu, yildirim, electric;
    // The bucket; its first child is the pouring water.
    engine::Ref<DraggableItemV2> bucket;
    // Its object has a 2D collider.
    engine::Ref<DraggableItem> hammer;
    engine::Ref<engine::Transform> bucketTargetPos;
    engine::Ref<engine::GameObject> waterOnFloor, electricLoki;
    // The closed box; its parent's anchored position is shaken.
    engine::Ref<engine::Image> electricImage;
    engine::Ref<TriggerEmitter> electricBox;
    std::vector<engine::Ref<engine::GameObject>> electricSigns;
    bool waterDone = false;
    bool done = false;
    bool electricON = false;

    // Bound in the scene to each drag movement of the bucket.
    void BucketDrag();
    // The crackle, again after a random gap for as long as the level lives.
    static engine::Task<> PlayElectric(engine::Ref<Level70> self);

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level70>& t);

private:
    static engine::Task<bool> Help(engine::Ref<Level70> self);
    void OnBoxContact(const engine::Collider2D* other);
    void BoxBroken();
};

}  // namespace game
