#pragma once
// Obstacles: obstacles of three kinds slide to the left toward "enemy" colliders, where each
// explodes. The hero jumps over low ones (a press on him gives him an upward force when he
// stands on the ground), flattens long ones (a release on them) and sends those from above
// flying up (a press on them). The hero touching an "enemy" collider loses; the last obstacle
// reaching one wins.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/toolkit/ButtonTrigger.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/families/action/ActionLevel.h"

namespace game {

class ObstacleScript : public ActionLevel {
public:
    static constexpr float GroundYTolerance = 0.1f;
    // Where the obstacles slide to, and where those from above fly off to (world units).
    static constexpr float SlideToX = -500;
    static constexpr float FlyToY = 2500;

    engine::Ref<engine::Transform> canvas;
    // The hero; its object also has a 2D body and a TriggerEmitter.
    engine::Ref<ButtonTrigger> dovir;
    std::vector<engine::Ref<TriggerEmitter>> obstaclesNormal;
    // Each also has a ButtonTrigger.
    std::vector<engine::Ref<TriggerEmitter>> obstaclesLong;
    std::vector<engine::Ref<TriggerEmitter>> obstaclesTop;
    engine::Ref<TriggerEmitter> lastObstacle;
    engine::Ref<engine::GameObject> explosion;
    // The upward force of a jump.
    float jumpHeight = 350;
    // World units per second.
    float speed = 0.6f;

    float dovirGroundY() const { return dovirGroundY_; }

    void Start() override;
    static void Describe(engine::TypeBuilder<ObstacleScript>& t);

private:
    enum class Kind { Normal, Long, Top };
    void Jump();
    void OnHeroContact(engine::Collider2D* other);
    void StartObstacle(const engine::Ref<TriggerEmitter>& obstacle, Kind kind);
    void Explode(const engine::Ref<TriggerEmitter>& obstacle, Kind kind);
    void FlyUp(const engine::Ref<TriggerEmitter>& obstacle);
    void OnLastObstacleContact(engine::Collider2D* other);

    engine::Ref<engine::Rigidbody2D> body_;
    float dovirGroundY_ = 0;
};

}  // namespace game
