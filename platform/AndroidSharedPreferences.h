#pragma once
// Stand-in for Android's shared preferences as reached through the Java bridge: named files of
// integer and text entries (the consent SDK writes the IAB keys into the app's default file,
// package name + "_preferences"). Reading an entry as the other kind throws, as Java does.
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class ClassCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AndroidSharedPreferences {
public:
    // The app's default file name, from the package name.
    static std::string DefaultFileName();

    // Each call goes through the bridge and throws while a bridge failure is set.
    static bool Contains(std::string_view file, std::string_view key);
    static std::string GetString(std::string_view file, std::string_view key, std::string_view def);
    static int GetInt(std::string_view file, std::string_view key, int def);

    // --- test controls (they write the default file unless one is named) ---
    static void PutString(std::string_view key, std::string value, std::string_view file = {});
    static void PutInt(std::string_view key, int value, std::string_view file = {});
    static void Remove(std::string_view key, std::string_view file = {});
    // A non-empty message makes every bridge call throw it.
    static void SetBridgeFailure(std::string message);
    static void ResetForTests();
};

}  // namespace platform
