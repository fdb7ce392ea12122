/*
 * Builds the MAX adapter in two steps: one Create overload turns the orchestrated flag into an
 * options record, the other asks IsNeftaEnabled which class to make from it. The check runs from
 * local settings to orchestration to the remote record, so remote config is read last and just
 * when the first two let Nefta through.
 */
#include "kit/ads/MaxAdapterFactory.h"

#include "engine/core/Log.h"
#include "kit/ads/MaxAdAdapterNefta.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/remoteconfig/RemoteConfigKeys.h"
#include "kit/remoteconfig/RemoteConfigParameter.h"

namespace kit {
namespace {

// Built on the first call, not at program start, so it does not depend on the order in which
// statics of other files are set up.
const RemoteConfigParameter<NeftaRemoteConfig>& NeftaParameter() {
    static const RemoteConfigParameter<NeftaRemoteConfig> parameter(std::string(RemoteConfigKeys::NeftaConfigJson), NeftaRemoteConfig{});
    return parameter;
}

}  // namespace

NeftaRemoteConfig MaxAdapterFactory::NeftaConfig() { return NeftaParameter().Value(); }

std::unique_ptr<MaxAdAdapter> MaxAdapterFactory::Create(const ZelvoAdSettings* settings, bool orchestrated) {
    return Create(settings, orchestrated ? MaxAdAdapterOptions::Orchestrated() : MaxAdAdapterOptions::Default());
}

std::unique_ptr<MaxAdAdapter> MaxAdapterFactory::Create(const ZelvoAdSettings* settings, const MaxAdAdapterOptions& options) {
    if (IsNeftaEnabled(settings, options)) return std::make_unique<MaxAdAdapterNefta>(options);
    return std::make_unique<MaxAdAdapter>(options);
}

bool MaxAdapterFactory::IsNeftaEnabled(const ZelvoAdSettings* settings, const MaxAdAdapterOptions& options) {
    // Null settings count as Nefta off. This exit is silent, while the two refusals below log
    // their reason.
    if (!settings || !settings->IsNeftaActive()) return false;
    if (options.IsOrchestrated) {
        engine::Log::Info("Nefta cannot run under an orchestrating mediation such as CloudX. Using the default MAX adapter instead.");
        return false;
    }
    if (NeftaConfig().IsActive) return true;
    engine::Log::Info("Nefta is disabled by remote config. Using the default MAX adapter instead.");
    return false;
}

}  // namespace kit
