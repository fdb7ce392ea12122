#pragma once
// The game's part of the kit's catalogue of typed remote-configuration parameters, added to it
// at load time through a table: the kit walks it after its own part.
#include <cstdint>
#include <string>

#include "kit/remoteconfig/NeftaRemoteConfig.h"
#include "kit/remoteconfig/RemoteConfigParameter.h"

namespace game {

class RemoteConfigData {
public:
    static const kit::RemoteConfigParameter<bool>& IsCloudXActive();
    static const kit::RemoteConfigParameter<kit::NeftaRemoteConfig>& NeftaConfig();
    static const kit::RemoteConfigParameter<int32_t>& TestIntValue();
    static const kit::RemoteConfigParameter<std::string>& TestStringValue();
    static const kit::RemoteConfigParameter<bool>& TestBoolValue();
};

}  // namespace game
