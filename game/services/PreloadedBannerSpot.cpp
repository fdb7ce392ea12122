/*
 * Asks the persistent banner to show, with a change of picture, when this element is enabled and
 * to hide when it is disabled; without a banner instance both do nothing.
 */
#include "game/services/PreloadedBannerSpot.h"

#include "game/services/PreloadedBannerController.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PreloadedBannerSpot);

void PreloadedBannerSpot::Describe(engine::TypeBuilder<PreloadedBannerSpot>&) {}

void PreloadedBannerSpot::OnEnable() {
    if (PreloadedBannerController* banner = PreloadedBannerController::Instance()) banner->ShowBanner(true);
}

void PreloadedBannerSpot::OnDisable() {
    if (PreloadedBannerController* banner = PreloadedBannerController::Instance()) banner->HideBanner();
}

}  // namespace game
