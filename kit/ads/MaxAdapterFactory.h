#pragma once
// Chooses the MAX adapter of the MAX-first mediation: the Nefta variant when the ad settings and
// remote configuration enable Nefta (never under an orchestrating mediation), else the plain one.
#include <memory>

#include "kit/ads/MaxAdAdapter.h"
#include "kit/ads/MaxAdAdapterOptions.h"
#include "kit/remoteconfig/NeftaRemoteConfig.h"

namespace kit {

class ZelvoAdSettings;

class MaxAdapterFactory {
public:
    static std::unique_ptr<MaxAdAdapter> Create(const ZelvoAdSettings* settings, bool orchestrated);
    static std::unique_ptr<MaxAdAdapter> Create(const ZelvoAdSettings* settings, const MaxAdAdapterOptions& options);
    static bool IsNeftaEnabled(const ZelvoAdSettings* settings, const MaxAdAdapterOptions& options);
    // The remote "rc_nefta_config_json" record; both switches on by default.
    static NeftaRemoteConfig NeftaConfig();
};

}  // namespace kit
