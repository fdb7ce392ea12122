/*
 * Two process-wide caches, each under its own mutex, spare repeated saves the compression and
 * cipher work. SetToPreferences asks PreferenceKey for the key, then hands it to StoredForm with
 * the JSON. Both methods compare the cached cipher key with the current one, so an entry made
 * under another key is replaced, not used.
 */
#include "game/core/save/SecurePreferenceStore.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "game/core/save/Crypto.h"
#include "game/core/save/SaveStoreError.h"

namespace game {

namespace {

struct DerivedKey {
    Crypto::Key cipherKey;
    std::string preferenceKey;
};

struct KeyCache {
    std::mutex mutex;
    std::map<std::string, DerivedKey, std::less<>> byName;
};

KeyCache& Cache() {
    static KeyCache cache;
    return cache;
}

struct StoredText {
    Crypto::Key cipherKey;
    std::string json;
    std::string stored;
};

struct LastStored {
    std::mutex mutex;
    std::map<std::string, StoredText, std::less<>> byPreferenceKey;
};

LastStored& Last() {
    static LastStored last;
    return last;
}

}  // namespace

std::string SecurePreferenceStore::PreferenceKey(std::string_view name) {
    Crypto::Key cipherKey = Crypto::KeyArray();
    KeyCache& cache = Cache();
    {
        std::lock_guard lock(cache.mutex);
        auto found = cache.byName.find(name);
        if (found != cache.byName.end() && found->second.cipherKey == cipherKey) return found->second.preferenceKey;
    }
    // Derived outside the lock: threads that miss together each do the work, and the later insert
    // replaces the earlier.
    std::string derived = SerializationExtensions::Serialize(name);
    std::lock_guard lock(cache.mutex);
    cache.byName.insert_or_assign(std::string(name), DerivedKey{cipherKey, derived});
    return derived;
}

std::string SecurePreferenceStore::StoredForm(std::string_view preferenceKey, std::string json) {
    Crypto::Key cipherKey = Crypto::KeyArray();
    LastStored& last = Last();
    {
        std::lock_guard lock(last.mutex);
        auto found = last.byPreferenceKey.find(preferenceKey);
        // The whole JSON is compared: {"coins":5} saved twice runs the stages once, and a 6 then
        // replaces the entry.
        if (found != last.byPreferenceKey.end() && found->second.cipherKey == cipherKey && found->second.json == json)
            return found->second.stored;
    }
    std::optional<std::string> stored = SerializationHelper<std::string>::CompressAndEncryptData(json);
    if (!stored) throw SaveStoreError("JSON of the value is empty");
    std::lock_guard lock(last.mutex);
    // The JSON is moved only after its last use above; the stored form is copied because it is
    // still to be returned.
    last.byPreferenceKey.insert_or_assign(std::string(preferenceKey), StoredText{cipherKey, std::move(json), *stored});
    return *std::move(stored);
}

}  // namespace game
