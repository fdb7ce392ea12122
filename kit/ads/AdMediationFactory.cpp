/*
 * Keeps a registry of mediation getters and the one instance chosen for the run. Both live in
 * function-local statics, made at first use, so a static registration object in another file can
 * register during start-up whatever the order of initialization.
 */
#include "kit/ads/AdMediationFactory.h"

#include <map>

#include "engine/core/Log.h"
#include "kit/ads/ZelvoAdSettings.h"

namespace kit {
namespace {

std::map<MediationType, AdMediationFactory::InstanceGetter>& Registry() {
    static std::map<MediationType, AdMediationFactory::InstanceGetter> registry;
    return registry;
}

AbstractAdMediation*& Chosen() {
    static AbstractAdMediation* chosen = nullptr;
    return chosen;
}

}  // namespace

void AdMediationFactory::Register(MediationType type, InstanceGetter instance) { Registry()[type] = std::move(instance); }

AdMediationFactory::InstanceGetter AdMediationFactory::Registered(MediationType type) {
    auto found = Registry().find(type);
    return found == Registry().end() ? InstanceGetter() : found->second;
}

AbstractAdMediation* AdMediationFactory::GetAdManager(const std::shared_ptr<const ZelvoAdSettings>& settings) {
    // A choice already made is returned before the settings are looked at, so even null settings
    // work from then on.
    if (Chosen()) return Chosen();
    if (!settings) {
        engine::Log::Error("ZelvoAdSettings cannot be null!");
        return nullptr;
    }
    engine::Log::Info("Setting Selected AdManager for Android platform");
    const MediationType key =
        settings->AndroidMediation() == MediationType::AdmobMediation ? MediationType::AdmobMediation : MediationType::MaxAndAdmob;
    auto found = Registry().find(key);
    if (found == Registry().end() || !found->second) {
        engine::Log::Error("No ad mediation is built in for the configured mediation type");
        return nullptr;
    }
    // The getter is called only for the chosen type. Its address is kept, so the instance must
    // live as long as the choice does.
    Chosen() = &found->second();
    return Chosen();
}

// Registrations stay, so the next GetAdManager can choose again.
void AdMediationFactory::ResetForTests() { Chosen() = nullptr; }

}  // namespace kit
