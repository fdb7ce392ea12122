#pragma once
// The kit's privacy-choices button for a settings screen: shown only where the consent SDK asks
// for a privacy-options entry point, opening its form; labelled in the device's language.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace kit {

class PrivacySettingsButton : public engine::Behaviour {
public:
    bool autoLocalization = true;

    void Awake() override;
    void OnDestroy() override;
    void RefreshVisibility();
    void LocalizeTexts();
    static void Describe(engine::TypeBuilder<PrivacySettingsButton>& t);

private:
    void OnClick();

    engine::Ref<engine::Button> showConsentButton_;
    engine::Ref<engine::Text> buttonText_;
    int initializedSubscription_ = 0;
    int consentSubscription_ = 0;
};

}  // namespace kit
