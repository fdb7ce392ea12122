#pragma once
// Addresses the game opens outside itself. Those that come from remote configuration are
// opened only when they are https pages or intents of the known social apps; anything else
// is logged and ignored. Mail drafts get every value percent-encoded.
#include <string>
#include <string_view>

namespace game {

class OutsideAddress {
public:
    // An https address, or an intent of a known social app (fb, instagram, twitter, tiktok,
    // youtube).
    static bool IsAllowed(std::string_view address);
    // Opens an allowed address and answers true; logs and ignores any other.
    static bool Open(std::string_view address);
    // Every byte but the unreserved characters (letters, digits, "-", "_", ".", "~")
    // percent-encoded, so that no value can end its field or add another.
    static std::string Escape(std::string_view text);
};

}  // namespace game
