#pragma once
// The scene component through which a game applies its own ad-service hooks.
#include "engine/core/Behaviour.h"
#include "kit/ads/IZelvoAdServiceConfigApplier.h"
#include "kit/ads/ZelvoAdServiceConfig.h"

namespace kit {

class ZelvoAdServiceConfigBehaviourBase : public engine::Behaviour, public IZelvoAdServiceConfigApplier {
public:
    void Apply(ZelvoAdServiceConfig& config) override = 0;
};

}  // namespace kit
