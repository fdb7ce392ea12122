#pragma once
// Level 176: the cabinet opens with a tap, and the wrench dragged onto the pipe ("wrench")
// pierces it. Cannot be lost.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level176 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip dolayAcma, pickup, varilDelinme, waterSplash, dovirAngry;
    engine::Ref<ButtonExtended> cabinet;
    engine::Ref<engine::GameObject> cabinetOpen;
    engine::Ref<DraggableItem> wrench;
    engine::Ref<TriggerEmitter> pipe;
    engine::Ref<engine::GameObject> crack;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level176>& t);

private:
    void OpenCabinet();
    void Hit(engine::Collider2D* other);
    static engine::Task<bool> Help(engine::Ref<Level176> self);
};

}  // namespace game
