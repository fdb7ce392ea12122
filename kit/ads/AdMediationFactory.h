#pragma once
// Picks the mediation of the run from the ad settings, once. Each mediation registers its single
// instance under the mediation type it serves; `AdmobMediation` takes the AdMob-only one and
// every other type the MAX-first one (registered under `MaxAndAdmob`).
#include <functional>
#include <memory>

#include "kit/ads/AbstractAdMediation.h"
#include "kit/ads/MediationType.h"

namespace kit {

class ZelvoAdSettings;

class AdMediationFactory {
public:
    using InstanceGetter = std::function<AbstractAdMediation&()>;

    // A static registration object per mediation class; a later one for a type replaces it.
    struct Registration {
        Registration(MediationType type, InstanceGetter instance) { Register(type, std::move(instance)); }
    };
    static void Register(MediationType type, InstanceGetter instance);
    // What is registered for the type (empty when nothing), so a test can put it back.
    static InstanceGetter Registered(MediationType type);

    // The first call that yields a mediation fixes it; later calls return it whatever they pass.
    // Absent settings (or no mediation registered for them) answer null and fix nothing.
    static AbstractAdMediation* GetAdManager(const std::shared_ptr<const ZelvoAdSettings>& settings);

    static void ResetForTests();
};

}  // namespace kit
