#pragma once
// The scene component through which a game applies its own user-segmentation hooks.
#include "engine/core/Behaviour.h"
#include "kit/attribution/ZelvoUserSegmentationConfig.h"

namespace kit {

class ZelvoUserSegmentationConfigBehaviourBase : public engine::Behaviour, public IZelvoUserSegmentationConfigApplier {
public:
    void Apply(ZelvoUserSegmentationConfig& config) override = 0;
};

}  // namespace kit
