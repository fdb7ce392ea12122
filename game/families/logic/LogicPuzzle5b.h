#pragma once
// A labyrinth through which four arrow buttons push a cat to a fish. While a finger holds the
// labyrinth (to pinch it) the cat's collider is off, so the cat passes its walls.
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/toolkit/PinchableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/families/logic/LogicPuzzle.h"

namespace game {

class LogicPuzzle5b : public LogicPuzzle {
public:
    engine::AudioClip move, appear;
    engine::Ref<PinchableItem> labirent;
    engine::Ref<engine::Rigidbody2D> cat;
    engine::Ref<engine::Collider2D> catCollider;
    engine::Ref<TriggerEmitter> fish;
    // The strength of one push.
    float force = 0;

    bool reachedFish() const { return done; }

    // 0 left, 1 down, 2 up, 3 right; any other index only plays the sound.
    void ButtonPress(int index);

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<LogicPuzzle5b>& t);

private:
    void OnFish(engine::Collider2D* other);

    bool done = false, doneApper = false;
};

}  // namespace game
