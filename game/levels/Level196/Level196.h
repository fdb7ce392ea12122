#pragma once
// Level 196: picking up the rock on the sea floor opens a whirlpool that takes the ships 2 s
// later. With the ship's anchor dropped first (a swipe down the ship) only the pirate ship goes
// and the level is won; without it both sink and it is lost.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace game {

class Level196 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kWhirlGrowsMs = 2000;

    engine::AudioClip clothes, pickup, appearSpinning, fall;
    engine::Ref<DraggableItem> rock;
    engine::Ref<engine::GameObject> hole;
    engine::Ref<engine::Transform> whirlUnderSea, whirlOverSea;
    engine::Ref<SwipeableItem> ship;
    engine::Ref<engine::Transform> shipPirate;
    engine::Ref<engine::GameObject> anchor;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level196>& t);

private:
    void DropAnchor();
    void OpenHole();
    // Sends a ship into the whirlpool, tilting by `degrees`; its own rocking stops first.
    void Sink(engine::Transform* which, float degrees);
    void PirateSinks();
    static engine::Task<> PlugPulled(engine::Ref<Level196> self);
    static engine::Task<bool> Help(engine::Ref<Level196> self);
};

}  // namespace game
