#include "kit/ads/AbstractAdMediation.h"

#include "kit/ads/ZelvoAdSettings.h"

namespace kit {

std::shared_ptr<const kit::ZelvoAdSettings>& AbstractAdMediation::ZelvoAdSettings() {
    static std::shared_ptr<const kit::ZelvoAdSettings> settings;
    return settings;
}

void AbstractAdMediation::ResetForTests() { ZelvoAdSettings().reset(); }

}  // namespace kit
