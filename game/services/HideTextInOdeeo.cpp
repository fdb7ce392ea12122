/*
 * Fades a title out when an audio ad is already playing as the component is enabled, and fades it
 * back in when that ad ends. Each enable starts one coroutine, which waits for the audio ad
 * controller before asking about an ad. isVisible holds the state last asked for, so a repeated
 * DisableTitle or EnableTitle starts no new fade.
 */
#include "game/services/HideTextInOdeeo.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/services/AudioAdsController.h"

namespace game {

void HideTextInOdeeo::Describe(engine::TypeBuilder<HideTextInOdeeo>& t) {
    t.Field("textToHide", &HideTextInOdeeo::textToHide)
        .Method("EnableTitle", &HideTextInOdeeo::EnableTitle)
        .Method("DisableTitle", &HideTextInOdeeo::DisableTitle);
}
ENGINE_REGISTER_COMPONENT(HideTextInOdeeo);

void HideTextInOdeeo::OnEnable() { StartCoroutine(FollowAudioAd()); }

engine::Routine HideTextInOdeeo::FollowAudioAd() {
    auto controllerExists = [] { return AudioAdsController::instance() != nullptr; };
    co_await engine::WaitUntil(controllerExists);
    if (!AudioAdsController::AdPlaying()) co_return;
    DisableTitle();
    auto ended = [] { return !AudioAdsController::AdPlaying(); };
    co_await engine::WaitUntil(ended);
    EnableTitle();
}

// Kills the tween still running on the text first; otherwise a fade out and a fade in that overlap
// would both drive the alpha.
void HideTextInOdeeo::FadeTo(float alpha) {
    engine::Text* text = textToHide.tryGet();
    if (!text) return;
    engine::Tweens::Kill(text);
    engine::DOFade(text, alpha, FadeSeconds);
}

void HideTextInOdeeo::DisableTitle() {
    if (!isVisible) return;
    isVisible = false;
    FadeTo(0);
}

void HideTextInOdeeo::EnableTitle() {
    if (isVisible) return;
    isVisible = true;
    FadeTo(1);
}

}  // namespace game
