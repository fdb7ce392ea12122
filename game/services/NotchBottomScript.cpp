/*
 * Keeps a screen's bottom element clear of the banner and of the lower screen edge. Enabling the
 * element hides the banner, and the static scene-load hook asks for it again when the ad rules
 * allow. Start places the element through Lift, and LateUpdate calls Lift again when the screen
 * size, the safe area or the parent's scale differs from what Lift last stored.
 */
#include "game/services/NotchBottomScript.h"

#include "game/services/MyAdManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Application.h"
#include "platform/AndroidDevice.h"

namespace game {

void NotchBottomScript::OnSceneLoadedStatic(engine::Scene, engine::LoadSceneMode) {
    if (!MyAdManager::BannerMustBeOff()) MyAdManager::ShowBanner();
}

void NotchBottomScript::Awake() { notSingletonInstance = engine::Ref<NotchBottomScript>(this); }

void NotchBottomScript::OnEnable() { MyAdManager::HideBanner(); }

namespace {

// The tolerance grows with the values: about 0.001 at 1000. The tiny floor is needed because the
// comparison is strict, so without it 0 and 0 would count as different.
bool Near(float a, float b) {
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
    return std::fabs(a - b) < tolerance;
}

float ParentScale(const engine::Transform* t) {
    const engine::Transform* parent = t->parent();
    return parent ? parent->lossyScale().y : 1.0f;
}

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.width, b.width) && Near(a.height, b.height);
}

}  // namespace

void NotchBottomScript::Start() { Lift(); }

void NotchBottomScript::LateUpdate() {
    std::pair<int, int> size{engine::Screen::width(), engine::Screen::height()};
    if (size != screenSize || !SameRect(platform::AndroidDevice::SafeArea(), safeArea) || !Near(ParentScale(transform()), scale)) Lift();
}

void NotchBottomScript::Lift() {
    screenSize = {engine::Screen::width(), engine::Screen::height()};
    safeArea = platform::AndroidDevice::SafeArea();
    scale = ParentScale(transform());
    float ratio = static_cast<float>(screenSize.first) / static_cast<float>(screenSize.second);
    // A 1080 by 2400 screen has ratio 0.45 and is lifted whatever its safe area; 1080 by 1920
    // gives 0.5625 and stays down if the safe area reaches the top.
    bool plain = ratio >= 0.5f && safeArea.y + safeArea.height >= static_cast<float>(screenSize.second);
    // The lift is divided by the parent's scale because the position is local: at scale 1.5 it is
    // 40. A scale of zero or less gives no lift and avoids the division.
    float target = plain || scale <= 0 ? 0 : NotchLift / scale;
    if (Near(target, lift)) return;
    // Only the difference from the lift already applied is added, so repeated calls do not pile up
    // and a position set elsewhere is kept.
    float up = target - lift;
    lift = target;
    if (engine::RectTransform* rect = gameObject()->rectTransform()) {
        engine::Vector2 p = rect->anchoredPosition();
        rect->setAnchoredPosition({p.x, p.y + up});
    } else {
        engine::Vector3 p = transform()->localPosition();
        transform()->setLocalPosition({p.x, p.y + up, p.z});
    }
}

void NotchBottomScript::Describe(engine::TypeBuilder<NotchBottomScript>&) {}

ENGINE_REGISTER_COMPONENT(NotchBottomScript);

}  // namespace game
