#pragma once
// The remote-configuration SDK's current values read by key, for code that keeps its own table
// of keys and defaults (the game's getters): the activated value, else the registered default,
// else the SDK's empty value ("", 0, false). A text that is no number reads as 0; booleans
// take true/1/yes/y/on/t in any letter case.
#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

class RemoteConfigValues {
public:
    static std::string GetString(std::string_view key);
    static int64_t GetLong(std::string_view key);
    static double GetDouble(std::string_view key);
    static bool GetBool(std::string_view key);
    // The key has a value, fetched or registered as a default (false before the kit's start).
    static bool IsKnown(std::string_view key);
};

}  // namespace kit
