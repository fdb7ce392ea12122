#pragma once
// Booleans and dates in the preference store: a bool as the integer 1 or 0, a date as the
// decimal text of its 64-bit binary value.
#include <string_view>

#include "engine/time/DateTime.h"

namespace game {

class PreferenceHelpers {
public:
    static void SetBool(std::string_view key, bool value);
    // True only for the integer 1; defaultValue when the key is absent.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetDateTime(std::string_view key, engine::DateTime value);
    // defaultValue when the key is absent; a stored value that is not the decimal text of a
    // valid date throws std::invalid_argument naming the key.
    static engine::DateTime GetDateTime(std::string_view key, engine::DateTime defaultValue);
};

}  // namespace game
