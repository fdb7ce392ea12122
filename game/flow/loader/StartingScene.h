#pragma once
// The loader of the first scene: a splash with a progress bar that waits briefly for a
// signed-in player's cloud check, chooses the first real scene ("Intro" for a player who has
// never reached a level, "Home" otherwise), loads it beside itself while the bar follows the
// outside services and the load, and hands over: it fills the bar, fades out, makes the new
// scene active and unloads its own scene. Every wait and tween runs on real time.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

class StartingScene : public engine::Behaviour {
public:
    static constexpr float MIN_WAIT_TIME = 1.5f;
    static constexpr float DELAY_AFTER_FINAL_STATUS_UPDATE = 0.1f;
    static constexpr float PROGRESS_SCALE_DOWN_VALUE = 0.9f;
    static constexpr float FINAL_PROGRESS_ANIMATION_DURATION = 0.35f;
    static constexpr float FOREGROUND_IMAGE_PRE_FADE_OUT_DURATION = 0.5f;
    static constexpr float FOREGROUND_IMAGE_FADE_OUT_DURATION = 0.5f;
    static constexpr float CANVAS_GROUP_FADE_OUT_DURATION = 1.0f;
    static constexpr float SDK_WAIT_TIMEOUT = 5.0f;
    static constexpr float SDK_PROGRESS_WEIGHT = 0.35f;
    static constexpr float SCENE_PROGRESS_WEIGHT = 0.55f;
    static constexpr float PROGRESS_SMOOTH_SPEED = 0.9f;
    static constexpr float CLOUD_CHECK_WAIT_TIMEOUT = 3.0f;

    // Editor-set.
    engine::Ref<engine::Image> _progressBarImage;
    engine::Ref<engine::RectTransform> _progressBarRectTransform;
    engine::Ref<engine::Image> _foregroundImage;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GameObject> _splashRoot;

    engine::Coroutine StartingGameRoutine;

    // Shows a progress value, held within 0..1: the bar shows only above 0; a filled image
    // takes it as its fill, any other bar as the right edge of its anchors.
    void UpdateProgress(float progress);
    // The first remote-configuration fetch of the run has completed and the ad step of the
    // start-up has an outcome.
    static bool IsAllSDKsInitialized();
    // Progress 0, the splash and its cover fully opaque.
    void PrepareSplashVisualState();
    // Freezes the splash where it is; the routine goes no further.
    void StopLoadingGameScene();
    // A debugging aid: the player's active action level, as an error line.
    void DBg();

    // --- read-only state ---
    float displayedProgress() const { return displayedProgress_; }
    const std::string& nextScene() const { return nextScene_; }
    // Real time at which the next scene's load began; negative before.
    double loadStartedAt() const { return loadStartedAt_; }
    // Real time at which the final fill began; negative before.
    double finalFillStartedAt() const { return finalFillStartedAt_; }
    bool isStopped() const { return _isStopped; }

    void Start() override;
    static void Describe(engine::TypeBuilder<StartingScene>& t);

private:
    engine::Routine LoadRoutine();
    void ChooseNextScene();
    void HandOver();

    engine::AsyncOperation _sceneLoadOperation;
    bool _isStopped = false;
    float displayedProgress_ = 0;
    std::string nextScene_;
    double loadStartedAt_ = -1;
    double finalFillStartedAt_ = -1;
};

}  // namespace game
