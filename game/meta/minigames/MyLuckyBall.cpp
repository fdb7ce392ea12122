/*
 * Connects the ball game's core through BindToGame and its pegs and slots through listeners of
 * their own.
 */
#include "game/meta/minigames/MyLuckyBall.h"

namespace game {

void MyLuckyBall::Describe(engine::TypeBuilder<MyLuckyBall>& t) {
    t.Field("luckyBall", &MyLuckyBall::luckyBall).Field("obstacles", &MyLuckyBall::obstacles).Field("rewards", &MyLuckyBall::rewards);
}
ENGINE_REGISTER_COMPONENT(MyLuckyBall);

void MyLuckyBall::Awake() {
    if (LuckyBall* core = luckyBall.tryGet()) core->BindToGame();
    // Pegs and slots each raise their own PlayAudioClip, which the core's binding does not reach.
    auto play = [](engine::AudioClip clip) { MiniGameCore::PlaySound(clip); };
    for (auto& o : obstacles)
        if (o) o->PlayAudioClip.AddListener(play);
    for (auto& r : rewards)
        if (r) r->PlayAudioClip.AddListener(play);
}

}  // namespace game
