/*
 * Builds the cover in code when an event reports an app-open ad as shown, and takes it down again
 * through Hide, whichever of the close event, a tap or the time limit comes first. One shared
 * reference names the live cover: Show does nothing while it is set, and Hide does nothing once it
 * is cleared. Whether the banner was wanted is noted on the cover itself, so Hide asks for it
 * again only if this cover hid it.
 */
#include "game/services/AppOpenAdCover.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/services/MyAdManager.h"

namespace game {
namespace {

engine::Ref<AppOpenAdCover>& Current() {
    static engine::Ref<AppOpenAdCover> current;
    return current;
}

// A full-screen opaque black image that is also a button without press feedback.
void AddBlack(engine::GameObject& overlay) {
    engine::GameObject* black = engine::GameObject::Create("Black", true);
    black->transform()->SetParent(overlay.transform(), false);
    engine::RectTransform* rect = black->rectTransform();
    // Anchors in opposite corners with no extra size or offset stretch the image over the whole
    // canvas at any resolution.
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSizeDelta({0, 0});
    rect->setAnchoredPosition({0, 0});
    auto* image = black->AddComponent<engine::Image>();
    image->setColor(engine::Color::black());
    auto* button = black->AddComponent<engine::Button>();
    button->transition = engine::Selectable::Transition::None;
    button->onClick.AddListener([] { AppOpenAdCover::Tapped(); });
}

}  // namespace

AppOpenAdCover* AppOpenAdCover::instance() { return Current().tryGet(); }

void AppOpenAdCover::OnAppOpenAdEvent(const std::string& eventName) {
    if (eventName == ShownOnResumeEvent || eventName == ShownOnStartEvent) Show();
    else if (eventName == ClosedEvent) Hide();
}

void AppOpenAdCover::Show() {
    // A second shown event must not stack another cover, nor read the banner's state again after
    // the first cover has hidden it.
    if (instance()) return;
    engine::GameObject* overlay = engine::GameObject::Create("AppOpenAdCover", true);
    engine::DontDestroyOnLoad(overlay);
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    canvas->setRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->sortingOrder = OverlaySortOrder;
    overlay->AddComponent<engine::GraphicRaycaster>();
    AddBlack(*overlay);
    auto* cover = overlay->AddComponent<AppOpenAdCover>();
    Current() = cover;
    // Read before HideBanner is called, so that the answer is the state from before the cover.
    cover->bannerWasWanted_ = MyAdManager::IsBannerWanted();
    if (cover->bannerWasWanted_) MyAdManager::HideBanner();
}

void AppOpenAdCover::Update() {
    // A frame adds at most 0.1 s, so a long stall hardly counts: a gap of 30 s moves the timer by
    // 0.1. Unscaled time keeps it running when the game's time scale is 0.
    running_ += std::min(engine::Time::unscaledDeltaTime(), LongestFrame);
    if (running_ >= MostSeconds) Hide();
}

void AppOpenAdCover::Tapped() {
    AppOpenAdCover* cover = instance();
    // An early tap is ignored: at 1.2 s the cover stays, at 1.5 s it goes.
    if (cover && cover->running_ >= TapsCountAfterSeconds) Hide();
}

void AppOpenAdCover::Hide() {
    AppOpenAdCover* cover = instance();
    if (!cover) return;
    // Cleared first, so that instance() is null from here on, even if the object itself lives a
    // little longer.
    Current().reset();
    if (cover->bannerWasWanted_) MyAdManager::ShowBanner();
    engine::Destroy(cover->gameObject());
}

void AppOpenAdCover::Describe(engine::TypeBuilder<AppOpenAdCover>&) {}

ENGINE_REGISTER_COMPONENT(AppOpenAdCover);

void AppOpenAdCover::ResetForTests() { Current().reset(); }

}  // namespace game
