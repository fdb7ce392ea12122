#pragma once
// Level 163: the bucket dragged onto the blue car tips over it and the car turns yellow; then a
// tap on its boot opens it and Liora and Dorvin get in: won. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Sprite.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level163 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip trafik, kovadanSuDokulme, kapiyiAcma, lioraWuhuhu;
    // The car's picture is on the same object.
    engine::Ref<TriggerEmitter> blueCar;
    // Switched off in the scene until the car is yellow.
    engine::Ref<ButtonExtended> blueCarBaggage;
    // Named "bucket".
    engine::Ref<DraggableItem> bucket;
    engine::Ref<engine::Transform> splash;
    engine::Sprite yellowCarSprite;
    std::vector<engine::Ref<engine::GameObject>> lioraFaces, dorvinFaces;
    engine::Ref<engine::Transform> lioraDorvin, lastPos;
    bool carDone = false;
    bool boarded = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level163>& t);

private:
    engine::Task<> Pour();
    engine::Task<> Board();
    engine::Task<bool> Help();
};

}  // namespace game
