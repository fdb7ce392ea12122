/*
 * Runs the start-up as a single coroutine, LoadRoutine: splash, cloud wait, scene choice, additive
 * load with a progress bar, final fill, fade and hand-over. The waits for outside services have
 * time limits, so a slow service delays the start but does not block it. After its waits the
 * routine tests _isStopped, which StopLoadingGameScene sets, so a stopped start does not reach the
 * hand-over. Progress is kept in displayedProgress_, which carries over from the loading loop to
 * the final fill.
 */
#include "game/flow/loader/StartingScene.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/services/FirebaseController.h"
#include "game/services/MyAdManager.h"
#include "game/services/ProgressSyncService.h"

namespace game {

void StartingScene::Describe(engine::TypeBuilder<StartingScene>& t) {
    t.Field("_progressBarImage", &StartingScene::_progressBarImage)
        .Field("_progressBarRectTransform", &StartingScene::_progressBarRectTransform)
        .Field("_foregroundImage", &StartingScene::_foregroundImage)
        .Field("_canvasGroup", &StartingScene::_canvasGroup)
        .Field("_splashRoot", &StartingScene::_splashRoot)
        .Method("StopLoadingGameScene", &StartingScene::StopLoadingGameScene)
        .Method("DBg", &StartingScene::DBg);
}
ENGINE_REGISTER_COMPONENT(StartingScene);

void StartingScene::Start() {
    engine::Log::SetOutputEnabled(false);
    // The handle is kept because StopLoadingGameScene needs it to stop the routine.
    StartingGameRoutine = StartCoroutine(LoadRoutine());
}

bool StartingScene::IsAllSDKsInitialized() { return FirebaseController::IsInitialized() && MyAdManager::IsInitialized(); }

void StartingScene::UpdateProgress(float progress) {
    progress = engine::Mathf::Clamp01(progress);
    if (engine::Image* bar = _progressBarImage.tryGet()) {
        bar->setEnabled(progress > 0);
        if (bar->type == engine::Image::Type::Filled) {
            bar->setFillAmount(progress);
            // A filled image is complete with its fill amount; its anchors must stay untouched.
            return;
        }
    }
    if (engine::RectTransform* rect = _progressBarRectTransform.tryGet()) {
        engine::Vector2 max = rect->anchorMax();
        // Moves just the right edge: at 0.4 the bar ends at 40 percent of its parent's width, and
        // its height anchor is kept.
        rect->setAnchorMax({progress, max.y});
    }
}

void StartingScene::PrepareSplashVisualState() {
    UpdateProgress(0);
    if (engine::CanvasGroup* group = _canvasGroup.tryGet()) group->setAlpha(1);
    if (engine::Image* cover = _foregroundImage.tryGet()) {
        // A fade still running would overwrite the alpha set on the next line.
        engine::Tweens::Kill(cover);
        cover->setColor(cover->color().WithAlpha(1));
    }
}

void StartingScene::StopLoadingGameScene() {
    _isStopped = true;
    StopCoroutine(StartingGameRoutine);
    // The splash stays as it is: no fade or fill goes on without the routine.
    engine::Tweens::Kill(this);
    // The two fades are started on these objects without SetTarget(this), unlike the final fill,
    // so they are killed through their own targets.
    engine::Tweens::Kill(_foregroundImage);
    engine::Tweens::Kill(_canvasGroup);
}

void StartingScene::DBg() {
    engine::Log::Error("c_HintLevel_Action_" + std::to_string(DataManager::playerData().activeActionLevel));
}

void StartingScene::ChooseNextScene() {
    nextScene_ = "Home";
    PlayerData& player = DataManager::playerData();
    if (player.LastReachedLevel() == 0) {
        // Added before the save, so that the flag is part of what is written.
        player.flags.Add("new_level_popup_showed");
        DataManager::SavePlayerData();
        nextScene_ = "Intro";
    }
}

void StartingScene::HandOver() {
    engine::Scene next = _sceneLoadOperation.scene();
    if (next.IsValid() && next.isLoaded()) {
        // The new scene becomes the active one before this one is unloaded.
        engine::SceneManager::SetActiveScene(next);
    } else {
        // The player must not be left on an empty screen: the home screen is the way in when
        // the chosen scene could not be loaded.
        engine::Log::ErrorF("The first scene \"{}\" could not be loaded", nextScene_);
        if (nextScene_ != "Home") {
            SceneTransitionManager::OpenScene("Home");
            return;
        }
    }
    engine::SceneManager::UnloadSceneAsync("StartingScene");
}

engine::Routine StartingScene::LoadRoutine() {
    using engine::Mathf::Clamp01;
    _isStopped = false;
    PrepareSplashVisualState();
    co_await engine::NextFrame();
    if (_isStopped) co_return;

    UpdateProgress(0);
    co_await engine::WaitForSecondsRealtime(FOREGROUND_IMAGE_PRE_FADE_OUT_DURATION);
    if (_isStopped) co_return;

    if (_foregroundImage) {
        engine::Tween fade =
            engine::DOColor(_foregroundImage, {1, 1, 1, 0}, FOREGROUND_IMAGE_FADE_OUT_DURATION).SetUpdate(true);
        co_await fade;
    }
    co_await engine::NextFrame();
    co_await engine::WaitForSecondsRealtime(DELAY_AFTER_FINAL_STATUS_UPDATE);
    if (_isStopped) co_return;

    float cloudCheckWait = 0;
    // Unscaled frame times are added up, so the wait ends after about 3 seconds even if the check
    // is still pending.
    while (ProgressSyncService::IsStartupCheckPending() && cloudCheckWait < CLOUD_CHECK_WAIT_TIMEOUT) {
        co_await engine::NextFrame();
        if (_isStopped) co_return;
        cloudCheckWait += engine::Time::unscaledDeltaTime();
    }
    ProgressSyncService::MarkStartupSceneLoading();

    // Reads the player data, so it has to come after the cloud wait.
    ChooseNextScene();
    loadStartedAt_ = engine::Time::realtimeSinceStartupAsDouble();
    // Additive, so the splash and this routine live on while the next scene loads.
    _sceneLoadOperation = engine::SceneManager::LoadSceneAsync(nextScene_, engine::LoadSceneMode::Additive);

    float sdkWaitElapsed = 0;
    while (true) {
        // Services that are not ready after 5 seconds no longer hold the start; from then on their
        // share counts as full.
        bool servicesWaiting = !IsAllSDKsInitialized() && sdkWaitElapsed < SDK_WAIT_TIMEOUT;
        float servicePart =
            servicesWaiting ? SDK_PROGRESS_WEIGHT * Clamp01(sdkWaitElapsed / SDK_WAIT_TIMEOUT) : SDK_PROGRESS_WEIGHT;
        float loadProgress = _sceneLoadOperation.progress();
        // After 2 seconds of waiting with the load at 0.5, the target is 0.35 * 0.4 + 0.55 * 0.5 =
        // 0.415. Both shares together reach 0.9 at most, which leaves the rest to the final fill.
        float target = Clamp01(servicePart + SCENE_PROGRESS_WEIGHT * Clamp01(loadProgress));
        float frame = engine::Time::unscaledDeltaTime();
        // Limits the bar to 0.9 per second, or 0.015 in a frame of 1/60 s, so a jump in the target
        // shows as a smooth movement.
        displayedProgress_ = engine::Mathf::MoveTowards(displayedProgress_, target, PROGRESS_SMOOTH_SPEED * frame);
        UpdateProgress(displayedProgress_);
        // Leaves once the services are ready or timed out, the load has reached 0.9 and the bar
        // has caught up; the 0.001 absorbs rounding. With the load at exactly 0.9 the target is
        // 0.35 + 0.495 = 0.845.
        if (!servicesWaiting && loadProgress >= PROGRESS_SCALE_DOWN_VALUE && displayedProgress_ >= target - 0.001f) break;
        sdkWaitElapsed += frame;
        co_await engine::NextFrame();
        if (_isStopped) co_return;
    }

    // Measured from the start of the load, not of the splash: a load phase that took 1.1 seconds
    // waits another 0.4.
    double elapsed = engine::Time::realtimeSinceStartupAsDouble() - loadStartedAt_;
    if (elapsed < MIN_WAIT_TIME) {
        co_await engine::WaitForSecondsRealtime(static_cast<float>(MIN_WAIT_TIME - elapsed));
        if (_isStopped) co_return;
    }

    finalFillStartedAt_ = engine::Time::realtimeSinceStartupAsDouble();
    // Starts from the value on display, so the bar does not jump. The target set below lets
    // StopLoadingGameScene kill this tween.
    engine::Tween fill = engine::Tweens::Value(displayedProgress_, 1.0f, FINAL_PROGRESS_ANIMATION_DURATION, [this](float v) {
                             displayedProgress_ = v;
                             UpdateProgress(v);
                         })
                             .SetTarget(this)
                             .SetUpdate(true);
    co_await fill;
    co_await engine::WaitForSecondsRealtime(DELAY_AFTER_FINAL_STATUS_UPDATE);
    if (_isStopped) co_return;

    if (_canvasGroup) {
        engine::Tween fadeOut = engine::DOFade(_canvasGroup, 0, CANVAS_GROUP_FADE_OUT_DURATION).SetUpdate(true);
        co_await fadeOut;
    }
    // Last check before the scenes change hands: a stop during the fade must keep this scene
    // loaded.
    if (_isStopped) co_return;
    HandOver();
}

}  // namespace game
