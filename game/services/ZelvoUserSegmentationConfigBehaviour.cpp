/*
 * Wraps the kit's user-property sender so that the network value alone gets a prefix and a length
 * cut, while other keys and empty values pass through unchanged. Apply runs once per config, since
 * a second wrapper would add the prefix again.
 */
#include "game/services/ZelvoUserSegmentationConfigBehaviour.h"

#include <string>
#include <utility>

namespace game {

void ZelvoUserSegmentationConfigBehaviour::Apply(kit::ZelvoUserSegmentationConfig& config) {
    config.AdjustAttributionLoggedPPKey = AttributionLoggedKey;
    config.AttributionParametricEventName = ParametricEventName;
    auto previous = config.FirebaseSetUserProperty;
    // Copied now, so later changes to the config do not reach the sender.
    std::string networkKey = config.UserNetworkPropertyKey;
    std::string prefix = config.AttributionCustomEventNamePrefix;
    config.FirebaseSetUserProperty = [previous = std::move(previous), networkKey, prefix](const std::string& key,
                                                                                          const std::string& value) {
        std::string sent = value;
        if (key == networkKey && !value.empty()) {
            sent = prefix + value;
            // The limit counts the prefix too: 4 bytes of prefix and 40 of value make 44, cut to
            // 36.
            if (sent.size() > MaxPropertyValueLength) sent.resize(MaxPropertyValueLength);
        }
        if (previous) previous(key, sent);
    };
}

void ZelvoUserSegmentationConfigBehaviour::Describe(engine::TypeBuilder<ZelvoUserSegmentationConfigBehaviour>&) {}

ENGINE_REGISTER_COMPONENT(ZelvoUserSegmentationConfigBehaviour);

}  // namespace game
