#pragma once
// The falling-objects puzzle with one picture for each place in the wave; every good item
// caught reveals the next of `items`.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "game/families/wizard/FallingObjectsPuzzle.h"

namespace game {

class Falling_Objects_3 : public FallingObjectsPuzzle {
public:
    engine::Sprite goodSprite, badSprite1, badSprite2;
    // Good items caught.
    int count2 = 0;
    // Hidden at the start, revealed one per good item caught while there are some left.
    std::vector<engine::Ref<engine::GameObject>> items;

    // Loses; for the scene to bind (an animation event, for instance).
    void Res();
    static void Describe(engine::TypeBuilder<Falling_Objects_3>& t);

protected:
    bool Dress(engine::Image& item, bool bad, int slot) override;
    void OnGoodCaught() override;
};

}  // namespace game
