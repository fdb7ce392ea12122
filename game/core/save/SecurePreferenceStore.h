#pragma once
// Values of any serialisable type in the preference store, under a key that is itself the
// record transform of the key name, so that neither key nor value shows anything readable.
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/PlayerPrefs.h"
#include "game/core/save/SerializationExtensions.h"

namespace game {

class SecurePreferenceStore {
public:
    // defaultValue when nothing (or an empty text) is stored; no decryption happens then.
    // A stored value that cannot be read throws SaveStoreError.
    template <class T>
    static T GetFromPreferences(std::string_view key, T defaultValue) {
        std::optional<T> value = GetFromPreferences<T>(key);
        return value ? *std::move(value) : std::move(defaultValue);
    }
    template <class T>
    static std::optional<T> GetFromPreferences(std::string_view key) {
        std::string text = engine::PlayerPrefs::GetString(PreferenceKey(key), "");
        if (text.empty()) return std::nullopt;
        return SerializationExtensions::Deserialize<T>(text);
    }

    // Stores the value; does not flush the preference store to storage.
    template <class T>
    static void SetToPreferences(const T& value, std::string_view key) {
        std::string preferenceKey = PreferenceKey(key);
        std::string stored = StoredForm(preferenceKey, SerializationHelper<T>::SerializeAsJson(value));
        engine::PlayerPrefs::SetString(preferenceKey, std::move(stored));
    }

    // The JSON with the compression and cipher stages applied, as Serialize gives it. The form
    // last made for a preference key is kept with its JSON and cipher key: the stages give
    // the same bytes for the same input, so saving a value that did not change runs neither.
    static std::string StoredForm(std::string_view preferenceKey, std::string json);

    // The preference key derived from a key name (SerializationExtensions::Serialize of the
    // name), kept per name and pass phrase so that saving does not derive it every time.
    static std::string PreferenceKey(std::string_view name);
};

}  // namespace game
