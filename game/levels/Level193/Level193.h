#pragma once
// Level 193: potions dragged onto Miss Dracula; purple and blue change her head, green turns her
// into a bat. With the device upside down the bat flies up and takes the book; back in portrait
// it flies down and lands as Miss Dracula holding it, which wins. No loss.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level193 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kFlightSeconds = 1;

    engine::AudioClip clothes, appearUzun, disappear2;
    engine::Ref<TriggerEmitter> missDracula;
    // At the start, after the purple potion, after the blue one.
    std::vector<engine::Ref<engine::GameObject>> missDraculaHeads;
    engine::Ref<engine::GameObject> bat;
    engine::Ref<engine::Transform> book;
    engine::Ref<engine::GameObject> batBook, missDraculaWithBook;
    // Purple, blue, green.
    std::vector<engine::Ref<DraggableItem>> potions;
    bool movingUp = false, movingDown = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level193>& t);

private:
    void PotionReaches(engine::Collider2D* other);
    void ShowHead(size_t index);
    void SendHome(size_t potion);
    void FlyUp();
    void FlyDown();
    static engine::Task<bool> Help(engine::Ref<Level193> self);
};

}  // namespace game
