#pragma once
// A prize slot under the lucky ball's field: the ball that falls in first wins its prize.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/TypeRegistry.h"
#include "game/meta/minigames/MiniGamesRewards.h"

namespace game {

class LuckyBall;

class LuckyBallReward : public engine::Behaviour {
public:
    bool firstContact = false;
    MiniGamesRewards::Rewards reward = MiniGamesRewards::Rewards::None;
    engine::Ref<LuckyBall> luckyBall;
    engine::Ref<engine::Animator> waterDropEffect;
    engine::AudioClip SFX_LuckyBall_Water;
    engine::Event<engine::AudioClip> PlayAudioClip;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    static void Describe(engine::TypeBuilder<LuckyBallReward>& t);
};

}  // namespace game
