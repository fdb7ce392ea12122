/*
 * Tells the player that the network is unreachable and holds the game paused while the notice is
 * up. CheckConnection is the entry: it returns true at once when there is a network, otherwise it
 * shows the notice and returns false. Closing goes through OnPressCloseButton, with an animation,
 * or Hide, without one, and both end in ShowClosed. Every tween has this object as its target, so
 * that one Kill stops whatever is still moving before the state changes.
 */
#include "game/services/NetworkPopup.h"

#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/util/PauseRequests.h"
#include "game/core/util/SingleInstance.h"

namespace game {
namespace {

// Growing and settling take 0.25 + 0.15 = 0.4 seconds, as long as the fade. The shrink must not
// outlast the fade, because the close is completed after kFadeSeconds.
constexpr float kFadeSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kPopUpGrowSeconds = 0.25f;
constexpr float kPopUpTop = 1.2f;
constexpr float kPopUpSettleSeconds = 0.15f;

}  // namespace

// Tries the living instance, then the prefab, then a bare object made in code. The bare one has no
// panel, window, background or text assigned, which is why the methods test these before use.
NetworkPopup& NetworkPopup::Instance() {
    if (NetworkPopup* p = SingleInstance<NetworkPopup>::Get()) return *p;
    if (engine::Prefabs::Exists(PrefabName)) {
        engine::GameObject* made = engine::Prefabs::Instantiate(PrefabName);
        engine::DontDestroyOnLoad(made);
        if (NetworkPopup* p = SingleInstance<NetworkPopup>::Get()) return *p;
    }
    engine::GameObject* host = engine::GameObject::Create("NetworkPopup");
    engine::DontDestroyOnLoad(host);
    auto* popup = host->AddComponent<NetworkPopup>();
    SingleInstance<NetworkPopup>::Claim(popup);  // before its Awake, should that come later
    return *popup;
}

bool NetworkPopup::CheckConnection(bool rewardedButton) {
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) return true;
    shownKey_ = std::string(rewardedButton ? RewardedBodyKey : BodyKey);
    // A key without a translation is shown as the key itself.
    shownText_ = Strings::TryGet(shownKey_).value_or(shownKey_);
    shown_ = true;
    engine::Tweens::Kill(this);  // a close still fading out ends here
    if (bodyText) Strings::SetText(bodyText, shownText_);
    transform()->SetAsLastSibling();
    if (popUpPanel) popUpPanel->SetActive(true);
    // Animated only over a game running at normal speed; the animation then runs on real time,
    // since the notice stops the game while it shows.
    const bool animate = engine::Time::timeScale() == 1;
    // A repeated failed check keeps the token it has; taking another would lose the first one.
    if (pause_ == PauseRequests::None) pause_ = PauseRequests::Pause();
    if (animate) {
        if (bg) engine::DOColor(bg.get(), fadedColor, kFadeSeconds).SetTarget(this).SetUpdate(true);
        if (window) PopUp();
    } else {
        // Also the path of a second check while the notice is up: the Kill above may have stopped
        // the opening halfway, and this puts it straight into its final look.
        if (bg) bg->setColor(fadedColor);
        if (window) window->setLocalScale({1, 1, 1});
    }
    return false;
}

void NetworkPopup::PopUp() {
    window->setLocalScale(engine::Vector3::zero());
    window->gameObject()->SetActive(true);
    engine::Ref<NetworkPopup> self(this);
    // The window overshoots to 1.2 and then settles at 1. The second tween gets the same target,
    // so Kill(this) stops it too.
    engine::DOScale(window.get(), kPopUpTop, kPopUpGrowSeconds).SetTarget(this).SetUpdate(true).OnComplete([self] {
        if (self && self->window) engine::DOScale(self->window.get(), 1.0f, kPopUpSettleSeconds).SetTarget(self.get()).SetUpdate(true);
    });
}

void NetworkPopup::OnPressCloseButton() {
    AudioManager::PlayButton();
    shown_ = false;
    engine::Tweens::Kill(this);
    // Released before the time scale is read: if it is still not 1, something else holds or slows
    // the game, and the notice closes without animation.
    PauseRequests::Resume(pause_);
    if (engine::Time::timeScale() != 1 || !bg || !window) return ShowClosed();
    engine::DOColor(bg.get(), engine::Color::clear(), kFadeSeconds).SetTarget(this).SetUpdate(true);
    engine::Ref<NetworkPopup> self(this);
    engine::DOScale(window->transform(), {0, 0, 0}, kShrinkSeconds).SetTarget(this).SetUpdate(true);
    // Switches the panel off only when the fade is through. If CheckConnection shows the notice
    // again within those 0.4 seconds, it kills this call, and the shown_ test guards the same
    // case.
    engine::Tweens::DelayedCall(kFadeSeconds, [self] {
        if (self && !self->shown_) self->ShowClosed();
    }, true).SetTarget(this);
}

void NetworkPopup::ShowClosed() {
    if (bg) bg->setColor(engine::Color::clear());
    if (popUpPanel) popUpPanel->SetActive(false);
    if (window) window->setLocalScale({0, 0, 0});
}

// Closes at once, with neither button sound nor fade.
void NetworkPopup::Hide() {
    shown_ = false;
    engine::Tweens::Kill(this);
    PauseRequests::Resume(pause_);
    ShowClosed();
}

void NetworkPopup::OnDestroy() {
    // The game is never left paused by a notice that is gone.
    PauseRequests::Resume(pause_);
}

void NetworkPopup::Awake() {
    SingleInstance<NetworkPopup>::Claim(this);
    if (popUpPanel) popUpPanel->SetActive(false);
}

void NetworkPopup::Describe(engine::TypeBuilder<NetworkPopup>& t) {
    t.Field("popUpPanel", &NetworkPopup::popUpPanel)
        .Field("window", &NetworkPopup::window)
        .Field("bg", &NetworkPopup::bg)
        .Field("fadedColor", &NetworkPopup::fadedColor)
        .Field("bodyText", &NetworkPopup::bodyText)
        .Method("OnPressCloseButton", &NetworkPopup::OnPressCloseButton)
        .Method("Hide", &NetworkPopup::Hide);
}

ENGINE_REGISTER_COMPONENT(NetworkPopup);

void NetworkPopup::ResetForTests() { SingleInstance<NetworkPopup>::Clear(); }

}  // namespace game
