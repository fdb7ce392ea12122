/*
 * Passes rewarded ad loads to the shared AdLoading template with the kind name, and hands the
 * callback over.
 */
#include "platform/gma/RewardedAd.h"

#include "platform/gma/AdLoading.h"

namespace platform::gma {

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback) {
    AdLoading::Load<RewardedAd>("Rewarded", adUnitId, request, std::move(callback));
}

}  // namespace platform::gma
