/*
 * Keeps booleans and dates as integer and text entries of PlayerPrefs; the setters do not call
 * PlayerPrefs::Save.
 */
#include "game/core/save/PreferenceHelpers.h"

#include <stdexcept>
#include <string>

#include "engine/io/PlayerPrefs.h"

namespace game {

using engine::PlayerPrefs;

void PreferenceHelpers::SetBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

bool PreferenceHelpers::GetBool(std::string_view key, bool defaultValue) {
    if (!PlayerPrefs::HasKey(key)) return defaultValue;
    // The key exists here, so a stored 2 reads as false even when defaultValue is true.
    return PlayerPrefs::GetInt(key, 0) == 1;
}

void PreferenceHelpers::SetDateTime(std::string_view key, engine::DateTime value) {
    PlayerPrefs::SetString(key, value.ToBinaryString());
}

engine::DateTime PreferenceHelpers::GetDateTime(std::string_view key, engine::DateTime defaultValue) {
    if (!PlayerPrefs::HasKey(key)) return defaultValue;
    std::string text = PlayerPrefs::GetString(key, "");
    std::optional<engine::DateTime> value = engine::DateTime::TryParseBinary(text);
    // Text that does not parse throws instead of giving defaultValue, so a damaged date is not
    // mistaken for an absent one.
    if (!value)
        throw std::invalid_argument("preference \"" + std::string(key) + "\" does not hold a date: \"" + text + "\"");
    return *value;
}

}  // namespace game
