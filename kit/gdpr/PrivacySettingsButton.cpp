/*
 * Shows, labels and serves the privacy-choices button. Awake hides the button, then subscribes to
 * the end of the consent start-up and to later consent news; both lead to RefreshVisibility, which
 * asks ZelvoGdprManager afresh. The subscriptions last until OnDestroy, and the callbacks hold a
 * Ref whose tryGet() is checked first, so a late call on a destroyed component does nothing.
 */
#include "kit/gdpr/PrivacySettingsButton.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/consent/ZelvoConsentState.h"
#include "kit/gdpr/ZelvoGdprManager.h"

namespace kit {
namespace {

// A language without a case gets the English label.
const char* Label(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::Czech: return "Vaše volby ochrany soukromí";
        case L::French: return "Vos choix de confidentialité";
        case L::German: return "Deine Datenschutzoptionen";
        case L::Indonesian: return "Pilihan Privasi Anda";
        case L::Italian: return "Le tue scelte sulla privacy";
        case L::Polish: return "Twoje wybory dotyczące prywatności";
        case L::Portuguese: return "Suas opções de privacidade";
        case L::Russian: return "Ваш выбор конфиденциальности";
        case L::Spanish: return "Tus opciones de privacidad";
        case L::Vietnamese: return "Lựa chọn quyền riêng tư của bạn";
        default: return "Your Privacy Choices";
    }
}

}  // namespace

ENGINE_REGISTER_COMPONENT(PrivacySettingsButton);

void PrivacySettingsButton::Describe(engine::TypeBuilder<PrivacySettingsButton>& t) {
    t.Field("autoLocalization", &PrivacySettingsButton::autoLocalization);
}

void PrivacySettingsButton::Awake() {
    buttonText_ = GetComponentInChildren<engine::Text>(true);
    showConsentButton_ = GetComponentInChildren<engine::Button>(true);
    if (engine::Button* button = showConsentButton_.tryGet()) {
        // Hidden until RefreshVisibility has an answer, so the button does not flash up where it
        // is not needed.
        button->gameObject()->SetActive(false);
        engine::Ref<PrivacySettingsButton> self(this);
        button->onClick.AddListener([self] {
            if (PrivacySettingsButton* live = self.tryGet()) live->OnClick();
        });
    }
    // Called for its side effect: it creates the manager when none is live.
    ZelvoGdprManager::Instance();
    engine::Ref<PrivacySettingsButton> self(this);
    auto refresh = [self] {
        if (PrivacySettingsButton* live = self.tryGet()) live->RefreshVisibility();
    };
    // If start-up has already ended, refresh runs inside this call and 0 comes back as the id.
    initializedSubscription_ = ZelvoGdprManager::SubscribeOnInitialize(refresh);
    consentSubscription_ = ZelvoConsentState::OnConsentKnown.Add([refresh](const ZelvoConsentState::Snapshot&) { refresh(); });
    LocalizeTexts();
}

void PrivacySettingsButton::OnDestroy() {
    // An id of 0 matches no entry, as the manager counts from 1, so this is harmless after an
    // immediate callback.
    ZelvoGdprManager::UnsubscribeOnInitialize(initializedSubscription_);
    ZelvoConsentState::OnConsentKnown.Remove(consentSubscription_);
}

void PrivacySettingsButton::RefreshVisibility() {
    const bool visible = ZelvoGdprManager::GetGdprType() == ZelvoGdprType::Default;
    engine::Log::Info(fmt::format("[ZelvoSdkCheck] Privacy settings button: gdprType={} visible={}", visible ? "Default" : "None",
                                  visible ? "True" : "False"));
    if (engine::Button* button = showConsentButton_.tryGet()) button->gameObject()->SetActive(visible);
}

void PrivacySettingsButton::OnClick() {
    // Asked again at the click, since the status can have changed since the last refresh.
    if (ZelvoGdprManager::GetGdprType() == ZelvoGdprType::Default) ZelvoGdprManager::ShowPrivacyOptionsForm();
}

void PrivacySettingsButton::LocalizeTexts() {
    if (!autoLocalization) return;
    if (engine::Text* text = buttonText_.tryGet()) text->setText(Label(engine::Application::systemLanguage()));
}

}  // namespace kit
