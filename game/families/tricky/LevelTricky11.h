#pragma once
// The upside-down level: turning the device upside down drops the imps off the screen, and
// Liora with them unless she was first dragged to Dracula, whom she then holds on to.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItemV2.h"

namespace game {

class LevelTricky11 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float CatchDistance = 50;

    engine::AudioClip fall, impVoice, dracLaugh;
    engine::Ref<engine::Transform> dracula, imps;
    engine::Ref<DraggableItemV2> liora;
    engine::Ref<engine::GameObject> lioraWithDracula;

    // The scene calls it on every drag step of Liora.
    void LioraDrag();
    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<LevelTricky11>& t);

private:
    void HoldOn();
    void DropImps();
    static engine::Task<> ImpVoices(engine::Ref<LevelTricky11> self);

    bool isDone = false;
};

}  // namespace game
