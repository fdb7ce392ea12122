#pragma once
// The game's way of steering ads: assigns any hook of the ad-service configuration.
namespace kit {

class ZelvoAdServiceConfig;

class IZelvoAdServiceConfigApplier {
public:
    virtual ~IZelvoAdServiceConfigApplier() = default;
    virtual void Apply(ZelvoAdServiceConfig& config) = 0;
};

}  // namespace kit
