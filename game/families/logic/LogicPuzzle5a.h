#pragma once
// A balloon that rises once its rope is released, steered sideways by tilting the device: the
// nails burst it (the wrong mark, then it waits at its start again), the border above solves
// the puzzle.
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/families/logic/LogicPuzzle.h"

namespace game {

class LogicPuzzle5a : public LogicPuzzle {
public:
    // Sideways speed per g of sideways tilt (against the tilt), and the rise added every frame.
    static constexpr float TiltSpeed = -100;
    static constexpr float RisePerFrame = 0.3f;
    static constexpr float BurstSeconds = 0.6f;

    engine::AudioClip balloonRelease;
    engine::Ref<TriggerEmitter> nails, border;
    engine::Ref<engine::Transform> balloon, balloonBoom;
    // x and y: the velocity at the start of each attempt; changed while the balloon flies.
    engine::Vector3 speed;

    bool isFlying() const { return ropeRelesed; }
    engine::Vector3 velocity() const { return speed; }

    void ButtonRope();
    // Puts the balloon back at its start, at rest, for a new attempt.
    void Res();

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<LogicPuzzle5a>& t);

private:
    void OnNails(engine::Collider2D* other);
    void OnBorder(engine::Collider2D* other);

    engine::Vector2 startSpeed;
    CanvasPlace balloonSp;
    bool ropeRelesed = false;
    bool reachedBorder = false;
};

}  // namespace game
