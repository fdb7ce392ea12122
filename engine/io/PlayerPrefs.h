#pragma once
// The game's preferences. A getter answers its default when the key is missing or holds a
// value of another kind (GetInt on a text key answers def). Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/PreferenceStore.h"

namespace engine {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float def = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string def = "");
    static void SetString(std::string_view key, std::string value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    // Closes the store (writing what is pending) and puts a memory store in its place, so that
    // no store outlives the process's static state; answers why changes were not all kept.
    static std::optional<std::string> Close();

    // Replaces the store (a null store stands for a fresh MemoryPreferenceStore).
    static void Use(std::unique_ptr<PreferenceStore> store);
    static PreferenceStore& Store();  // a MemoryPreferenceStore until Use is called
};

}  // namespace engine
