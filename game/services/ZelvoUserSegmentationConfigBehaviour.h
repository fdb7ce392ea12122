#pragma once
// The game's names on the kit's user segmentation: its own preference key for "attribution
// properties set", the parametric event named after the network property, and the network
// property's value sent with the studio's prefix and cut to the analytics limit. Sits on the
// start-up scene's initializer object, which hands it to the kit before any SDK step.
#include <cstddef>

#include "engine/scene/TypeRegistry.h"
#include "kit/attribution/ZelvoUserSegmentationConfigBehaviourBase.h"

namespace game {

class ZelvoUserSegmentationConfigBehaviour : public kit::ZelvoUserSegmentationConfigBehaviourBase {
public:
    static constexpr const char* AttributionLoggedKey = "IsUserPropertySetInClient";
    static constexpr const char* ParametricEventName = "user_network";
    // The analytics service's limit on a user property's value.
    static constexpr size_t MaxPropertyValueLength = 36;

    void Apply(kit::ZelvoUserSegmentationConfig& config) override;
    static void Describe(engine::TypeBuilder<ZelvoUserSegmentationConfigBehaviour>& t);
};

}  // namespace game
