#pragma once
// A bucket dragged to the water fills; the full bucket dragged to the fire puts it out, and the
// character walks to where the fire was.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/families/logic/LogicPuzzle.h"

namespace game {

class LogicPuzzle1b : public LogicPuzzle {
public:
    static constexpr float PourSeconds = 1;
    static constexpr float BeforeWalk = 0.5f;
    static constexpr float WalkSeconds = 1.5f;

    engine::AudioClip getWater, pourWater, move;
    // Its object carries the bucket's image and its drag.
    engine::Ref<TriggerEmitter> bucket;
    engine::Sprite bucketFull;
    engine::Ref<engine::GameObject> bucketPouring;
    engine::Ref<engine::GameObject> man, manHappy;

    bool isFull() const { return isBucketFull; }

    void Start() override;
    static void Describe(engine::TypeBuilder<LogicPuzzle1b>& t);

private:
    void OnBucketTouch(engine::Collider2D* other);
    void Pour(engine::GameObject* fire);
    void Walk(engine::Ref<engine::GameObject> fire);

    bool isBucketFull = false;
};

}  // namespace game
