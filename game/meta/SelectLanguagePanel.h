#pragma once
// The language chooser of the settings screen: a panel that slides up with one button per
// language. A choice changes the language and reopens the settings scene, which localizes
// itself again; choosing the current language changes nothing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/localization/Language.h"
#include "game/core/localization/LanguageNames.h"

namespace game {

class SelectLanguagePanel : public engine::Behaviour {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr const char* kSettingsScene = "Settings";

    // The button of one language; its image is the highlight of the chosen language.
    struct LanguageButton {
        Language language = Language::EN;
        engine::Ref<engine::Button> button;
        static void Describe(engine::TypeBuilder<LanguageButton>& t);
    };

    static inline bool isOpened = false;

    // The dark background.
    engine::Ref<engine::GameObject> bg;
    // The sliding panel.
    engine::Ref<engine::RectTransform> popUp;
    std::vector<LanguageButton> buttons;

    void Open();
    void Close();
    void ChangeLanguage(Language lang);

    float hiddenY() const { return hiddenY_; }

    void Start() override;
    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<SelectLanguagePanel>& t);
    static void ResetForTests() { isOpened = false; }

private:
    void Slide(float y, engine::Ease ease);

    engine::Tween popTween;
    float hiddenY_ = 0;
};

}  // namespace game
