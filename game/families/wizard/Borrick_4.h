#pragma once
// The wizard asleep under a small apple tree by a well: the empty bucket hung on the rope, the
// handle turned for a full bucket, the tree watered until it bears apples, and the device
// shaken so that they fall. An apple on his head wakes him; apples that only reach the ground
// wake him a while later. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/Accelerometer.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Borrick_4 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<engine::Transform> dragParent;
    // Its height follows the bucket.
    engine::Ref<engine::RectTransform> ropeTight;
    engine::Ref<engine::GameObject> ropeLoose;
    engine::Ref<engine::GameObject> wellBottom, fullBucketPos;
    engine::Ref<engine::Transform> bucketParent;
    engine::Ref<engine::GameObject> emptyBucketInWell;
    engine::Ref<DraggableItem> emptyBucket, fullBucket;
    engine::Ref<engine::GameObject> bucketInWell;
    engine::Ref<engine::GameObject> sleepingFace, awakenFace, sleepEffect;
    engine::Ref<TriggerEmitter> well, treeTrigger;
    // Watched for collisions.
    engine::Ref<TriggerEmitter> borrickHead, ground;
    engine::Ref<engine::RectTransform> tree;
    engine::Ref<ButtonExtended> wellHandle;
    // Hidden and kinematic until let go; each object is named "Apple".
    std::vector<engine::Ref<engine::Rigidbody2D>> apples;
    // The shake detector; the run's own one when the scene names none.
    engine::Ref<Accelerometer> accelerometer;
    engine::Ref<engine::AudioSource> crank;
    engine::AudioClip pop, swish, longUp, borrickHa;

    bool bucketOk = false, bucketWithWaterOK = false;
    bool handleTurning = false, handleTurningBack = false;
    bool treeGrownOK = false, treeShakenOK = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Borrick_4>& t);

    // Lets the apples go once the tree bears them; answers whether it did.
    bool FreeApples();

private:
    void OnWell(engine::Collider2D* other);
    void OnCrank();
    void OnTree(engine::Collider2D* other);
    void OnHead(const engine::Collision2D& collision);
    void OnGround(const engine::Collision2D& collision);
    void WakeUp();
    engine::Routine DrawWater();
    engine::Routine EnableApples();
    engine::Routine LetApplesGo();
    engine::Routine BackingOverCondition();
    static engine::Task<bool> Help(engine::Ref<Borrick_4> self);

    engine::Ref<Accelerometer> shakeSource_;
    engine::Event<>::Id shakeListener_ = -1;
};

}  // namespace game
