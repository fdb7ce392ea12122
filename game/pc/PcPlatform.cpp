/*
 * Caches whether the system reports PcFeature: the first IsPc call asks through Detect, an
 * exception there is kept as false, and SetForTests overwrites or empties the cache.
 */
#include "game/pc/PcPlatform.h"

#include <exception>

#include "engine/core/Log.h"
#include "platform/AndroidDevice.h"

namespace game {
namespace {
std::optional<bool> known;
}

bool PcPlatform::IsPc() {
    if (!known) known = Detect();
    return *known;
}

bool PcPlatform::Detect() {
    try {
        return platform::AndroidDevice::HasSystemFeature(PcFeature);
    } catch (...) {
        engine::Log::Exception(std::current_exception(), "PcPlatform.Detect");
        return false;
    }
}

void PcPlatform::SetForTests(std::optional<bool> isPc) { known = isPc; }

}  // namespace game
