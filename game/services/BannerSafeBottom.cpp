/*
 * Works out how far a row must rise to clear the banner and moves it by the difference from the
 * lift it already has, so repeated refreshes do not add up. A coroutine that runs while the
 * component is enabled repeats this, which picks up a banner that appears, changes or goes.
 */
#include "game/services/BannerSafeBottom.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/BannerClearance.h"
#include "game/services/MyAdManager.h"

namespace game {
namespace {

// The widgets beneath the services ask for their bottom rows to clear the banner through this.
[[maybe_unused]] const bool bannerClearanceInstalled = [] {
    // Runs during static initialisation, before main; rows added this way get the default distance
    // and limit.
    BannerClearance::Install([](engine::RectTransform* row) { BannerSafeBottom::Add(row); });
    return true;
}();

}  // namespace

BannerSafeBottom* BannerSafeBottom::Add(engine::RectTransform* row, float rowBottomFromCentre, float maxLift) {
    if (!row) return nullptr;
    auto* b = row->gameObject()->AddComponent<BannerSafeBottom>();
    b->rowBottomFromCentre = rowBottomFromCentre;
    b->maxLift = maxLift;
    return b;
}

float BannerSafeBottom::WantedLift() const {
    auto* canvas = GetComponentInParent<engine::Canvas>();
    engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root) return 0;
    float scale = root->scaleFactor();
    float banner = MyAdManager::ReservedBannerHeightInPixels();
    // Written as negated comparisons so that a NaN gives 0 as well; the scale must be above 0 for
    // the division below.
    if (!(scale > 0) || !(banner > 0)) return 0;
    engine::RectTransform* rect = root->rectTransform();
    float height = rect ? rect->rect().height : 0;
    // The banner's pixels become canvas units, plus a gap of 20. A 180-pixel banner at scale 1.5
    // on a canvas 1600 high gives 120 + 20 + 775 - 800 = 115. At a height of 1920 the sum is -45
    // and the row stays put.
    return engine::Mathf::Clamp(banner / scale + 20 + rowBottomFromCentre - height / 2, 0.0f, maxLift);
}

void BannerSafeBottom::Refresh() {
    auto* row = gameObject()->rectTransform();
    // Moving the row in the middle of a tween would clash with it. applied_ is left alone, so a
    // later refresh makes up the whole difference.
    if (!row || engine::Tweens::IsTweening(row)) return;
    float wanted = WantedLift();
    if (wanted == applied_) return;
    engine::Vector2 at = row->anchoredPosition();
    // From a lift of 40 to a wanted 115 the row rises by 75; when the banner goes, it drops by 115
    // again.
    row->setAnchoredPosition({at.x, at.y + wanted - applied_});
    applied_ = wanted;
}

engine::Routine BannerSafeBottom::RefreshLoop() {
    while (true) {
        Refresh();
        co_await engine::WaitForSecondsRealtime(0.5f);
    }
}

void BannerSafeBottom::OnEnable() {
    if (gameObject()->activeInHierarchy()) loop_ = StartCoroutine(RefreshLoop());
}

// Disabling the component alone does not end its routines.
void BannerSafeBottom::OnDisable() { StopCoroutine(loop_); }

void BannerSafeBottom::Describe(engine::TypeBuilder<BannerSafeBottom>& t) {
    t.Field("rowBottomFromCentre", &BannerSafeBottom::rowBottomFromCentre).Field("maxLift", &BannerSafeBottom::maxLift);
}

ENGINE_REGISTER_COMPONENT(BannerSafeBottom);

}  // namespace game
