#pragma once
// Level 81: the rose held to the father opens his mouth; the empty bottle dipped into the pot
// fills; the full bottle brought to him while his mouth is open is tipped and poured, and he
// changes, laughs and the level is won. Cannot be lost; helped by a replay whose bottle reaches
// the father's trigger, which pours and wins.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level81 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip belirme, agziniAcma, pourPotion, oldmanLaugh;
    // The bottle, draggable in the scene.
    engine::Ref<TriggerEmitter> potion;
    // The bottle's empty look, shown until it is filled.
    engine::Ref<engine::GameObject> potionEmpty;
    engine::Ref<engine::GameObject> potionSplash;
    // Draggable in the scene.
    engine::Ref<TriggerEmitter> rose;
    // The father's open mouth, hidden at first.
    engine::Ref<engine::GameObject> mouth;
    // 0 before, 1 after the win.
    std::vector<engine::Ref<engine::GameObject>> fathers;
    engine::Ref<engine::Transform> pot;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Level81>& t);

private:
    static engine::Task<bool> Help(engine::Ref<Level81> self);
    void OpenMouth();
    void Fill();
    void Pour();

    bool pouring_ = false;
};

}  // namespace game
