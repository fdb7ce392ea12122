#pragma once
// Answers the kit's request to pass the advertiser-tracking choice to the Audience Network
// SDK while enabled. This platform has no such switch, so the answer does nothing.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class ZelvoFacebookAudienceNetworkBehaviour : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    static void SetAdvertiserTrackingEnabled(bool isEnabled);
    bool IsSubscribed() const { return subscribed_; }
    static void Describe(engine::TypeBuilder<ZelvoFacebookAudienceNetworkBehaviour>& t);

private:
    int subscription_ = 0;
    bool subscribed_ = false;
};

}  // namespace game
