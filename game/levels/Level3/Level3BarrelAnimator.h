#pragma once
// On the rolling barrel of level 3's new form: sounds called by its roll clip's events.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class Level3BarrelAnimator : public engine::Behaviour {
public:
    engine::AudioClip barrelFall, disappearFly;

    void PlayFallSound();
    void PlayDisappearFly();
    static void Describe(engine::TypeBuilder<Level3BarrelAnimator>& t);
};

}  // namespace game
