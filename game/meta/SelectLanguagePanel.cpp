/*
 * Slides a panel of language buttons in and out and applies the choice. Start has to run first: it
 * works out where the panel hides, places it there and binds each button to its language. Open and
 * Close move it through Slide, while ChangeLanguage leaves it where it is, since the scene is
 * opened anew. The static isOpened tells LateUpdate, and code without an instance, whether the
 * panel is up.
 */
#include "game/meta/SelectLanguagePanel.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/SceneNavigator.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/services/UiAnalytics.h"

namespace game {

void SelectLanguagePanel::LanguageButton::Describe(engine::TypeBuilder<LanguageButton>& t) {
    t.Field("language", &LanguageButton::language).Field("button", &LanguageButton::button);
}

void SelectLanguagePanel::Describe(engine::TypeBuilder<SelectLanguagePanel>& t) {
    t.Field("bg", &SelectLanguagePanel::bg)
        .Field("popUp", &SelectLanguagePanel::popUp)
        .Field("buttons", &SelectLanguagePanel::buttons)
        .Method("Open", &SelectLanguagePanel::Open)
        .Method("Close", &SelectLanguagePanel::Close)
        .Call("ChangeLanguage", [](SelectLanguagePanel& self, const engine::MethodArg& arg) {
            // An index that is no language is logged and changes nothing.
            if (auto language = LanguageFromIndex(engine::MethodArgAs<int>(arg))) self.ChangeLanguage(*language);
            else engine::Log::ErrorF("SelectLanguagePanel: {} is no language", engine::MethodArgAs<int>(arg));
        });
}
ENGINE_REGISTER_COMPONENT(SelectLanguagePanel);

void SelectLanguagePanel::Start() {
    // The flag is static, so it would carry over from an earlier scene.
    isOpened = false;
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    const float parentHeight = parent ? parent->rect().height : 0;
    // For a parent 1000 high and a popUp of 400 this gives -500 - (200 + 100) = -800: with centred
    // anchors and pivot, the top edge then lies 100 below the parent's bottom.
    hiddenY_ = -parentHeight / 2 - (popUp->rect().height / 2 + 100);
    popUp->setAnchoredPosition({0, hiddenY_});

    if (engine::RectTransform* own = gameObject()->rectTransform()) {
        own->setAnchorMin({0, 0});
        own->setAnchorMax({1, 1});
        own->setOffsetMin({0, 0});
        own->setOffsetMax({1, 1});
    }

    engine::Ref<SelectLanguagePanel> self(this);
    const Language current = Strings::curLang();
    for (const LanguageButton& entry : buttons) {
        if (!entry.button) continue;
        const Language language = entry.language;
        entry.button->onClick.AddListener([self, language] {
            if (self) self->ChangeLanguage(language);
        });
        if (auto* highlight = entry.button->GetComponent<engine::Image>()) highlight->setEnabled(language == current);
    }
}

void SelectLanguagePanel::LateUpdate() {
    if (isOpened && engine::Input::GetKeyDown(engine::KeyCode::Escape)) Close();
}

void SelectLanguagePanel::Slide(float y, engine::Ease ease) {
    // Stops a slide in progress, so that two tweens do not pull the panel to different heights.
    popTween.Kill();
    popTween = engine::DOAnchorPosY(popUp, y, kSlideSeconds).SetEase(ease);
}

void SelectLanguagePanel::Open() {
    isOpened = true;
    Slide(0, engine::Ease::OutBack);
    bg->SetActive(true);
    AudioManager::PlayMove();
}

void SelectLanguagePanel::Close() {
    Slide(hiddenY_, engine::Ease::InBack);
    AudioManager::PlayButton();
    engine::Ref<engine::GameObject> background = bg;
    // The flag and the background outlast the tap by the length of the slide and go once the panel
    // is out of view.
    ExtensionMethods::WaitAndDo(ExtensionMethods::Owner(this), kSlideSeconds, [background] {
        isOpened = false;
        if (background) background->SetActive(false);
    });
}

void SelectLanguagePanel::ChangeLanguage(Language lang) {
    engine::Log::Info(fmt::format("lang:    {}", LanguageName(lang)));
    if (lang == Strings::curLang()) return;
    isOpened = false;
    // Set before the scene reopens, as Start reads curLang to choose the highlight.
    Strings::setCurLang(lang);
    UiAnalytics::Settings("language", "clicked");
    SceneNavigator::Get().OpenScene(kSettingsScene);
}

}  // namespace game
