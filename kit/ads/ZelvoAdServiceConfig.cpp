/*
 * Builds the single set of ad hooks and lets one registered applier overwrite them. The applier
 * and the instance share one function-local state, so registering and creating may come in either
 * order: whichever happens second triggers the apply. The getters filled here ask remote config at
 * the moment they are called, not when the configuration is built.
 */
#include "kit/ads/ZelvoAdServiceConfig.h"

#include "kit/ads/IZelvoAdServiceConfigApplier.h"
#include "kit/analytics/ZelvoFirebaseService.h"
#include "kit/gdpr/ZelvoGdprManager.h"
#include "kit/remoteconfig/RemoteConfigData.h"

namespace kit {
namespace {

struct ConfigState {
    std::shared_ptr<IZelvoAdServiceConfigApplier> applier;
    std::unique_ptr<ZelvoAdServiceConfig> instance;
};

ConfigState& adServiceConfigState() {
    static ConfigState state;
    return state;
}

}  // namespace

// cmpDoNotSell is read once, here, and keeps that value unless an applier changes it. Hooks
// missing from this list, such as shouldShowBannerViewGetter, start as empty std::functions;
// calling an empty one throws, so a reader has to test it first.
ZelvoAdServiceConfig::ZelvoAdServiceConfig()
    : AdBlockerDeviceJsonGetter([] { return RemoteConfigData::AdBlockDeviceListJson().Value(); }),
      AdBlockerRamJsonGetter([] { return RemoteConfigData::AdBlockRamListJson().Value(); }),
      AdBlockerLogFirebaseEventAction([](const std::string& name, const std::vector<EventParameter>& parameters) {
          ZelvoFirebaseService::LogEvent(name, parameters);
      }),
      cmpDoNotSell(ZelvoGdprManager::IsDoNotSell()),
      AppOpenAdShouldShowGetter([] { return RemoteConfigData::AppOpenAdEnabled().Value(); }),
      AppOpenAdShouldShowOnStartGetter([] { return RemoteConfigData::AppOpenAdOnStartEnabled().Value(); }),
      AppOpenAdShouldShowOnResumeGetter([] { return RemoteConfigData::AppOpenAdOnResumeEnabled().Value(); }),
      AppOpenAdSonStartShowIntervalInHoursGetter([] { return int(RemoteConfigData::AppOpenAdOnStartShowIntervalInHours().Value()); }),
      AppOpenAdOnResumeShowIntervalInSecondGetter(
          [] { return int(RemoteConfigData::AppOpenAdOnResumeShowIntervalInSeconds().Value()); }),
      AppOpenAdSafeExistIntervalInSecondGetter([] { return int(RemoteConfigData::AppOpenAdSafeExitIntervalInSeconds().Value()); }),
      AppOpenAdSLogFirebaseEventAction([](const std::string& name) { ZelvoFirebaseService::LogEvent(name); }) {}

void ZelvoAdServiceConfig::Configure(std::shared_ptr<IZelvoAdServiceConfigApplier> applier) {
    ConfigState& s = adServiceConfigState();
    s.applier = std::move(applier);
    // A later applier runs on top of what the earlier one left: a hook it does not touch keeps the
    // earlier applier's value, not the default.
    if (s.instance && s.applier) s.applier->Apply(*s.instance);
}

ZelvoAdServiceConfig& ZelvoAdServiceConfig::CreateInstance() {
    ConfigState& s = adServiceConfigState();
    if (!s.instance) {
        // The instance is stored before Apply runs, so Instance() already answers inside the
        // applier. The constructor is private, which rules out make_unique.
        s.instance.reset(new ZelvoAdServiceConfig());
        if (s.applier) s.applier->Apply(*s.instance);
    }
    return *s.instance;
}

// Never creates anything: null until CreateInstance has run.
ZelvoAdServiceConfig* ZelvoAdServiceConfig::Instance() { return adServiceConfigState().instance.get(); }

void ZelvoAdServiceConfig::ResetForTests() {
    adServiceConfigState().applier.reset();
    adServiceConfigState().instance.reset();
}

}  // namespace kit
