#pragma once
// One of level 223's bats: it beats its wings, dodges a cannon ball up or down and comes back,
// or dodges too late and tumbles down.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/levels/frame/WingBeat.h"

namespace game {

class Level223Bat : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rightWing, leftWing, body;
    bool fly = true;
    float wingFlapTime = 0.25f;

    engine::Task<bool> AvoidCannon(bool up);
    engine::Task<bool> AvoidCannonButDie(bool up);

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level223Bat>& t);

private:
    static engine::Task<bool> Dodge(engine::Ref<Level223Bat> self, bool up, bool die);

    levels::WingBeat wings_;
    engine::Vector3 firstLocalPos_{};
};

}  // namespace game
