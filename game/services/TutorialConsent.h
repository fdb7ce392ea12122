#pragma once
// The question "tutorial hints?", asked once per player on the home screen, and the answer,
// which the levels and the level map read.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace game {

class TutorialConsent : public engine::Behaviour {
public:
    static constexpr std::string_view TutorialKey = "tutorial_on";
    // How dark the background behind the question gets.
    static constexpr float DimAlpha = 0.75f;

    // Scene.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::RectTransform> windowParent;
    engine::Ref<engine::Image> bgImage;
    float animTime = 0.5f;

    // True once the question was answered in this process, or found answered before.
    static inline bool IsTutorialConsentOK = false;

    // True when "tutorial_on" holds 1 or is absent (not asked yet), false for anything else;
    // read from the preferences on every call.
    static bool IsTutorialsOn();

    // Marks the question answered and hides the panel when "tutorial_on" exists; else shows
    // the panel with its pop-up and waits for an answer.
    void Init();
    // The answers, bound to the panel's buttons: the button sound, the answer's analytics,
    // "tutorial_on" stored (1 or 0), then the window closes.
    void OnPressYesButton();
    void OnPressNoButton();
    // The window grows in over a dimming background; Close shrinks it away and hides the panel.
    void PopUp();
    void Close();
    void DisableWindow();

    static void Describe(engine::TypeBuilder<TutorialConsent>& t);
    static void ResetForTests() { IsTutorialConsentOK = false; }

private:
    void Answer(bool on);
    void ShowPanel(bool shown);

    bool answered_ = false;
};

}  // namespace game
