#pragma once
// A peg of the lucky ball's field: the first time the ball touches it, it stops the ball almost
// dead and kicks it sideways in a direction drawn when the peg starts.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class LuckyBallObstacle : public engine::Behaviour {
public:
    int pushDirection = 0;  // 0 left, 1 right
    float pushForce = 100;
    engine::AudioClip SFX_LuckyBall_Ball_Hit;
    engine::Event<engine::AudioClip> PlayAudioClip;
    bool firstContact = false;

    engine::Routine StopAndPush(engine::Ref<engine::Rigidbody2D> body);

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    static void Describe(engine::TypeBuilder<LuckyBallObstacle>& t);
};

}  // namespace game
