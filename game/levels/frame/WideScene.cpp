/*
 * Fits the sounds and the character's running around one awaited pan of the scene element, and
 * holds the first arrow back until the speech is over.
 */
#include "game/levels/frame/WideScene.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Speech.h"

namespace game::levels {

engine::Task<> PanToScreen(engine::Ref<engine::RectTransform> scene, int index, ScreenMove how) {
    if (!scene) co_return;
    if (how.moveSound) AudioManager::PlayMove();
    if (how.buttonSound) AudioManager::PlayButton();
    // Decided before the pan changes x, and reused after it. From screen 1 to 0 the test is 0 >
    // -1000, so the pan is leftwards.
    const bool leftwards = ScreenX(index) > scene->anchoredPosition().x;
    if (how.run) {
        if (leftwards) LioraAnim::TurnLeft_();
        LioraAnim::Run();
    }
    co_await engine::DOAnchorPosX(scene, ScreenX(index), kPanSeconds).SetEase(engine::Ease::Linear);
    if (!how.run) co_return;
    LioraAnim::Idle();
    if (leftwards) LioraAnim::TurnRight_();
}

engine::Task<> TalkThenShowArrow(engine::Ref<AnimatingText> text, engine::Ref<ButtonExtended> arrowRight) {
    co_await Say(text);
    Show(arrowRight, true);
}

}  // namespace game::levels
