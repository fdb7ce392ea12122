#include "game/core/save/SecurePreferenceStore.h"

#include <map>
#include <mutex>

#include "game/core/save/Crypto.h"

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

}  // namespace

std::string SecurePreferenceStore::PreferenceKey(std::string_view name) {
    Crypto::Key cipherKey = Crypto::KeyArray();
    KeyCache& cache = Cache();
    {
        std::lock_guard lock(cache.mutex);
        auto found = cache.byName.find(name);
        if (found != cache.byName.end() && found->second.cipherKey == cipherKey) return found->second.preferenceKey;
    }
    std::string derived = SerializationExtensions::Serialize(name);
    std::lock_guard lock(cache.mutex);
    cache.byName.insert_or_assign(std::string(name), DerivedKey{cipherKey, derived});
    return derived;
}

}  // namespace game
