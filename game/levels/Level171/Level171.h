#pragma once
// Level 171: Dorvin, dropped on Dracula's side of Liora (further along +x than her), is taken
// and bitten in her place. A drop anywhere else changes nothing; the level cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

class Level171 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip draculaEvilLaugh, kanIcme;
    engine::Ref<engine::GameObject> liora;
    engine::Ref<DraggableItem> dorvin;
    engine::Ref<engine::GameObject> dracula, dorvinDracula;
    std::vector<engine::Ref<engine::GameObject>> lioras, dorvinFaces;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level171>& t);

private:
    static engine::Task<> Dropped(engine::Ref<Level171> self);
    static engine::Task<> Bite(engine::Ref<Level171> self);
    static engine::Task<bool> Help(engine::Ref<Level171> self);
};

}  // namespace game
