/*
 * Decides whether an interstitial may show by asking the game's getters afresh on each call and
 * comparing the clock with the last recorded show. The cooldown only starts once the mediation
 * calls MarkShown.
 */
#include "kit/ads/InterstitialGate.h"

#include <algorithm>

namespace kit {

void InterstitialGate::SetRules(BoolGetter shouldLoad, BoolGetter shouldShow, IntGetter showIntervalSeconds) {
    shouldLoad_ = std::move(shouldLoad);
    shouldShow_ = std::move(shouldShow);
    showInterval_ = std::move(showIntervalSeconds);
}

bool InterstitialGate::AllowedByGame() const {
    if (shouldLoad_ && !shouldLoad_()) return false;
    return !shouldShow_ || shouldShow_();
}

bool InterstitialGate::CooldownOver() const {
    if (!showInterval_ || showInterval_() == 0 || lastShownTime_ == 0) return true;
    // With an interval of 30 and a show at 100, a clock of 129 gives 29 and blocks; 130 gives 30
    // and passes.
    return float(now_() - lastShownTime_) >= float(showInterval_());
}

std::optional<std::string> InterstitialGate::BlockReason(const std::function<bool()>& isLoaded) const {
    if (!AllowedByGame()) return "game_rule";
    if (!CooldownOver()) return "cooldown";
    if (!isLoaded()) return "not_loaded";
    return std::nullopt;
}

void InterstitialGate::MarkShown() { lastShownTime_ = std::max(lastShownTime_, now_()); }

}  // namespace kit
