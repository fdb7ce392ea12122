#pragma once
// Level 168: after 4 s Dracula walks in along a line, over Dorvin first, then Liora. Dorvin must
// be dragged out of his way and the bat onto Liora ("bat"), who then holds it ("liora2") and
// strikes him away. Meeting Dorvin or the unarmed Liora knocks that one over and loses.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level168 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip dorvinShocked, crash, baseballBat, disappearFly;
    engine::Ref<TriggerEmitter> dracula, liora;
    engine::Ref<engine::GameObject> lioraWithBat;
    // Both carry a drag component in the scene.
    engine::Ref<engine::GameObject> bat, dorvin;
    engine::Ref<engine::GameObject> dorvinLastPos;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level168>& t);

    bool lost() const { return lose_; }

private:
    static engine::Task<> Opening(engine::Ref<Level168> self);
    static engine::Task<bool> Help(engine::Ref<Level168> self);
    void ArmLiora(engine::Collider2D* other);
    void Meet(engine::Collider2D* other);
    void KnockOver(engine::Transform* who);
    void Strike();

    bool lose_ = false;
};

}  // namespace game
