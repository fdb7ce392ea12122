#pragma once
// One of level 222's bats: it beats its wings and, once the bats are told to follow, closes in
// on its target while keeping the offset it had from it when the level started.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/frame/WingBeat.h"

namespace game {

class Level222Bat : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rightWing, leftWing, body;
    bool fly = true;
    float wingFlapTime = 0.25f;
    engine::Ref<engine::GameObject> target;
    // Every bat follows its target; one flag for all bats of the run.
    static inline bool follow = false;

    void SetTarget(engine::Transform* tr);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<Level222Bat>& t);

private:
    levels::WingBeat wings_;
    engine::Vector3 tempDirectionToTarget_{};
    float followMultiplier_ = 1;
};

}  // namespace game
