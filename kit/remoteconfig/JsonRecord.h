#pragma once
// Reading the kit's small JSON records member by member (private to the kit's sources).
#include <optional>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kit::jsonrecord {

// JSON null gives nullopt; anything but an object throws, as does malformed text.
inline std::optional<nlohmann::json> ParseObject(std::string_view json) {
    nlohmann::json j = nlohmann::json::parse(json);
    if (j.is_null()) return std::nullopt;
    if (!j.is_object()) throw std::invalid_argument("a JSON object was expected");
    return j;
}

// A member that is there and not null replaces the default.
inline void Take(const nlohmann::json& j, const char* name, bool& member) {
    if (auto it = j.find(name); it != j.end() && !it->is_null()) member = it->get<bool>();
}

}  // namespace kit::jsonrecord
