#include "game/core/save/PlayerDataLoader.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/save/Crypto.h"
#include "game/core/save/GZip.h"
#include "game/core/save/SaveStoreError.h"
#include "game/core/save/SecurePreferenceStore.h"

namespace game {

namespace {

using engine::PlayerPrefs;
using engine::PrefValue;
// Reads a stored text into a record, telling the parts it had to pass over in `problems`.
using Reader = std::function<PlayerData(const std::string&, std::vector<std::string>& problems)>;

bool HoldsNothing(const PrefValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text && text->empty();
}

// Copies the value to the first backup key that is free or already holds the same value,
// and makes it durable before anything can overwrite the original.
std::string KeepUnreadable(std::string_view name, const PrefValue& value) {
    std::string base = std::string(name) + std::string(PlayerDataLoader::BackupSuffix);
    for (int n = 1;; ++n) {
        std::string key = n == 1 ? base : base + "_" + std::to_string(n);
        std::optional<PrefValue> existing = PlayerPrefs::Store().Get(key);
        if (existing && *existing == value) return key;
        if (existing) continue;
        PlayerPrefs::Store().Set(key, value);
        PlayerPrefs::Save();
        return key;
    }
}

// A record read in part: what was passed over would be lost at the next save, so the stored
// text is kept first.
void KeepPartlyRead(std::string_view name, const PrefValue& stored, const std::vector<std::string>& problems) {
    std::string list;
    for (const std::string& p : problems) list += (list.empty() ? "" : "; ") + p;
    engine::Log::WarningF("Player data: parts of the stored record \"{}\" cannot be read and keep their defaults ({}); "
                          "the stored value is kept under the preference key \"{}\"",
                          name, list, KeepUnreadable(name, stored));
}

// Reads the record under preferenceKey; when it exists but cannot be read, keeps it, logs
// why (with what happens to the original, `afterwards`) and answers nullopt.
std::optional<PlayerData> TryRead(const std::string& preferenceKey, std::string_view name, std::string_view afterwards,
                                  const Reader& read) {
    std::optional<PrefValue> stored = PlayerPrefs::Store().Get(preferenceKey);
    if (!stored) return std::nullopt;
    std::string problem;
    if (const auto* text = std::get_if<std::string>(&*stored); !text) {
        problem = "it is not a text value";
    } else if (text->empty()) {
        problem = "it is empty";
    } else {
        try {
            std::vector<std::string> problems;
            PlayerData data = read(*text, problems);
            if (!problems.empty()) KeepPartlyRead(name, *stored, problems);
            return data;
        } catch (const std::exception& e) {
            problem = e.what();
        }
    }
    std::string kept = HoldsNothing(*stored)
                           ? "there is nothing to keep"
                           : "its value is kept under the preference key \"" + KeepUnreadable(name, *stored) + "\"";
    engine::Log::ErrorF("Player data: the stored record \"{}\" cannot be read: {}; {}. {}", name, problem, kept,
                        afterwards);
    return std::nullopt;
}

std::optional<PlayerData> ConvertLegacy() {
    engine::Log::Info("CONVERTING FROM OLD SAVE DATA");
    std::optional<PlayerData> data =
        TryRead(std::string(PlayerDataLoader::LegacyKey), PlayerDataLoader::LegacyKey,
                "The legacy record stays in place.",
                [](const std::string& text, std::vector<std::string>& problems) { return PlayerData::FromJson(text, &problems); });
    if (!data) return std::nullopt;
    PlayerDataLoader::Save(*data);
    PlayerPrefs::DeleteKey(PlayerDataLoader::LegacyKey);
    PlayerPrefs::Save();
    return data;
}

}  // namespace

PlayerData PlayerDataLoader::Load() {
    std::string saveKey = SecurePreferenceStore::PreferenceKey(SaveKeyName);
    bool hasRecord = PlayerPrefs::HasKey(saveKey);
    if (hasRecord) {
        std::optional<PlayerData> data =
            TryRead(saveKey, SaveKeyName, "The original stays until the next save replaces it.",
                    [](const std::string& text, std::vector<std::string>& problems) {
                        std::optional<std::string> json = GZip::DecompressData(Crypto::Decrypt(text));
                        if (!json) throw SaveStoreError("the decrypted data is empty");
                        return PlayerData::FromJson(*json, &problems);
                    });
        if (data) {
            engine::Log::Info("V2 TYPE DATA LOADED");
            return *std::move(data);
        }
    }
    bool hasLegacy = PlayerPrefs::HasKey(LegacyKey);
    if (hasLegacy) {
        if (std::optional<PlayerData> data = ConvertLegacy()) return *std::move(data);
    }
    if (hasRecord || hasLegacy) engine::Log::Warning("Player data: starting with a new record");
    else engine::Log::Info("NO SAVED DATA. CREATED NEW ONE");
    return PlayerData{};
}

void PlayerDataLoader::Save(const PlayerData& data) {
    int64_t inFlight = coinsInFlight ? coinsInFlight() : 0;
    if (inFlight <= 0) return SecurePreferenceStore::SetToPreferences(data, SaveKeyName);
    PlayerData record = data;
    int64_t total = static_cast<int64_t>(data.Coins()) + inFlight;
    record.SetCoinsForCloudRestore(static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
    SecurePreferenceStore::SetToPreferences(record, SaveKeyName);
}

}  // namespace game
