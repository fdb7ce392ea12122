/*
 * Sets the lose screen in motion when it starts, each part only if its object exists, and hands a
 * restart to the router.
 */
#include "game/flow/screens/NextLevelLose.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/services/AudioAdsController.h"

namespace game {

void NextLevelLose::Describe(engine::TypeBuilder<NextLevelLose>& t) {
    t.Field("restartButton", &NextLevelLose::restartButton).Method("RestartLevel", &NextLevelLose::RestartLevel);
}
ENGINE_REGISTER_COMPONENT(NextLevelLose);

void NextLevelLose::Start() {
    if (engine::Transform* button = restartButton.tryGet()) {
        engine::Transform* parent = button->parent();
        float scale = parent ? parent->lossyScale().y : 1;
        // Divides by the parent's world scale so the bob looks equally high under any canvas
        // scale: at 1.5 it is 30 / 1.5 = 20 local units, again 30 in world units. A zero scale
        // falls back to 30 instead of dividing by zero.
        float rise = scale != 0 ? 30 / scale : 30;
        engine::DOLocalMoveY(button, button->localPosition().y + rise, 0.8f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (LioraAnim* liora = LioraAnim::instance()) {
        if (engine::Animator* body = liora->anim.tryGet()) body->setSpeed(1);
        LioraAnim::PlayAnim_(LioraAnim::Anim::uzulme);
        LioraAnim::PlayFace_(LioraAnim::AnimFace::uzgun);
        LioraAnim::TurnRight_();
    }
    if (AudioAdsController* audioAds = AudioAdsController::instance()) audioAds->ShowAudioAd();
}

void NextLevelLose::RestartLevel() { SceneTransitionManager::RestartLevel(); }

}  // namespace game
