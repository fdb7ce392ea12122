#pragma once
// Level 71: Loki's wand dragged onto the charger seats there; two seconds later its gems light
// up and the charged wand drags again. Its lit gems brought to the frog turn the frog into a
// horse, which hops once: the level is won. The switch handles flip when pressed but play no
// part. Cannot be lost. Every handler is bound in the scene.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItemV2.h"

namespace game {

class Level71 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float TouchDistance = 100;
    static constexpr float ChargeSeconds = 2;

    engine::AudioClip dugmeyeBasma, belirme;
    std::vector<engine::Ref<engine::Transform>> handles;
    engine::Ref<DraggableItemV2> lokiWand;
    engine::Ref<engine::Transform> charger;
    // The wand seated in the charger, draggable once charged.
    engine::Ref<DraggableItemV2> lokiWandCharger;
    // 0: the dark gems, 1: the lit gems (on the seated wand).
    std::vector<engine::Ref<engine::GameObject>> lokiWandGems;
    engine::Ref<engine::Transform> frog;
    engine::Ref<engine::GameObject> horse;

    // Bound in the scene: a press of handle `index`, and the drags of the two wands.
    void HandlePressed(int index);
    void WandDrag();
    void WandChargerDrag();

    engine::Task<bool> GetHelp() override;

    static void Describe(engine::TypeBuilder<Level71>& t);

private:
    static engine::Task<bool> Help(engine::Ref<Level71> self);
    void Seat();
    void LightGems();
    void TurnFrogIntoHorse();
};

}  // namespace game
