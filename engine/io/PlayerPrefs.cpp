/*
 * Sends each preference call to the one current store, which starts as a memory store and is never
 * null. Typed getters share GetAs; Use and Close swap the store, so a reference from Store() must
 * not be kept across them.
 */
#include "engine/io/PlayerPrefs.h"

#include "engine/io/MemoryPreferenceStore.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& current() {
    static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    return store;
}

template <class T>
T GetAs(std::string_view key, T def) {
    auto value = PlayerPrefs::Store().Get(key);
    if (value) {
        // The kind must match exactly, with no conversion: 3 stored by SetInt makes GetFloat
        // answer def, not 3.0.
        if (auto* v = std::get_if<T>(&*value)) return std::move(*v);
    }
    return def;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int def) { return GetAs<int>(key, def); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float def) { return GetAs<float>(key, def); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
std::string PlayerPrefs::GetString(std::string_view key, std::string def) { return GetAs<std::string>(key, std::move(def)); }
void PlayerPrefs::SetString(std::string_view key, std::string value) { Store().Set(key, std::move(value)); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().Has(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

std::optional<std::string> PlayerPrefs::Close() {
    std::unique_ptr<PreferenceStore>& store = current();
    store->Close();
    // Asked after Close(), whose last write may change the answer, and before the assignment below
    // destroys the store.
    std::optional<std::string> unkept = store->Unkept();
    store = std::make_unique<MemoryPreferenceStore>();
    return unkept;
}

void PlayerPrefs::Use(std::unique_ptr<PreferenceStore> store) {
    // The old store is destroyed here without Save() or Close() being called on it.
    current() = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
}

PreferenceStore& PlayerPrefs::Store() { return *current(); }

}  // namespace engine
