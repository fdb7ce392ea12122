#include "game/core/save/PlayerDataLoader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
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

bool FileHolds(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) != text.size() || ec) return false;
    std::ifstream in(path, std::ios::binary);
    return std::equal(text.begin(), text.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes `text` whole to a new private file and syncs it; the reason when it cannot.
std::optional<std::string> WriteNewFile(const std::filesystem::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return std::string(std::strerror(errno));
    size_t done = 0;
    errno = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const int error = done < text.size() ? (errno ? errno : ENOSPC) : (::fsync(fd) != 0 ? errno : 0);
    ::close(fd);
    if (error == 0) return std::nullopt;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return std::string(std::strerror(error));
}

// A record too large to read or to copy within the store is kept as a file of the data folder,
// never over another text; when no file can be written it is kept under a backup key after all.
// Answers where it went, for the log.
std::string KeepTooLarge(std::string_view name, const std::string& text) {
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    const std::string base = std::string(name) + std::string(PlayerDataLoader::TooLargeSuffix);
    std::string failure;
    for (int n = 1; n < 100; ++n) {
        const std::filesystem::path path = folder / (n == 1 ? base : base + "_" + std::to_string(n));
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            if (FileHolds(path, text)) return "its value is kept aside in the file \"" + path.string() + "\"";
            continue;
        }
        std::optional<std::string> error = WriteNewFile(path, text);
        if (!error) return "its value is kept aside in the file \"" + path.string() + "\"";
        failure = "the file \"" + path.string() + "\" cannot be written (" + *error + ")";
        break;
    }
    if (failure.empty()) failure = "no free file name is left in \"" + folder.string() + "\"";
    return failure + ", so its value is kept under the preference key \"" + KeepUnreadable(name, text) + "\"";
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
                                  size_t limit, const Reader& read) {
    std::optional<PrefValue> stored = PlayerPrefs::Store().Get(preferenceKey);
    if (!stored) return std::nullopt;
    std::string problem;
    bool tooLarge = false;
    const auto* text = std::get_if<std::string>(&*stored);
    if (!text) {
        problem = "it is not a text value";
    } else if (text->empty()) {
        problem = "it is empty";
    } else if (text->size() > limit) {
        problem = "it is " + std::to_string(text->size()) + " bytes, past the limit of " + std::to_string(limit);
        tooLarge = true;
    } else {
        try {
            std::vector<std::string> problems;
            PlayerData data = read(*text, problems);
            if (!problems.empty()) KeepPartlyRead(name, *stored, problems);
            return data;
        } catch (const SaveRecordTooLarge& e) {
            problem = e.what();
            tooLarge = true;
        } catch (const std::exception& e) {
            problem = e.what();
        }
    }
    std::string kept = HoldsNothing(*stored) ? "there is nothing to keep"
                       : tooLarge            ? KeepTooLarge(name, *text)
                                  : "its value is kept under the preference key \"" + KeepUnreadable(name, *stored) + "\"";
    engine::Log::ErrorF("Player data: the stored record \"{}\" cannot be read: {}; {}. {}", name, problem, kept,
                        afterwards);
    return std::nullopt;
}

std::optional<PlayerData> ConvertLegacy() {
    engine::Log::Info("CONVERTING FROM OLD SAVE DATA");
    std::optional<PlayerData> data =
        TryRead(std::string(PlayerDataLoader::LegacyKey), PlayerDataLoader::LegacyKey,
                "The legacy record stays in place.", GZip::MaxDecompressedSize,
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
            TryRead(saveKey, SaveKeyName, "The original stays until the next save replaces it.", MaxStoredSize,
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
