/*
 * Switches the popup between hidden, idle and busy, and stops game time while it is shown.
 * ShowBlocking stores the retry callback that the button calls, and SetBusy then swaps the
 * button's label for a spinner. The return to idle can be delayed by the release_ tween, so busy_
 * may stay true for a while after SetBusy(false). Hiding and disabling both kill the spinner and
 * that delayed return.
 */
#include "kit/internetcheck/TemplateInternetCheckPopup.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace kit::internetcheck {

void TemplateInternetCheckPopup::Describe(engine::TypeBuilder<TemplateInternetCheckPopup>& t) {
    t.Field("root", &TemplateInternetCheckPopup::root)
        .Field("refreshButton", &TemplateInternetCheckPopup::refreshButton)
        .Field("buttonLabel", &TemplateInternetCheckPopup::buttonLabel)
        .Field("busySpinner", &TemplateInternetCheckPopup::busySpinner)
        .Field("busySpinnerSecondsPerTurn", &TemplateInternetCheckPopup::busySpinnerSecondsPerTurn)
        .Field("pauseGameWhileShown", &TemplateInternetCheckPopup::pauseGameWhileShown);
}
ENGINE_REGISTER_COMPONENT(TemplateInternetCheckPopup);

void TemplateInternetCheckPopup::Awake() {
    if (root) root->SetActive(false);
    engine::Ref<TemplateInternetCheckPopup> self(this);
    if (refreshButton) refreshButton->onClick.AddListener([self] {
        if (self && self->retry_) self->retry_();
    });
}

bool TemplateInternetCheckPopup::IsShowing() const { return root && root->activeSelf(); }

void TemplateInternetCheckPopup::ShowBlocking(std::function<void()> onRefreshRequested) {
    // Replaced even when the popup is already up, so the button calls the newest callback.
    retry_ = std::move(onRefreshRequested);
    // A second pause would record the already stopped scale, 0, in timeScaleBefore_, and Hide
    // would then leave the game frozen.
    if (IsShowing()) return;
    if (pauseGameWhileShown) PauseGame();
    root->SetActive(true);
    ShowIdleLook();
}

void TemplateInternetCheckPopup::Hide() {
    if (!IsShowing()) return;
    ShowIdleLook();
    root->SetActive(false);
    if (pauseGameWhileShown) ResumeGame();
}

void TemplateInternetCheckPopup::PauseGame() {
    if (pauseHooks.pause) return pauseHooks.pause();
    timeScaleBefore_ = engine::Time::timeScale();
    engine::Time::setTimeScale(0);
}

void TemplateInternetCheckPopup::ResumeGame() {
    if (pauseHooks.resume) return pauseHooks.resume();
    engine::Time::setTimeScale(timeScaleBefore_);
}

void TemplateInternetCheckPopup::SetBusy(bool isBusy) {
    if (isBusy) {
        // A delayed return left from the previous check would otherwise end this busy period
        // early.
        release_.Kill();
        busySince_ = engine::Time::realtimeSinceStartupAsDouble();
        // A repeated request restarts the minimum time but not the spinner, which keeps turning
        // without a jump.
        if (!busy_) ShowBusyLook();
        return;
    }
    // While a delayed return is already scheduled, another SetBusy(false) changes nothing.
    if (!busy_ || release_.IsActive()) return;
    double busyFor = engine::Time::realtimeSinceStartupAsDouble() - busySince_;
    if (busyFor >= MinimumBusySeconds) return ShowIdleLook();
    engine::Ref<TemplateInternetCheckPopup> self(this);
    // Waits out the rest of the minimum: a check that took 0.25 s keeps the spinner for another
    // 0.35 s.
    release_ = engine::Tweens::DelayedCall(static_cast<float>(MinimumBusySeconds - busyFor), [self] {
        if (self) self->ShowIdleLook();
    }, true);
    release_.SetTarget(this);
}

void TemplateInternetCheckPopup::ShowBusyLook() {
    busy_ = true;
    if (busySpinner) {
        busySpinner->gameObject()->SetActive(true);
        busySpinner->setLocalEulerAngles({0, 0, 0});
        spin_.Kill();
        spin_ = engine::DOLocalRotate(busySpinner, {0, 0, -360}, busySpinnerSecondsPerTurn, engine::RotateMode::FastBeyond360);
        // Loops without end, so it turns until StopAnimations kills it.
        spin_.SetEase(engine::Ease::Linear).SetLoops(-1).SetUpdate(true);
    }
    if (buttonLabel) buttonLabel->SetActive(false);
    if (refreshButton) refreshButton->interactable = false;
}

void TemplateInternetCheckPopup::ShowIdleLook() {
    busy_ = false;
    StopAnimations();
    if (busySpinner) busySpinner->gameObject()->SetActive(false);
    if (buttonLabel) buttonLabel->SetActive(true);
    if (refreshButton) refreshButton->interactable = true;
}

void TemplateInternetCheckPopup::StopAnimations() {
    spin_.Kill();
    release_.Kill();
}

void TemplateInternetCheckPopup::OnDisable() {
    // The delayed return is killed here and can no longer clear busy_, so the flag is reset by
    // hand.
    StopAnimations();
    busy_ = false;
}

}  // namespace kit::internetcheck
