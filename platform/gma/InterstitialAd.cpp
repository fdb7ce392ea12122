/*
 * Passes interstitial loads to the shared AdLoading template with the kind name, and hands the
 * callback over.
 */
#include "platform/gma/InterstitialAd.h"

#include "platform/gma/AdLoading.h"

namespace platform::gma {

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback) {
    AdLoading::Load<InterstitialAd>("Interstitial", adUnitId, request, std::move(callback));
}

}  // namespace platform::gma
