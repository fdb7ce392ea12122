#include "game/meta/minigames/MyLuckyBall.h"

#include "game/core/audio/AudioManager.h"

namespace game {

void MyLuckyBall::Describe(engine::TypeBuilder<MyLuckyBall>& t) {
    t.Field("luckyBall", &MyLuckyBall::luckyBall).Field("obstacles", &MyLuckyBall::obstacles).Field("rewards", &MyLuckyBall::rewards);
}
ENGINE_REGISTER_COMPONENT(MyLuckyBall);

void MyLuckyBall::Awake() {
    if (LuckyBall* core = luckyBall.tryGet()) core->BindToGame();
    auto play = [](engine::AudioClip clip) {
        if (AudioManager* audio = AudioManager::instance()) audio->Play(clip, true, false);
    };
    for (auto& o : obstacles)
        if (o) o->PlayAudioClip.AddListener(play);
    for (auto& r : rewards)
        if (r) r->PlayAudioClip.AddListener(play);
}

}  // namespace game
