/*
 * Builds the single set of segmentation hooks and lets the game's applier overwrite them.
 * CreateInstance and Configure may come in either order, since each applies the overrides as soon
 * as both the instance and the applier exist.
 */
#include "kit/attribution/ZelvoUserSegmentationConfig.h"

#include <memory>

#include "kit/analytics/ZelvoFirebaseService.h"
#include "kit/remoteconfig/RemoteConfigData.h"

namespace kit {
namespace {

struct ZelvoUserSegmentationConfigState {
    std::unique_ptr<ZelvoUserSegmentationConfig> instance;
    // Not owned, so the applier must outlive its registration here.
    IZelvoUserSegmentationConfigApplier* applier = nullptr;
};

ZelvoUserSegmentationConfigState& zelvoUserSegmentationConfigState() {
    static ZelvoUserSegmentationConfigState s;
    return s;
}

}  // namespace

// Fills in the kit's own hooks. Each one calls the service when it is invoked, so readiness is
// read at that moment and not fixed at construction.
ZelvoUserSegmentationConfig::ZelvoUserSegmentationConfig() {
    IsFirebaseInitialized = [] { return ZelvoFirebaseService::IsInitialized(); };
    SubscribeFirebaseInitialized = [](std::function<void()> handler) { ZelvoFirebaseService::OnInitialized.Add(std::move(handler)); };
    FirebaseLogEventWithParameters = [](const std::string& name, const std::vector<EventParameter>& parameters) {
        ZelvoFirebaseService::LogEvent(name, parameters);
    };
    FirebaseLogEvent = [](const std::string& name) { ZelvoFirebaseService::LogEvent(name); };
    IsFirebaseRemoteConfigInitialized = [] { return ZelvoFirebaseService::IsRemoteConfigReady(); };
    SubscribeFirebaseRemoteConfigInitialized = [](std::function<void()> handler) {
        ZelvoFirebaseService::OnRemoteConfigReady.Add(std::move(handler));
    };
    FetchRemoteConfigAsync = [] { return ZelvoFirebaseService::FetchRemoteConfigAsync(); };
    IsUserPropertySet = [] { return RemoteConfigData::IsUserPropertySet().Value(); };
    FirebaseSetUserProperty = [](const std::string& name, const std::string& value) {
        ZelvoFirebaseService::SetUserProperty(name, value);
    };
}

ZelvoUserSegmentationConfig& ZelvoUserSegmentationConfig::CreateInstance() {
    if (!zelvoUserSegmentationConfigState().instance) {
        // The constructor is private, which rules out make_unique. The instance is stored before
        // the overrides run, so an applier that calls Instance or CreateInstance gets this same
        // object.
        zelvoUserSegmentationConfigState().instance.reset(new ZelvoUserSegmentationConfig());
        zelvoUserSegmentationConfigState().instance->ApplyOverridesIfAny();
    }
    return *zelvoUserSegmentationConfigState().instance;
}

ZelvoUserSegmentationConfig* ZelvoUserSegmentationConfig::Instance() {
    return zelvoUserSegmentationConfigState().instance.get();
}

// Passing null unregisters the applier, but hooks it has already overwritten stay as they are,
// because the defaults are set only in the constructor.
void ZelvoUserSegmentationConfig::Configure(IZelvoUserSegmentationConfigApplier* applier) {
    zelvoUserSegmentationConfigState().applier = applier;
    if (zelvoUserSegmentationConfigState().instance) zelvoUserSegmentationConfigState().instance->ApplyOverridesIfAny();
}

void ZelvoUserSegmentationConfig::ApplyOverridesIfAny() {
    if (zelvoUserSegmentationConfigState().applier) zelvoUserSegmentationConfigState().applier->Apply(*this);
}

// Destroys the instance and forgets the applier, so references obtained from CreateInstance are
// invalid afterwards.
void ZelvoUserSegmentationConfig::ResetForTests() {
    zelvoUserSegmentationConfigState() = ZelvoUserSegmentationConfigState{};
}

}  // namespace kit
