/*
 * Fills an empty optional from the platform on the first request; a reset makes the next request
 * ask again.
 */
#include "game/services/AndroidVersion.h"

#include <optional>

#include "platform/AndroidDevice.h"

namespace game {
namespace {
std::optional<int> cached;
}

int AndroidVersion::SdkInt() {
    if (!cached) cached = platform::AndroidDevice::SdkInt();
    return *cached;
}

void AndroidVersion::ResetForTests() { cached.reset(); }

}  // namespace game
