#pragma once
// Level 95: the heroine's phone lies under a teddy bear and a T-shirt, which the player drags
// aside. The phone brought to her head shows her on the phone; she says yes and the level is
// won. Cannot be lost; the help uncovers the phone and brings it. PhoneDrag is bound to the
// phone's drag component in the scene.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class Level95 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip yes;
    engine::Ref<engine::Transform> tshirt, bear;
    engine::Ref<engine::Transform> lioraHead;
    engine::Ref<engine::Transform> phone;
    engine::Ref<engine::GameObject> liora, lioraOnPhone;

    engine::Task<bool> GetHelp() override;

    static void Describe(engine::TypeBuilder<Level95>& t);

    void PhoneDrag();

private:
    static engine::Task<bool> Help(engine::Ref<Level95> self);
    void Call();
};

}  // namespace game
