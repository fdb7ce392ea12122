/*
 * Passes start-up and loader creation to the ad SDK; an exception at start-up ends as a log line,
 * while one from building a loader reaches the caller.
 */
#include "kit/ads/ZelvoInGameDisplayAds.h"

#include <exception>

#include "engine/core/Log.h"

namespace kit {

void ZelvoInGameDisplayAds::Initialize(std::function<void()> onDone) {
    try {
        // The callback is moved away here, so the handler below has none left to call.
        platform::gma::InGameDisplayAds::Initialize(std::move(onDone));
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "ZelvoInGameDisplayAds.Initialize");
    }
}

std::shared_ptr<InGameDisplayAdLoader> ZelvoInGameDisplayAds::CreateLoader(const std::string& adUnitId, InGameAdType type,
                                                                            int width, int height, bool immersiveVideo) {
    return std::make_shared<InGameDisplayAdLoader>(adUnitId, type, width, height, immersiveVideo);
}

}  // namespace kit
