/*
 * Keeps one handler on the kit's tracking request between OnEnable and OnDisable. The subscribed_
 * flag makes repeated calls harmless: a second Add would overwrite subscription_, and the first
 * handler could no longer be removed. The handler is static and ignores the choice.
 */
#include "game/services/ZelvoFacebookAudienceNetworkBehaviour.h"

#include "kit/social/FacebookService.h"

namespace game {

void ZelvoFacebookAudienceNetworkBehaviour::OnEnable() {
    if (subscribed_) return;
    subscription_ = kit::FacebookService::AudienceNetworkAdvertiserTrackingEnabledRequested.Add(&SetAdvertiserTrackingEnabled);
    subscribed_ = true;
}

void ZelvoFacebookAudienceNetworkBehaviour::OnDisable() {
    if (!subscribed_) return;
    kit::FacebookService::AudienceNetworkAdvertiserTrackingEnabledRequested.Remove(subscription_);
    subscribed_ = false;
}

void ZelvoFacebookAudienceNetworkBehaviour::SetAdvertiserTrackingEnabled(bool) {}

void ZelvoFacebookAudienceNetworkBehaviour::Describe(engine::TypeBuilder<ZelvoFacebookAudienceNetworkBehaviour>&) {}

ENGINE_REGISTER_COMPONENT(ZelvoFacebookAudienceNetworkBehaviour);

}  // namespace game
