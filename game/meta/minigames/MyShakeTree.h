#pragma once
// Binds shake the tree's events, and the ground's landing sound, to the game when the screen is created.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/meta/minigames/ShakeTheTree.h"
#include "game/meta/minigames/ShakeTheTreeGround.h"

namespace game {

class MyShakeTree : public engine::Behaviour {
public:
    engine::Ref<ShakeTheTree> shakeTree;
    engine::Ref<ShakeTheTreeGround> shakeTheTreeGround;

    void Awake() override;
    static void Describe(engine::TypeBuilder<MyShakeTree>& t);
};

}  // namespace game
