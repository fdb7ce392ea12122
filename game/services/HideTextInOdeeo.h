#pragma once
// A title that steps aside while an audio ad plays: faded out when the screen opens during
// one, faded back in when it ends.
#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class HideTextInOdeeo : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.5f;

    engine::Ref<engine::Text> textToHide;
    bool isVisible = true;

    void EnableTitle();
    void DisableTitle();

    void OnEnable() override;
    static void Describe(engine::TypeBuilder<HideTextInOdeeo>& t);

private:
    engine::Routine FollowAudioAd();
    void FadeTo(float alpha);
};

}  // namespace game
