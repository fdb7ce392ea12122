#pragma once
// Builds every AdMob ad request of the kit: fresh for each load, carrying restricted data
// processing ("rdp" = "1") while the player has opted out of the sale of data.
#include <optional>
#include <string_view>

#include "platform/gma/AdRequest.h"

namespace kit {

class AdMobAdRequests {
public:
    static constexpr std::string_view RestrictedDataProcessingKey = "rdp";

    static platform::gma::AdRequest Create();
    static void ResetForTests();
};

}  // namespace kit
