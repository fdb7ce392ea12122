#include "kit/attribution/ZelvoUserSegmentationConfig.h"

#include <memory>

#include "kit/analytics/ZelvoFirebaseService.h"
#include "kit/remoteconfig/RemoteConfigData.h"

namespace kit {
namespace {

struct State {
    std::unique_ptr<ZelvoUserSegmentationConfig> instance;
    IZelvoUserSegmentationConfigApplier* applier = nullptr;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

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
    if (!S().instance) {
        S().instance.reset(new ZelvoUserSegmentationConfig());
        S().instance->ApplyOverridesIfAny();
    }
    return *S().instance;
}

ZelvoUserSegmentationConfig* ZelvoUserSegmentationConfig::Instance() { return S().instance.get(); }

void ZelvoUserSegmentationConfig::Configure(IZelvoUserSegmentationConfigApplier* applier) {
    S().applier = applier;
    if (S().instance) S().instance->ApplyOverridesIfAny();
}

void ZelvoUserSegmentationConfig::ApplyOverridesIfAny() {
    if (S().applier) S().applier->Apply(*this);
}

void ZelvoUserSegmentationConfig::ResetForTests() { S() = State{}; }

}  // namespace kit
