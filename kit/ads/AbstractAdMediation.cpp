#include "kit/ads/AbstractAdMediation.h"

#include "kit/ads/ZelvoAdSettings.h"

namespace kit {

std::shared_ptr<const kit::ZelvoAdSettings>& AbstractAdMediation::ZelvoAdSettings() {
    static std::shared_ptr<const kit::ZelvoAdSettings> settings;
    return settings;
}

const char* AbstractAdMediation::InitStateName(InitState state) {
    switch (state) {
        case InitState::NotInitialized: return "NotInitialized";
        case InitState::Initializing: return "Initializing";
        default: return "Initialized";
    }
}

void AbstractAdMediation::ResetForTests() { ZelvoAdSettings().reset(); }

}  // namespace kit
