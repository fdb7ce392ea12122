#pragma once
// The falling-objects puzzle with pictures drawn at random for the bad and the good items;
// catching a good one only plays a sound.
#include <vector>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "game/families/wizard/FallingObjectsPuzzle.h"

namespace game {

class Falling_Objects_1 : public FallingObjectsPuzzle {
public:
    std::vector<engine::Sprite> badSprites, goodSprites;

    static void Describe(engine::TypeBuilder<Falling_Objects_1>& t);

protected:
    bool Dress(engine::Image& item, bool bad, int slot) override;
    void OnGoodCaught() override;
};

}  // namespace game
