#pragma once
// The sign-in panel: one row per enabled provider (Google, Facebook; the Apple row is always
// hidden here), a busy overlay while an attempt runs, and the save-progress texts. Shown and
// hidden by activating its object; everything it shows is read again each time it opens.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/SocialLoginService.h"

namespace game {

class SocialLoginPanelController : public engine::Behaviour {
public:
    static constexpr float ProviderStep = 167.5f;
    static constexpr int ReferenceProviderCount = 2;
    static constexpr float ReferenceCardHeight = 750;
    static constexpr float ReferenceCardCenterY = 154;
    static constexpr float ReferenceListCenterY = 40;
    static constexpr std::string_view KeySignInGoogle = "_SIGN_IN_GOOGLE";
    static constexpr std::string_view KeySignInApple = "_SOCIAL_LOGIN_SIGN_IN_APPLE";
    static constexpr std::string_view KeySignInFacebook = "_SIGN_IN_FACEBOOK";
    static constexpr std::string_view KeySwitchAccount = "_SOCIAL_LOGIN_SWITCH_ACCOUNT";
    static constexpr std::string_view KeyTitle = "_SAVE_PROGRESS_TITLE";
    static constexpr std::string_view KeyDescription = "_SAVE_PROGRESS_SUBTITLE";
    static constexpr std::string_view KeyError = "_SOCIAL_LOGIN_ERROR";

    engine::Ref<engine::Button> googleButton, appleButton, facebookButton, closeButton;
    engine::Ref<engine::GameObject> loadingOverlay;
    engine::Ref<engine::Text> titleText, descriptionText;
    engine::Ref<engine::RectTransform> card, accountParent;

    // Remote configuration switches sign-in on with at least one provider.
    static bool IsAvailable();
    // Shows the panel of the open scenes (inactive ones included) when sign-in is available;
    // answers whether it did.
    static bool TryShow();
    // The panel of the open scenes, inactive ones included; null when there is none.
    static SocialLoginPanelController* Find();

    void Show();
    void Hide();
    void SignIn(SocialLoginService::Provider provider);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<SocialLoginPanelController>& t);

private:
    void ShowProviders();
    void LayOutCard(int shownRows);
    void SetBusy(bool busy);
    void SetTexts();
    void ShowLinkedState();

    bool busy_ = false;
};

}  // namespace game
