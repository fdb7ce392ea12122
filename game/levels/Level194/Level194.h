#pragma once
// Level 194: the tap turned on, the bucket held under the water, then at the fridge for ice, then
// tipped over vampire Dorvin, who is shocked back to himself: won. Each step only after the one
// before; no loss.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level194 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kSecondGrowl = 8;
    static constexpr int kFillMs = 1800;

    engine::AudioClip dorvinVampire, musluguAcma, suAkmasi, iceBucket, kovadanSu, dorvinShocked;
    engine::Ref<ButtonExtended> sink;
    // The stream from the tap, a filled picture.
    engine::Ref<engine::Image> sinkWater;
    engine::Ref<TriggerEmitter> water;
    engine::Ref<DraggableItem> bucket;
    engine::Ref<engine::GameObject> bucketWater, bucketIce, bucketSplash;
    engine::Ref<TriggerEmitter> fridge;
    engine::Ref<engine::GameObject> iceCubes;
    engine::Ref<TriggerEmitter> dorvin;
    // After the splash, then shocked.
    std::vector<engine::Ref<engine::GameObject>> dorvins;
    bool waterRunning = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level194>& t);

private:
    void OpenTap();
    // Takes the bucket from the finger and bobs it while it fills.
    void HoldBucket();
    void ReleaseBucket();
    static bool IsBucket(engine::Collider2D* other) { return other && other->gameObject()->name() == "bucket"; }
    static engine::Task<> FillWater(engine::Ref<Level194> self);
    static engine::Task<> AddIce(engine::Ref<Level194> self);
    static engine::Task<> Pour(engine::Ref<Level194> self);
    static engine::Task<bool> Help(engine::Ref<Level194> self);

    engine::Tween bob_;
};

}  // namespace game
