/*
 * Converts the sign-in switches to and from JSON. Reading is strict about kinds and ranges but
 * lenient about absent members, and each failure it detects is a std::runtime_error with a
 * readable message.
 */
#include "game/services/SocialLoginConfig.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace game {
namespace {

template <class T>
void ReadMember(const nlohmann::json& j, const char* name, T& into) {
    auto it = j.find(name);
    if (it == j.end()) return;
    // Only true and false are accepted for a switch; 1 or "true" throws.
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) throw std::runtime_error(std::string("\"") + name + "\" is not a boolean");
        into = it->get<bool>();
    } else {
        // Unsigned values are compared as unsigned, so a huge one cannot wrap into range. For an
        // int, 3000000000 is refused as above 2147483647 and 3.0 is refused as a fraction type,
        // while -5 passes.
        bool fits = it->is_number_unsigned() ? it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                                             : it->is_number_integer() && it->get<int64_t>() >= std::numeric_limits<T>::min() &&
                                                   it->get<int64_t>() <= std::numeric_limits<T>::max();
        if (!fits) throw std::runtime_error(std::string("\"") + name + "\" is not a whole number in range");
        into = static_cast<T>(it->get<int64_t>());
    }
}

}  // namespace

std::string SocialLoginConfig::ToJson() const {
    // The ordered type keeps the members as inserted; the plain one would sort them by name.
    nlohmann::ordered_json j;
    j["enabled"] = enabled;
    j["google"] = google;
    j["apple"] = apple;
    j["facebook"] = facebook;
    j["promoEnabled"] = promoEnabled;
    j["promoFirstLevel"] = promoFirstLevel;
    j["promoRepeatLevels"] = promoRepeatLevels;
    j["promoDailyCap"] = promoDailyCap;
    return j.dump();
}

void SocialLoginConfig::FillFromJson(std::string_view json) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        // The library's exceptions are not runtime errors, so they are rethrown as the one type
        // callers have to catch.
        throw std::runtime_error(e.what());
    }
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    ReadMember(j, "enabled", enabled);
    ReadMember(j, "google", google);
    ReadMember(j, "apple", apple);
    ReadMember(j, "facebook", facebook);
    ReadMember(j, "promoEnabled", promoEnabled);
    ReadMember(j, "promoFirstLevel", promoFirstLevel);
    ReadMember(j, "promoRepeatLevels", promoRepeatLevels);
    ReadMember(j, "promoDailyCap", promoDailyCap);
}

}  // namespace game
