#pragma once
// Binds kick the chest's events to the game when the screen is created.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/meta/minigames/KickTheChest.h"

namespace game {

class MyKickTheChest : public engine::Behaviour {
public:
    engine::Ref<KickTheChest> kickTheChest;

    void Awake() override;
    static void Describe(engine::TypeBuilder<MyKickTheChest>& t);
};

}  // namespace game
