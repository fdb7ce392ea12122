/*
 * Builds the game's remote parameters as one block, each with its remote key and the local
 * default, and lists them for the kit under the part name "game". The accessors and the list both
 * go through P(), so they share one set of objects. The kit is given plain pointers into that set,
 * which therefore has to outlive its use of them.
 */
#include "game/services/RemoteConfigData.h"

#include "kit/remoteconfig/RemoteConfigData.h"
#include "kit/remoteconfig/RemoteConfigKeys.h"

namespace game {
namespace {

// Created together, in declaration order, when the part is first touched.
struct Part {
    kit::RemoteConfigParameter<bool> isCloudXActive{std::string(kit::RemoteConfigKeys::IsCloudXActive), false};
    kit::RemoteConfigParameter<kit::NeftaRemoteConfig> neftaConfig{std::string(kit::RemoteConfigKeys::NeftaConfigJson), {}};
    kit::RemoteConfigParameter<int32_t> testIntValue{"test_int", -1};
    kit::RemoteConfigParameter<std::string> testStringValue{"test_string", "test default from local"};
    kit::RemoteConfigParameter<bool> testBoolValue{"test_bool", false};
};

// The block is made on the first call, whichever of the list or an accessor comes first, so it
// does not depend on the order in which files initialise their statics.
const Part& P() {
    static const Part part;
    return part;
}

// The comma operator drops AddPart's result and yields true, which lets the call run as a static
// initialiser. The names here are not the remote keys: "TestIntValue" lists the parameter whose
// key is "test_int".
[[maybe_unused]] const bool registered = (kit::RemoteConfigData::AddPart("game", [] {
    const Part& p = P();
    return std::vector<kit::RemoteConfigData::Entry>{{"IsCloudXActive", &p.isCloudXActive},
                                                     {"NeftaConfig", &p.neftaConfig},
                                                     {"TestIntValue", &p.testIntValue},
                                                     {"TestStringValue", &p.testStringValue},
                                                     {"TestBoolValue", &p.testBoolValue}};
}), true);

}  // namespace

const kit::RemoteConfigParameter<bool>& RemoteConfigData::IsCloudXActive() { return P().isCloudXActive; }
const kit::RemoteConfigParameter<kit::NeftaRemoteConfig>& RemoteConfigData::NeftaConfig() { return P().neftaConfig; }
const kit::RemoteConfigParameter<int32_t>& RemoteConfigData::TestIntValue() { return P().testIntValue; }
const kit::RemoteConfigParameter<std::string>& RemoteConfigData::TestStringValue() { return P().testStringValue; }
const kit::RemoteConfigParameter<bool>& RemoteConfigData::TestBoolValue() { return P().testBoolValue; }

}  // namespace game
