#pragma once
// The kit's door to the ad SDK's in-game display ads (ads placed inside the game's scenery):
// starting the feature, and building a loader for an ad unit, an ad kind and an aspect ratio.
// The loader's loaded and failed notices may come on the SDK's own thread; callers post their
// work to the main thread (ThreadDispatcher). Main thread otherwise.
#include <functional>
#include <memory>
#include <string>

#include "platform/gma/InGameDisplayAd.h"

namespace kit {

using InGameAdType = platform::gma::InGameAdType;
using InGameDisplayAd = platform::gma::InGameDisplayAd;
using InGameDisplayAdLoader = platform::gma::InGameDisplayAdLoader;
using InGameAdRequest = platform::gma::AdRequest;

class ZelvoInGameDisplayAds {
public:
    // Starts the feature; `onDone` once it has started (an SDK that throws is logged, and then
    // nothing follows).
    static void Initialize(std::function<void()> onDone);
    static std::shared_ptr<InGameDisplayAdLoader> CreateLoader(const std::string& adUnitId, InGameAdType type, int width,
                                                                int height, bool immersiveVideo);
};

}  // namespace kit
