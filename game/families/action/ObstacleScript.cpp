/*
 * Start wires everything once and callbacks do the rest: speed-based tweens move the obstacles,
 * physics moves the hero, and trigger contacts decide the outcome. Slides and climbs carry this
 * script as their tween id, so a loss stops them all in one call, while a single obstacle's tween
 * is found through its transform. Once over is set, contacts and jumps have no further effect.
 */
#include "game/families/action/ObstacleScript.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

// The match is case-sensitive and finds the word anywhere in the name: "enemy2" counts, "Enemy"
// does not. A null contact is no enemy.
bool IsEnemy(const engine::Collider2D* other) {
    return other && other->gameObject()->name().find("enemy") != std::string::npos;
}

}  // namespace

void ObstacleScript::Describe(engine::TypeBuilder<ObstacleScript>& t) {
    t.Base<ActionLevel>()
        .Field("canvas", &ObstacleScript::canvas)
        .Field("dovir", &ObstacleScript::dovir)
        .Field("obstaclesNormal", &ObstacleScript::obstaclesNormal)
        .Field("obstaclesLong", &ObstacleScript::obstaclesLong)
        .Field("obstaclesTop", &ObstacleScript::obstaclesTop)
        .Field("lastObstacle", &ObstacleScript::lastObstacle)
        .Field("explosion", &ObstacleScript::explosion)
        .Field("jumpHeight", &ObstacleScript::jumpHeight)
        .Field("speed", &ObstacleScript::speed);
}
ENGINE_REGISTER_COMPONENT(ObstacleScript);

void ObstacleScript::Start() {
    engine::Ref<ObstacleScript> self(this);
    body_ = engine::Ref<engine::Rigidbody2D>(dovir->GetComponent<engine::Rigidbody2D>());
    // The hero has to be at rest on the ground here, as every later jump is measured against this
    // height.
    dovirGroundY_ = dovir->transform()->position().y;
    dovir->onPress.AddListener([self] {
        if (self) self->Jump();
    });
    if (auto* emitter = dovir->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->OnHeroContact(other);
        });
    for (const auto& o : obstaclesNormal) StartObstacle(o, Kind::Normal);
    for (const auto& o : obstaclesLong) StartObstacle(o, Kind::Long);
    for (const auto& o : obstaclesTop) StartObstacle(o, Kind::Top);
    if (lastObstacle)
        lastObstacle->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->OnLastObstacleContact(other);
        });
}

// A force for one physics step: gravity and the ground do the rest.
void ObstacleScript::Jump() {
    if (over || !body_) return;
    // With the ground at -2, a press works up to y -1.9; above that he counts as airborne, so
    // jumps cannot be stacked in mid-air.
    if (dovir->transform()->position().y > dovirGroundY_ + GroundYTolerance) return;
    body_->AddForce({0, jumpHeight});
}

void ObstacleScript::OnHeroContact(engine::Collider2D* other) {
    if (over || !IsEnemy(other)) return;
    over = true;
    engine::Tweens::Kill(this);
    Res(canvas.tryGet());
}

void ObstacleScript::StartObstacle(const engine::Ref<TriggerEmitter>& obstacle, Kind kind) {
    if (!obstacle) return;
    engine::Ref<ObstacleScript> self(this);
    engine::DOMoveX(obstacle->transform(), SlideToX, speed).SetSpeedBased().SetId(this);
    obstacle->OnTriggerEnter2d.AddListener([self, obstacle, kind](engine::Collider2D* other) {
        if (self && !self->over && IsEnemy(other)) self->Explode(obstacle, kind);
    });
    auto* button = obstacle->GetComponent<ButtonTrigger>();
    if (!button) return;
    // The slide goes on after the flattening. The scale is set, not multiplied, so a second
    // release changes nothing.
    if (kind == Kind::Long)
        button->onRelease.AddListener([obstacle] {
            if (obstacle) obstacle->transform()->setLocalScale({0.4f, 0.25f, 0});
        });
    else if (kind == Kind::Top)
        button->onPress.AddListener([self, obstacle] {
            if (self && obstacle) self->FlyUp(obstacle);
        });
}

void ObstacleScript::Explode(const engine::Ref<TriggerEmitter>& obstacle, Kind kind) {
    // Destruction is deferred, so an obstacle meeting two enemy colliders in one frame can arrive
    // here twice; this keeps it to one blast.
    if (!obstacle || obstacle->gameObject()->IsDestroyPending()) return;
    if (explosion && canvas) {
        engine::GameObject* blast = engine::Instantiate(explosion.get(), canvas.get());
        engine::Vector3 at = obstacle->transform()->position();
        if (kind != Kind::Top) at.y += 1;
        blast->transform()->setPosition(at);
        blast->transform()->setLocalScale({3, 3, 0});
        blast->SetActive(true);
    }
    engine::Destroy(obstacle->gameObject());
}

void ObstacleScript::FlyUp(const engine::Ref<TriggerEmitter>& obstacle) {
    engine::Transform* t = obstacle->transform();
    // An obstacle whose tween has ended or been killed, as after a loss, stays put. The slide is
    // killed before the climb starts, or it would keep pulling the obstacle left.
    if (!engine::Tweens::IsTweening(t)) return;
    engine::Tweens::Kill(t);
    engine::DOMoveY(t, FlyToY, speed).SetSpeedBased().SetId(this);
}

// Unlike a loss, the win leaves the slides running; the over flag keeps them from exploding.
void ObstacleScript::OnLastObstacleContact(engine::Collider2D* other) {
    if (over || !IsEnemy(other)) return;
    over = true;
    Win(2, canvas);
}

}  // namespace game
