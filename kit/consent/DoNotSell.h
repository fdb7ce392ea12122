#pragma once
// The player's opt-out of the sale of data: the GPP answer when the device has one, else the
// retired legacy preference; raised to the adapters when it changes.
#include <optional>
#include <string_view>

#include "kit/core/KitEvent.h"

namespace kit {

class DoNotSell {
public:
    static constexpr std::string_view LEGACY_DO_NOT_SELL_KEY = "com.zelvogdpr.doNotSell";

    static bool IsDoNotSell();
    // Once a run: retires the legacy key, remembers the current answer without raising, and
    // follows every consent publication.
    static void SubscribeSync();
    static inline KitEvent<bool> DoNotSellChanged;

    static void ResetForTests();

private:
    static void RetireLegacyKey();
    static void OnConsentPublished();
};

}  // namespace kit
