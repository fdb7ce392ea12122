#pragma once
// Level 204: Kenzo shoots an arrow at the slime at each tap, but only a burning one harms it.
// The stone on the wood lights a fire, the torch dipped in it catches, and the lit torch set in
// its holder on the arrows' path sets every arrow that flies through alight: the slime burns
// and the level is won 1.5 s later. No loss.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level204 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kFlightSeconds = 2;

    engine::AudioClip monster, pickup, belirme, okArrow, mumyaNo;
    engine::Ref<ButtonExtended> kenzo;
    // The template of the shots; its first child is its flame.
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::Transform> slime;
    engine::Ref<TriggerEmitter> stone;
    engine::Ref<engine::GameObject> woodFire;
    // Also carries a DraggableItem.
    engine::Ref<TriggerEmitter> torch;
    engine::Ref<engine::GameObject> torchfire;
    engine::Ref<TriggerEmitter> torchWithfire;
    engine::Ref<engine::GameObject> slimeFire;
    engine::Ref<engine::Transform> handle2;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level204>& t);

private:
    // A copy of the template flying at the slime; `always` burns the slime whatever the flame.
    void Shoot(bool always);
    void Burn();
    void TorchTouches(engine::Collider2D* other);
    void Hop(engine::Transform* t);
    static engine::Task<bool> Help(engine::Ref<Level204> self);
};

}  // namespace game
