#pragma once
// The falling-objects puzzle whose good item falls unseen: the one column of each wave without
// a bad item is the safe one.
#include <vector>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "game/families/wizard/FallingObjectsPuzzle.h"

namespace game {

class Falling_Objects_2 : public FallingObjectsPuzzle {
public:
    std::vector<engine::Sprite> badSprites;

    // Loses; for the scene to bind (an animation event, for instance).
    void Res();
    static void Describe(engine::TypeBuilder<Falling_Objects_2>& t);

protected:
    bool Dress(engine::Image& item, bool bad, int slot) override;
    // A hidden item cannot be touched.
    void OnGoodCaught() override {}
};

}  // namespace game
