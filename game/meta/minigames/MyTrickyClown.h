#pragma once
// Binds the tricky clown's events to the game when the screen is created.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/meta/minigames/TrickyClown.h"

namespace game {

class MyTrickyClown : public engine::Behaviour {
public:
    engine::Ref<TrickyClown> trickyClown;

    void Awake() override;
    static void Describe(engine::TypeBuilder<MyTrickyClown>& t);
};

}  // namespace game
