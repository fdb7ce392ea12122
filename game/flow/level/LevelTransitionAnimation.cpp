/*
 * Covers the change from a won level to the win screen in two halves. CloseScene starts loading
 * the win screen but holds its activation, and once the head has spun in, passes the held load to
 * the interstitial step; OpenScene runs the movement backwards and resets the head. The flags
 * moving_ and closed form the state: closing starts only from open and at rest, opening only from
 * closed and at rest.
 */
#include "game/flow/level/LevelTransitionAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/level/EndScreenInterstitial.h"

namespace game {

void LevelTransitionAnimation::Describe(engine::TypeBuilder<LevelTransitionAnimation>& t) {
    t.Field("circleImage", &LevelTransitionAnimation::circleImage)
        .Field("lioraHead", &LevelTransitionAnimation::lioraHead)
        .Method("CloseScene", &LevelTransitionAnimation::CloseScene)
        .Method("OpenScene", &LevelTransitionAnimation::OpenScene);
}
ENGINE_REGISTER_COMPONENT(LevelTransitionAnimation);

void LevelTransitionAnimation::Awake() {
    SingletonBehaviour::Awake();
    // An instance the base has marked for destruction must not be made persistent.
    if (IsDestroyPending()) return;
    engine::DontDestroyOnLoad(gameObject());
}

void LevelTransitionAnimation::SpinHead(float endScale, float turn, std::function<void()> done) {
    engine::Ref<engine::RectTransform> head = lioraHead;
    engine::DOScale(head, endScale, 1)
        .OnUpdate([head, turn] {
            // Scaled by the frame time to keep the speed independent of the frame rate: 720
            // degrees per second over a frame of 1/60 s is 12 degrees.
            if (head) head->setLocalRotation(head->localRotation() * engine::Quaternion::Euler({0, 0, turn * engine::Time::deltaTime()}));
        })
        .OnComplete(std::move(done));
}

void LevelTransitionAnimation::CloseScene() {
    // A second close while closing, or once closed, would report the win twice.
    if (moving_ || closed) return;
    moving_ = true;
    // The end screen's first-win key and the back key read the router's last scene: the level.
    std::string level = engine::SceneManager::GetActiveScene().name();
    // Scenes of type Others leave the last scene name as it was.
    if (SceneTransitionManager::GetLevelType(level) != SceneTransitionManager::Level_Type::Others)
        SceneTransitionManager::lastSceneName = level;
    engine::AsyncOperation ao = SceneTransitionManager::OpenEndLevelSceneAsync(true);
    // Holds the loaded win screen back so that it cannot appear while the circle is still closing.
    ao.setAllowSceneActivation(false);
    if (lioraHead) lioraHead->gameObject()->SetActive(true);
    if (circleImage) engine::DOScale(circleImage, 1, 1);
    auto whenClosed = [self = engine::Ref<LevelTransitionAnimation>(this), ao] {
        if (!self) return;
        self->moving_ = false;
        self->closed = true;
        if (self->lioraHead) self->lioraHead->setLocalRotation(engine::Quaternion::identity());
        self->OpenInterstitial(ao);
    };
    if (lioraHead) SpinHead(1, HeadTurnSpeed, whenClosed);
    else whenClosed();
}

void LevelTransitionAnimation::OpenInterstitial(engine::AsyncOperation ao) {
    EndScreenInterstitial::Open(ao, MyAdManager::LoadingSceneAfterInterstitial::Win);
}

void LevelTransitionAnimation::OpenScene() {
    if (!closed || moving_) return;
    moving_ = true;
    if (circleImage) engine::DOScale(circleImage, 100, 1);
    auto whenOpen = [self = engine::Ref<LevelTransitionAnimation>(this)] {
        if (!self) return;
        self->moving_ = false;
        self->closed = false;
        if (self->lioraHead) {
            self->lioraHead->gameObject()->SetActive(false);
            self->lioraHead->setLocalRotation(engine::Quaternion::identity());
        }
    };
    // The negative speed unwinds the head in the opposite direction while it shrinks to nothing.
    if (lioraHead) SpinHead(0, -HeadTurnSpeed, whenOpen);
    else whenOpen();
}

}  // namespace game
