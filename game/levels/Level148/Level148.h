#pragma once
// Level 148: an old man coughs beside a small house picture. Dragged onto the house's place it
// becomes a house that can be pinched; pinched past 0.95 of full size it turns real and he
// parachutes down to it. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/PinchableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level148 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kFullSize = 0.95f;

    engine::AudioClip oksuruk, pickup, bulutAppear, parasutleAtlama, oldmanLaugh;
    // Carries the picture's drag component.
    engine::Ref<TriggerEmitter> homeImage;
    // Carries a button; its object is the "home" collider the picture must touch.
    engine::Ref<PinchableItem> home;
    engine::Ref<engine::Transform> realHome, father;
    std::vector<engine::Ref<engine::GameObject>> fatherFaces;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level148>& t);

private:
    static engine::Task<bool> Help(engine::Ref<Level148> self);
    void Place(engine::Collider2D* other);
};

}  // namespace game
