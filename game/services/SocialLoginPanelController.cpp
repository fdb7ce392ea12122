/*
 * Drives the sign-in panel: finds it in the loaded scenes, shows the providers that are switched
 * on, starts sign-ins and reports how they end. Awake binds the buttons, and OnEnable rebuilds
 * rows, busy state and texts at each opening. The service, not the panel, owns the running
 * attempt, so the panel takes its busy state from there and may be closed or destroyed meanwhile.
 */
#include "game/services/SocialLoginPanelController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/SceneManager.h"
#include "game/core/localization/Strings.h"
#include "game/services/FirebaseController.h"

namespace game {
namespace {

// A key without a text leaves the target's present text in place.
void SetKey(const engine::Ref<engine::Text>& target, std::string_view key) {
    if (!target) return;
    std::optional<std::string> text = Strings::TryGet(key);
    if (text) Strings::SetText(target, *text);
}

// The text child of a button, also when it is inactive.
engine::Ref<engine::Text> LabelOf(const engine::Ref<engine::Button>& button) {
    if (!button) return {};
    return engine::Ref<engine::Text>(button->gameObject()->GetComponentInChildren<engine::Text>(true));
}

void ShowRow(const engine::Ref<engine::Button>& button, bool shown) {
    if (!button) return;
    // The whole row around the button is switched, so nothing beside the button stays behind; a
    // button without a parent is switched itself.
    engine::Transform* parent = button->transform()->parent();
    (parent ? parent->gameObject() : button->gameObject())->SetActive(shown);
}

// Ignores case, so "Sign-in Cancelled" counts as a cancellation. An empty payload does not and is
// treated as a failure.
bool IsCancellation(const std::string& payload) {
    std::string lower(payload);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return !payload.empty() && lower.find("cancel") != std::string::npos;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(SocialLoginPanelController);

void SocialLoginPanelController::Describe(engine::TypeBuilder<SocialLoginPanelController>& t) {
    t.Field("googleButton", &SocialLoginPanelController::googleButton)
        .Field("appleButton", &SocialLoginPanelController::appleButton)
        .Field("facebookButton", &SocialLoginPanelController::facebookButton)
        .Field("closeButton", &SocialLoginPanelController::closeButton)
        .Field("loadingOverlay", &SocialLoginPanelController::loadingOverlay)
        .Field("titleText", &SocialLoginPanelController::titleText)
        .Field("descriptionText", &SocialLoginPanelController::descriptionText)
        .Field("card", &SocialLoginPanelController::card)
        .Field("accountParent", &SocialLoginPanelController::accountParent);
}

// Needs the main switch and at least one provider that can be shown. Apple does not count, since
// its row is always hidden.
bool SocialLoginPanelController::IsAvailable() {
    return FirebaseController::GetSocialLoginEnabled() &&
           (FirebaseController::GetSocialLoginGoogleEnabled() || FirebaseController::GetSocialLoginFacebookEnabled());
}

// The search includes inactive objects, because a hidden panel is an inactive one. The first match
// in scene order wins.
SocialLoginPanelController* SocialLoginPanelController::Find() {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
            if (auto* panel = root->GetComponentInChildren<SocialLoginPanelController>(true)) return panel;
    return nullptr;
}

bool SocialLoginPanelController::TryShow() {
    if (!IsAvailable()) return false;
    SocialLoginPanelController* panel = Find();
    if (!panel) return false;
    panel->Show();
    return true;
}

void SocialLoginPanelController::Show() {
    // Checked here too, for callers that do not come through TryShow.
    if (IsAvailable()) gameObject()->SetActive(true);
}

void SocialLoginPanelController::Hide() { gameObject()->SetActive(false); }

void SocialLoginPanelController::Awake() {
    // Listeners are added here and not in OnEnable, so reopening the panel does not add them
    // twice. Each holds a checked reference, not a bare pointer.
    engine::Ref<SocialLoginPanelController> self(this);
    auto bind = [self](const engine::Ref<engine::Button>& button, auto action) {
        if (button) button->onClick.AddListener([self, action] {
            if (self) action(*self);
        });
    };
    bind(googleButton, [](SocialLoginPanelController& p) { p.SignIn(SocialLoginService::Provider::GOOGLE); });
    bind(appleButton, [](SocialLoginPanelController& p) { p.SignIn(SocialLoginService::Provider::APPLE); });
    bind(facebookButton, [](SocialLoginPanelController& p) { p.SignIn(SocialLoginService::Provider::FACEBOOK); });
    bind(closeButton, [](SocialLoginPanelController& p) { p.Hide(); });
}

void SocialLoginPanelController::OnEnable() {
    ShowProviders();
    // An attempt started before the panel was hidden may still be running when it opens again.
    SetBusy(SocialLoginService::IsBusy());
    // The plain labels go first, because ShowLinkedState replaces just the linked provider's
    // label. This also removes an error left in the description.
    SetTexts();
    ShowLinkedState();
}

// An attempt may end without this panel's callback (a link that outlived its time-out).
void SocialLoginPanelController::Update() {
    if (busy_ != SocialLoginService::IsBusy()) SetBusy(SocialLoginService::IsBusy());
}

void SocialLoginPanelController::ShowProviders() {
    const bool google = FirebaseController::GetSocialLoginGoogleEnabled();
    const bool facebook = FirebaseController::GetSocialLoginFacebookEnabled();
    ShowRow(googleButton, google);
    ShowRow(appleButton, false);
    ShowRow(facebookButton, facebook);
    LayOutCard((google ? 1 : 0) + (facebook ? 1 : 0));
}

void SocialLoginPanelController::LayOutCard(int shownRows) {
    // Each row above or below the reference count changes the height by one step; no rows are laid
    // out as one.
    const float delta = static_cast<float>(std::max(shownRows, 1) - ReferenceProviderCount) * ProviderStep;
    if (card) {
        card->setSizeDelta({card->sizeDelta().x, ReferenceCardHeight + delta});
        // The centre moves down by half of the added height, so the top edge stays put: a card 100
        // taller has its centre 50 lower. The account list below moves by the same amount.
        card->setAnchoredPosition({card->anchoredPosition().x, ReferenceCardCenterY - delta / 2});
    }
    if (accountParent)
        accountParent->setAnchoredPosition({accountParent->anchoredPosition().x, ReferenceListCenterY - delta / 2});
}

void SocialLoginPanelController::SetBusy(bool busy) {
    busy_ = busy;
    if (loadingOverlay) loadingOverlay->SetActive(busy);
    // The close button is left out, so the player can leave while an attempt runs.
    for (auto* button : {&googleButton, &appleButton, &facebookButton})
        if (*button) (*button)->interactable = !busy;
}

void SocialLoginPanelController::SetTexts() {
    SetKey(LabelOf(googleButton), KeySignInGoogle);
    SetKey(LabelOf(appleButton), KeySignInApple);
    SetKey(LabelOf(facebookButton), KeySignInFacebook);
    SetKey(titleText, KeyTitle);
    SetKey(descriptionText, KeyDescription);
}

// Does nothing without a linked account. Otherwise that provider's button offers to switch
// accounts, and the others keep their sign-in label.
void SocialLoginPanelController::ShowLinkedState() {
    const std::string linked = SocialLoginService::LinkedProvider();
    if (linked.empty()) return;
    if (linked == "GOOGLE") SetKey(LabelOf(googleButton), KeySwitchAccount);
    else if (linked == "APPLE") SetKey(LabelOf(appleButton), KeySwitchAccount);
    else if (linked == "FACEBOOK") SetKey(LabelOf(facebookButton), KeySwitchAccount);
}

void SocialLoginPanelController::SignIn(SocialLoginService::Provider provider) {
    // Set before the call, so a callback that came during it would have the last word on the busy
    // state.
    SetBusy(true);
    engine::Ref<SocialLoginPanelController> self(this);
    SocialLoginService::SignIn(provider, [self](bool success, const std::string& payload) {
        if (!self) return;
        // Asked from the service and not assumed false, because a timed-out attempt may still be
        // ending or another one may be running. Update clears the overlay later in that case.
        self->SetBusy(SocialLoginService::IsBusy());
        if (success) {
            // Resets all labels first, so after a change of provider the former one no longer
            // offers to switch.
            self->SetTexts();
            self->ShowLinkedState();
        } else if (!IsCancellation(payload) && (!SocialLoginService::IsBusy() || payload == SocialLoginService::TimedOutText)) {
            // A time-out is told at once, though its link may still be ending; a refused start
            // (another attempt runs) is no failure to show.
            SetKey(self->descriptionText, KeyError);
        }
    });
}

}  // namespace game
