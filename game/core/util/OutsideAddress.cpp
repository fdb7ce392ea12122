/*
 * Decides which addresses may leave the game and percent-encodes values placed in them. Open
 * passes an address to the device only after IsAllowed accepts it, and IsAllowed rejects blanks
 * and control characters before it compares prefixes.
 */
#include "game/core/util/OutsideAddress.h"

#include <array>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/AndroidDevice.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 6> SocialAppSchemes = {"fb://", "instagram://", "twitter://", "snssdk1233://",
                                                              "tiktok://", "youtube://"};

bool StartsWith(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool HasControlOrSpace(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return true;
    return false;
}

}  // namespace

bool OutsideAddress::IsAllowed(std::string_view address) {
    if (address.empty() || HasControlOrSpace(address)) return false;
    if (StartsWith(address, "https://")) return address.size() > 8;
    for (std::string_view scheme : SocialAppSchemes)
        if (StartsWith(address, scheme)) return true;
    return false;
}

bool OutsideAddress::Open(std::string_view address) {
    if (!IsAllowed(address)) {
        engine::Log::WarningF("Not opened: \"{}\" is no https address and no intent of a known social app", address);
        return false;
    }
    platform::AndroidDevice::OpenUrl(std::string(address));
    return true;
}

// Works byte by byte: "a b&c" becomes "a%20b%26c", and a UTF-8 letter of two bytes becomes two
// escapes.
std::string OutsideAddress::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') out += ch;
        else out += fmt::format("%{:02X}", c);
    }
    return out;
}

}  // namespace game
