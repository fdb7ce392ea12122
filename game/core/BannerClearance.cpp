/*
 * Passes a row to the one installed rule, kept in a function-local static. Installing again
 * replaces the rule, and while it is empty KeepAbove does nothing.
 */
#include "game/core/BannerClearance.h"

#include <utility>

namespace game {
namespace {

std::function<void(engine::RectTransform*)>& InstalledBannerClearance() {
    static std::function<void(engine::RectTransform*)> keepAbove;
    return keepAbove;
}

}  // namespace

void BannerClearance::KeepAbove(engine::RectTransform* row) {
    if (const auto& keepAbove = InstalledBannerClearance()) keepAbove(row);
}

void BannerClearance::Install(std::function<void(engine::RectTransform*)> keepAbove) {
    InstalledBannerClearance() = std::move(keepAbove);
}

}  // namespace game
