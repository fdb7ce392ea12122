#pragma once
// The lucky ball: one bought drop a visit; the ball falls through the pegs under physics and
// the first prize slot it falls into pays. A ball that settles outside every slot leaves the
// player a way on: the continue button shows once the drop has had its time.
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "game/meta/minigames/MiniGameCore.h"
#include "game/meta/minigames/MiniGamesRewards.h"

namespace game {

class LuckyBall : public MiniGameCore {
public:
    engine::Ref<engine::Button> dropButton, continueButton;
    engine::Ref<engine::BoxCollider2D> gateCollider;
    engine::Ref<engine::GameObject> rightGate, leftGate;
    engine::Ref<engine::Rigidbody2D> ball;
    engine::AudioClip SFX_LuckyBall_Door_Open;
    engine::Ref<MiniGamesRewards> miniGamesRewards;
    engine::Event<> OnRewardGivenEvent;
    // How long a drop may take before the continue button offers a way on.
    float dropTimeout = 12;

    void Gamble();
    void OnRewardGiven() { NextSceneEvent.Invoke(); }
    void Continue() { NextSceneEvent.Invoke(); }
    // The first slot to ask wins the drop's one payout.
    bool ClaimPayout();
    bool dropped() const { return dropped_; }

    void Start() override;
    static void Describe(engine::TypeBuilder<LuckyBall>& t);

private:
    engine::Routine OfferWayOn();
    engine::Sequence dropButtonBounceSequence;
    bool dropped_ = false;
    bool paid_ = false;
};

}  // namespace game
