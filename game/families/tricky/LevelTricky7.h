#pragma once
// The spider level: Liora dragged feet first onto the spider squashes it; the squashed spider
// dragged to the first man scares him off and he leaves his sword; the sword dragged to the
// second man defeats him. Liora touching either man with her head loses.
#include <functional>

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

class LevelTricky7 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip manScream, disappearBlip, bounce, swordSound;
    engine::Ref<DraggableItem> liora;
    engine::Ref<TriggerEmitter> spider, man1, man2;
    // Named "spiderDead"; draggable.
    engine::Ref<engine::GameObject> spiderDead;
    engine::Ref<engine::GameObject> lioraHead, lioraFeet, man2Dead;
    engine::Ref<engine::Transform> man1Scared;
    // Named "sword"; draggable.
    engine::Ref<engine::Transform> sword;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<LevelTricky7>& t);

private:
    void OnSpider(engine::Collider2D* other);
    void OnMan1(engine::Collider2D* other);
    void OnMan2(engine::Collider2D* other);
    // Liora's jump on the spider; `then` runs when she is back on her feet.
    void Squash(std::function<void()> then);
    bool HeadLoss(engine::Collider2D* other);
    void ScareMan1();
    void DefeatMan2();

    bool done1 = false, done2 = false, done3 = false, done4 = false;
};

}  // namespace game
