#pragma once
// The offline gate's popup: covers the game (pausing it) while the connection is down, with a
// retry button that turns into a spinner while a check runs (at least 0.6 s, in real time).
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "kit/internetcheck/InternetGate.h"

namespace kit::internetcheck {

class TemplateInternetCheckPopup : public engine::Behaviour, public IInternetCheckPresenter {
public:
    static constexpr float MinimumBusySeconds = 0.6f;

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Button> refreshButton;
    engine::Ref<engine::GameObject> buttonLabel;
    engine::Ref<engine::RectTransform> busySpinner;
    float busySpinnerSecondsPerTurn = 1.2f;
    bool pauseGameWhileShown = true;

    // How the popup stops game time and gives it back, so that a game with one owner of its
    // pause can take a request there; unset, the popup keeps the scale it found and restores it.
    struct PauseHooks {
        std::function<void()> pause;
        std::function<void()> resume;
    };
    PauseHooks pauseHooks;

    bool IsShowing() const override;
    void ShowBlocking(std::function<void()> onRefreshRequested) override;
    void SetBusy(bool isBusy) override;
    void Hide() override;
    bool IsBusy() const { return busy_; }

    void Awake() override;
    void OnDisable() override;
    static void Describe(engine::TypeBuilder<TemplateInternetCheckPopup>& t);

private:
    void ShowBusyLook();
    void ShowIdleLook();
    void StopAnimations();
    void PauseGame();
    void ResumeGame();

    std::function<void()> retry_;
    bool busy_ = false;
    double busySince_ = 0;
    float timeScaleBefore_ = 1;
    engine::Tween spin_, release_;
};

}  // namespace kit::internetcheck
