#pragma once
// One of level 219's falling rocks: dropped from its place, it turns as it falls and shatters
// on what it strikes; an object on the friends' layer shrinks away with it and loses the level.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/toolkit/CanvasPlace.h"

namespace game {

class Level219;

class Level219FallingRocks : public engine::Behaviour {
public:
    enum class State { Falling = 0, Idle = 1, Animating = 2 };
    static constexpr int kHarmlessLayer = 4;
    static constexpr int kFriendsLayer = 8;

    State state = State::Idle;
    engine::Ref<engine::Image> img;
    std::vector<engine::Sprite> rockSprites;
    engine::Ref<engine::Rigidbody2D> body;
    // A rock is in the air; one flag for every rock of the run.
    static inline bool thereIsAFallingRock = false;
    std::vector<engine::Ref<engine::Rigidbody2D>> explodingRocks;
    float explosionForce = 300;
    engine::Ref<Level219> level;
    engine::AudioClip parasut, crash, rockHit;

    void Fall();
    engine::Task<bool> Explode();

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    static void Describe(engine::TypeBuilder<Level219FallingRocks>& t);

private:
    static engine::Task<bool> Shatter(engine::Ref<Level219FallingRocks> self);

    CanvasPlace spawnPos_;
    float rotateSpeed_ = 0;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::Level219FallingRocks::State, {"Falling", game::Level219FallingRocks::State::Falling},
                  {"Idle", game::Level219FallingRocks::State::Idle},
                  {"Animating", game::Level219FallingRocks::State::Animating});
