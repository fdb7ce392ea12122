#include "game/services/NetworkPopup.h"

#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "game/core/localization/Strings.h"
#include "game/services/SingleInstance.h"

namespace game {

NetworkPopup& NetworkPopup::Instance() {
    if (NetworkPopup* p = SingleInstance<NetworkPopup>::Get()) return *p;
    engine::GameObject* host = engine::GameObject::Create("NetworkPopup");
    engine::DontDestroyOnLoad(host);
    auto* popup = host->AddComponent<NetworkPopup>();
    SingleInstance<NetworkPopup>::Claim(popup);  // before its Awake, should that come later
    return *popup;
}

bool NetworkPopup::CheckConnection(bool rewardedButton) {
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) return true;
    shownKey_ = std::string(rewardedButton ? RewardedBodyKey : BodyKey);
    shownText_ = Strings::TryGet(shownKey_).value_or(shownKey_);
    shown_ = true;
    if (engine::GameObject* p = panel.tryGet()) p->SetActive(true);
    return false;
}

void NetworkPopup::Hide() {
    shown_ = false;
    if (engine::GameObject* p = panel.tryGet()) p->SetActive(false);
}

void NetworkPopup::Awake() { SingleInstance<NetworkPopup>::Claim(this); }

void NetworkPopup::Describe(engine::TypeBuilder<NetworkPopup>& t) {
    t.Field("panel", &NetworkPopup::panel).Method("Hide", &NetworkPopup::Hide);
}

ENGINE_REGISTER_COMPONENT(NetworkPopup);

void NetworkPopup::ResetForTests() { SingleInstance<NetworkPopup>::Clear(); }

}  // namespace game
