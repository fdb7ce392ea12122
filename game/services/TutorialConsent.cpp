/*
 * Asks a yes or no question, stores the answer in the preferences and animates the window in and
 * out. Init either finds a stored answer and hides the panel, or clears answered_ and starts the
 * pop-up. Both buttons go through Answer, which reports and stores the choice before Close shrinks
 * the window. The panel object is switched off when the shrink completes, so the animation stays
 * visible to its end.
 */
#include "game/services/TutorialConsent.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/services/FirebaseController.h"
#include "game/services/UiAnalytics.h"

namespace game {

void TutorialConsent::Describe(engine::TypeBuilder<TutorialConsent>& t) {
    t.Field("panel", &TutorialConsent::panel)
        .Field("windowParent", &TutorialConsent::windowParent)
        .Field("bgImage", &TutorialConsent::bgImage)
        .Field("animTime", &TutorialConsent::animTime)
        .Method("OnPressYesButton", &TutorialConsent::OnPressYesButton)
        .Method("OnPressNoButton", &TutorialConsent::OnPressNoButton)
        .Method("DisableWindow", &TutorialConsent::DisableWindow);
}
ENGINE_REGISTER_COMPONENT(TutorialConsent);

bool TutorialConsent::IsTutorialsOn() {
    if (!engine::PlayerPrefs::HasKey(TutorialKey)) return true;
    // A value of another kind (a text) reads as 0 here, so it counts as "off".
    return engine::PlayerPrefs::GetInt(TutorialKey, 0) == 1;
}

void TutorialConsent::Init() {
    if (engine::PlayerPrefs::HasKey(TutorialKey)) {
        IsTutorialConsentOK = true;
        ShowPanel(false);
        return;
    }
    answered_ = false;
    ShowPanel(true);
    PopUp();
}

void TutorialConsent::OnPressYesButton() { Answer(true); }
void TutorialConsent::OnPressNoButton() { Answer(false); }

void TutorialConsent::Answer(bool on) {
    // A second tap while the window shrinks answers nothing more.
    if (answered_) return;
    // Set before anything else, because the buttons can still be pressed for animTime while the
    // window shrinks.
    answered_ = true;
    AudioManager::PlayButton();
    UiAnalytics::Tutorial(on ? "yes" : "no", 1);
    FirebaseController::LogFirebaseEvent(on ? "c_tutorail_yes" : "c_tutorail_no");
    engine::PlayerPrefs::SetInt(TutorialKey, on ? 1 : 0);
    // Saved at once, so the answer does not depend on a later save.
    engine::PlayerPrefs::Save();
    Close();
}

void TutorialConsent::PopUp() {
    if (engine::RectTransform* window = windowParent.tryGet()) {
        // Ends a tween still running on the window, such as a closing shrink, which would
        // otherwise fight the new one over the scale.
        engine::Tweens::Kill(window);
        window->setLocalScale({0, 0, 0});
        engine::DOScale(window, 1.0f, animTime).SetEase(engine::Ease::OutBack);
    }
    if (engine::Image* bg = bgImage.tryGet()) {
        engine::Tweens::Kill(bg);
        bg->setColor(engine::Color::clear());
        engine::DOColor(bg, {0, 0, 0, DimAlpha}, animTime).SetEase(engine::Ease::OutBack);
    }
}

void TutorialConsent::Close() {
    // Set as the closing starts, so code that reads the flag need not wait for the animation.
    IsTutorialConsentOK = true;
    engine::RectTransform* window = windowParent.tryGet();
    if (!window) {
        // Without a window there is no tween whose end could hide the panel, so it is hidden right
        // away.
        ShowPanel(false);
        return;
    }
    engine::Tweens::Kill(window);
    // The component may be destroyed before the tween completes; the callback then finds no object
    // and leaves the panel alone.
    engine::Ref<TutorialConsent> self(this);
    engine::DOScale(window, 0.0f, animTime).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (TutorialConsent* consent = self.tryGet()) consent->ShowPanel(false);
    });
    if (engine::Image* bg = bgImage.tryGet()) {
        engine::Tweens::Kill(bg);
        engine::DOColor(bg, engine::Color::clear(), animTime).SetEase(engine::Ease::OutBack);
    }
}

// Hides the panel with no animation. It stores no answer and leaves IsTutorialConsentOK as it was,
// so without a stored answer the next Init asks again.
void TutorialConsent::DisableWindow() { ShowPanel(false); }

void TutorialConsent::ShowPanel(bool shown) {
    if (engine::GameObject* p = panel.tryGet()) p->SetActive(shown);
}

}  // namespace game
