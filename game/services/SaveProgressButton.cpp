/*
 * Opens the sign-in panel on a click and shows or hides its own object by availability and link
 * state. Start subscribes to link changes and does a first Refresh; OnDestroy ends the
 * subscription.
 */
#include "game/services/SaveProgressButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/SocialLoginPanelController.h"
#include "game/services/SocialLoginService.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SaveProgressButton);

void SaveProgressButton::Describe(engine::TypeBuilder<SaveProgressButton>& t) {
    t.Field("hideWhenLinked", &SaveProgressButton::hideWhenLinked);
}

void SaveProgressButton::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([] { SocialLoginPanelController::TryShow(); });
    engine::Ref<SaveProgressButton> self(this);
    // The subscription is kept while the object is hidden, so a later link change can show the
    // button again.
    subscription_ = SocialLoginService::AddLinkStateChanged([self] {
        if (self) self->Refresh();
    });
    Refresh();
}

void SaveProgressButton::Refresh() {
    // With hideWhenLinked off, a linked account does not hide the button.
    gameObject()->SetActive(SocialLoginPanelController::IsAvailable() &&
                            !(hideWhenLinked && !SocialLoginService::LinkedProvider().empty()));
}

void SaveProgressButton::OnDestroy() { SocialLoginService::RemoveLinkStateChanged(subscription_); }

}  // namespace game
