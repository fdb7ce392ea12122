#pragma once
// Level 177: the bag opens with a tap, and its phone dragged onto the cable ("phone") is
// connected; Vura is pleased. Cannot be lost.
#include <vector>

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

class Level177 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip vuraComplaining, clothes, pickup;
    engine::Ref<ButtonExtended> bag;
    engine::Ref<engine::GameObject> bagOpen;
    engine::Ref<TriggerEmitter> cable;
    engine::Ref<DraggableItem> phone;
    engine::Ref<engine::GameObject> phone2;
    std::vector<engine::Ref<engine::GameObject>> vuras;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level177>& t);

private:
    void OpenBag();
    void Connect(engine::Collider2D* other);
    static engine::Task<bool> Help(engine::Ref<Level177> self);
};

}  // namespace game
