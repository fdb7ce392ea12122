/*
 * Converts text to a JSON string literal and back through nlohmann::json, reporting failures as
 * SaveStoreError.
 */
#include "game/core/save/JsonCodec.h"

#include <nlohmann/json.hpp>

#include "game/core/save/SaveStoreError.h"

namespace game {

std::string JsonCodec<std::string>::Write(const std::string& value) {
    try {
        // dump() throws when the text is not valid UTF-8.
        return nlohmann::ordered_json(value).dump();
    } catch (const nlohmann::json::exception& e) {
        throw SaveStoreError(std::string("JSON: text cannot be written: ") + e.what());
    }
}

std::string JsonCodec<std::string>::Read(std::string_view json) {
    // With exceptions turned off, malformed input comes back as a discarded value, so that test
    // must precede the type check.
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(json, nullptr, false);
    if (value.is_discarded()) throw SaveStoreError("JSON: not valid JSON");
    if (!value.is_string()) throw SaveStoreError("JSON: expected a string");
    return value.get<std::string>();
}

}  // namespace game
