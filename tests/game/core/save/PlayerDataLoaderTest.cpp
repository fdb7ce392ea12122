// Loading the player record: the encrypted record, the one-time legacy conversion, and
// records that exist but cannot be read (kept under a backup key, never lost).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "game/core/save/Base64.h"
#include "game/core/save/GZip.h"
#include "game/core/save/PlayerDataLoader.h"
#include "game/core/save/SecurePreferenceStore.h"
#include "game/core/save/SerializationHelper.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace game::testing {
namespace {

using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;
using engine::PrefValue;

constexpr const char* kBackup = "playerDataSafe_unreadable_backup";
constexpr const char* kLegacyBackup = "playerData_unreadable_backup";
// A legacy record as older versions wrote it: a capitalised copy of the level, the state of
// its notifications, and no pets.
constexpr const char* kLegacyJson =
    R"({"coins":120,"gems":4,"hammers":1,"completedLevels":[0,1,2],"LastReachedLevel":3,"lastReachedLevel":3,)"
    R"("lastPlayedLevel":4,"hintsOpened":{"2":[0]},"flags":["new_level_popup_showed"],"OnCoinsChanged":null,)"
    R"("activeActionLevel":2})";

class PlayerDataLoaderTest : public SaveStoreFixture {
protected:
    static std::string SaveKey() { return SecurePreferenceStore::PreferenceKey(PlayerDataLoader::SaveKeyName); }
    static PlayerData SavedRecord() {
        PlayerData d;
        d.SetCoinsForCloudRestore(321);
        d.completedLevels.Add(9);
        return d;
    }
    static std::optional<PrefValue> Stored(const std::string& key) { return PlayerPrefs::Store().Get(key); }
};

TEST_F(PlayerDataLoaderTest, NothingStoredGivesAFreshRecordAndWritesNothing) {
    LogCapture logs;
    EXPECT_EQ(PlayerDataLoader::Load(), PlayerData{});
    EXPECT_TRUE(logs.Contains("NO SAVED DATA. CREATED NEW ONE", LogType::Log));
    EXPECT_TRUE(Prefs().Entries().empty());
}

TEST_F(PlayerDataLoaderTest, TheEncryptedRecordIsPreferred) {
    PlayerDataLoader::Save(SavedRecord());
    PlayerPrefs::SetString("playerData", kLegacyJson);
    EXPECT_TRUE(PlayerPrefs::HasKey(ReadSaveFixture("playerDataSafe.key.txt")));
    LogCapture logs;
    EXPECT_EQ(PlayerDataLoader::Load(), SavedRecord());
    EXPECT_TRUE(logs.Contains("V2 TYPE DATA LOADED", LogType::Log));
    EXPECT_TRUE(PlayerPrefs::HasKey("playerData"));
}

TEST_F(PlayerDataLoaderTest, LegacyRecordIsConvertedOnce) {
    PlayerPrefs::SetString("playerData", kLegacyJson);
    LogCapture logs;
    PlayerData d = PlayerDataLoader::Load();
    EXPECT_TRUE(logs.Contains("CONVERTING FROM OLD SAVE DATA", LogType::Log));
    EXPECT_EQ(d.Coins(), 120);
    EXPECT_EQ(d.LastReachedLevel(), 3);
    EXPECT_EQ(d.lastPlayedLevel, 4);
    EXPECT_TRUE(d.GetHintOpen(2, 0));
    for (PlayerData::PetType pet : PlayerData::AllPets) EXPECT_EQ(*d.selectedPets.Find(pet), -1);
    EXPECT_FALSE(PlayerPrefs::HasKey("playerData"));
    EXPECT_EQ(SecurePreferenceStore::GetFromPreferences<PlayerData>(PlayerDataLoader::SaveKeyName), d);
    logs.Clear();
    EXPECT_EQ(PlayerDataLoader::Load(), d);
    EXPECT_TRUE(logs.Contains("V2 TYPE DATA LOADED", LogType::Log));
}

// Damaged storage, a record of another pass phrase, a value of the wrong kind.
TEST_F(PlayerDataLoaderTest, AnUnreadableRecordIsKeptAndTheGameStartsFresh) {
    PlayerDataLoader::Save(SavedRecord());
    const std::string good = PlayerPrefs::GetString(SaveKey());
    std::string cut = Base64::Decode(good);
    cut.pop_back();
    Crypto::UsePassPhrase("another pass phrase!");
    PlayerDataLoader::Save(SavedRecord());
    const std::string foreign = PlayerPrefs::GetString(SecurePreferenceStore::PreferenceKey("playerDataSafe"));
    Crypto::ResetKey();

    const std::vector<PrefValue> cases = {Base64::Encode(cut), foreign, std::string("garbage"), PrefValue(42)};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const PrefValue& unreadable = cases[i];
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Store().Set(SaveKey(), unreadable);
        LogCapture logs;
        EXPECT_EQ(PlayerDataLoader::Load(), PlayerData{});
        EXPECT_EQ(logs.Count(LogType::Error), 1);
        EXPECT_TRUE(logs.Contains(kBackup, LogType::Error));
        EXPECT_EQ(Stored(kBackup), unreadable);
        EXPECT_EQ(Stored(SaveKey()), unreadable) << "the original stays until a save replaces it";
    }
}

// What can be read is kept: an unknown pet passes over that entry alone, a value of the wrong
// type keeps the member's default, and values below the least usable one are raised to it;
// the stored text is kept aside first, as the next save replaces it.
TEST_F(PlayerDataLoaderTest, APartlyReadableRecordKeepsWhatCanBeReadAndIsKeptAside) {
    const std::string json =
        R"({"coins":321,"gems":"many","completedLevels":[1,2,"x",3],"lastReachedLevel":-3,"lastPlayedLevel":-1,)"
        R"("hintsOpened":{"4":[0],"four":[1]},"selectedPets":{"cat":2,"unicorn":1,"dog":-7},)"
        R"("unlockedPets":{"dragon":[0],"bird":[0,1]},"activeActionLevel":-2})";
    const std::string stored = *SerializationHelper<PlayerData>::CompressAndEncryptData(json);
    PlayerPrefs::SetString(SaveKey(), stored);
    LogCapture logs;
    PlayerData d = PlayerDataLoader::Load();
    EXPECT_EQ(d.Coins(), 321);
    EXPECT_EQ(d.Gems(), 0);
    EXPECT_EQ(d.completedLevels, (OrderedSet<int32_t>{1, 2, 3}));
    EXPECT_EQ(d.LastReachedLevel(), 0);
    EXPECT_EQ(d.lastPlayedLevel, 1);
    EXPECT_EQ(d.activeActionLevel, -2) << "not bounded: an unknown action level sends the player home";
    EXPECT_TRUE(d.GetHintOpen(4, 0));
    EXPECT_EQ(d.hintsOpened.Count(), 1u);
    EXPECT_EQ(*d.selectedPets.Find(PlayerData::PetType::cat), 2);
    EXPECT_EQ(*d.selectedPets.Find(PlayerData::PetType::dog), -1);
    EXPECT_TRUE(d.unlockedPets.Find(PlayerData::PetType::bird)->Contains(1));
    EXPECT_EQ(logs.Count(LogType::Error), 0);
    EXPECT_TRUE(logs.Contains("unicorn", LogType::Warning));
    EXPECT_TRUE(logs.Contains(kBackup, LogType::Warning));
    EXPECT_EQ(PlayerPrefs::GetString(kBackup), stored);
    PlayerDataLoader::Save(d);
    EXPECT_EQ(PlayerPrefs::GetString(kBackup), stored) << "the save leaves the kept text alone";
    EXPECT_EQ(PlayerDataLoader::Load(), d);
}

// Past its size a record is not read: neither a long stored text nor one that inflates past the
// decompressed limit. It goes whole to a private file of the data folder (the store is not made
// to hold it twice), once however often the game starts on it, and the game starts fresh.
TEST_F(PlayerDataLoaderTest, ARecordPastItsSizeIsKeptAsideInAFileOfTheDataFolder) {
    const std::filesystem::path before = engine::Application::persistentDataPath();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("too-large-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    engine::Application::setPersistentDataPath(dir);
    const std::string inflating = *SerializationHelper<PlayerData>::CompressAndEncryptData(
        R"({"flags":[")" + std::string(GZip::MaxDecompressedSize, 'f') + R"("]})");
    const std::string cases[] = {std::string(PlayerDataLoader::MaxStoredSize + 1, 'A'), inflating};
    for (const std::string& stored : cases) {
        SCOPED_TRACE(stored.size());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(SaveKey(), stored);
        const std::filesystem::path aside = dir / "playerDataSafe.too-large.txt";
        for (int start = 0; start < 2; ++start) {
            LogCapture logs;
            EXPECT_EQ(PlayerDataLoader::Load(), PlayerData{});
            EXPECT_EQ(logs.Count(LogType::Error), 1);
            EXPECT_TRUE(logs.Contains("kept aside in the file \"" + aside.string() + "\"", LogType::Error));
        }
        std::ifstream in(aside, std::ios::binary);
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == stored);
        struct stat info {};
        ASSERT_EQ(::stat(aside.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_FALSE(std::filesystem::exists(dir / "playerDataSafe.too-large.txt_2")) << "kept once";
        EXPECT_FALSE(PlayerPrefs::HasKey(kBackup)) << "not copied within the store";
    }
    std::filesystem::remove_all(dir);
    engine::Application::setPersistentDataPath(before);
}

TEST_F(PlayerDataLoaderTest, AnUnreadableRecordFallsBackToTheLegacyRecord) {
    PlayerPrefs::SetString(SaveKey(), "garbage");
    PlayerPrefs::SetString("playerData", kLegacyJson);
    EXPECT_EQ(PlayerDataLoader::Load().Coins(), 120);
    EXPECT_EQ(PlayerPrefs::GetString(kBackup), "garbage");
    EXPECT_EQ(SecurePreferenceStore::GetFromPreferences<PlayerData>("playerDataSafe")->Coins(), 120);
}

TEST_F(PlayerDataLoaderTest, AnEarlierDifferentBackupIsNeverOverwritten) {
    PlayerPrefs::SetString(kBackup, "earlier");
    PlayerPrefs::SetString(SaveKey(), "garbage");
    PlayerDataLoader::Load();
    PlayerDataLoader::Load();  // the same unreadable text is kept once
    EXPECT_EQ(PlayerPrefs::GetString(kBackup), "earlier");
    EXPECT_EQ(PlayerPrefs::GetString(std::string(kBackup) + "_2"), "garbage");
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string(kBackup) + "_3"));
    PlayerPrefs::SetString(SaveKey(), "other garbage");
    PlayerDataLoader::Load();
    EXPECT_EQ(PlayerPrefs::GetString(std::string(kBackup) + "_3"), "other garbage");
}

TEST_F(PlayerDataLoaderTest, AnUnreadableLegacyRecordIsKeptAndLeftInPlace) {
    PlayerPrefs::SetString("playerData", "{\"coins\":");
    LogCapture logs;
    EXPECT_EQ(PlayerDataLoader::Load(), PlayerData{});
    EXPECT_TRUE(logs.Contains(kLegacyBackup, LogType::Error));
    EXPECT_EQ(PlayerPrefs::GetString(kLegacyBackup), "{\"coins\":");
    EXPECT_EQ(PlayerPrefs::GetString("playerData"), "{\"coins\":");
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveKey()));
}

// Levels past what the game can step on from without overflow: each keeps its default and is
// named in the warning, and the stored text is kept aside. A balance at the 32-bit limit, where
// the game's own awards stop, is the player's and is read as it stands.
TEST_F(PlayerDataLoaderTest, LevelsPastTheirRangeKeepTheirDefaultsAndAreKeptAside) {
    const std::string json =
        R"({"coins":2147483647,"gems":-2147483648,"completedLevels":[3],)"
        R"("lastReachedLevel":2147483647,"lastPlayedLevel":1000001,"activeActionLevel":2147483647})";
    const std::string stored = *SerializationHelper<PlayerData>::CompressAndEncryptData(json);
    PlayerPrefs::SetString(SaveKey(), stored);
    LogCapture logs;
    PlayerData d = PlayerDataLoader::Load();
    EXPECT_EQ(d.Coins(), 2147483647);
    EXPECT_EQ(d.Gems(), -2147483647 - 1);
    EXPECT_EQ(d.completedLevels, OrderedSet<int32_t>{3});
    EXPECT_EQ(d.LastReachedLevel(), 0);
    EXPECT_EQ(d.lastPlayedLevel, 1);
    EXPECT_EQ(d.activeActionLevel, 1);
    for (const char* told : {"\"lastReachedLevel\" 2147483647 is past 1000000", "\"lastPlayedLevel\" 1000001 is past 1000000",
                             "\"activeActionLevel\" 2147483647 is past 1000000, the greatest the game can use"})
        EXPECT_TRUE(logs.Contains(told, LogType::Warning)) << told;
    EXPECT_FALSE(logs.Contains("\"coins\"", LogType::Warning));
    EXPECT_EQ(PlayerPrefs::GetString(kBackup), stored);
}

// An object with none of the record's members is no record: it is kept aside and reported as
// damage, and the game starts fresh rather than silently at level 1.
TEST_F(PlayerDataLoaderTest, ARecordWithoutMembersIsKeptAsideAsDamage) {
    for (const char* json : {"{}", " { } ", R"({"unknown":{"coins":5}})"}) {
        SCOPED_TRACE(json);
        PlayerPrefs::DeleteAll();
        const std::string stored = *SerializationHelper<PlayerData>::CompressAndEncryptData(json);
        PlayerPrefs::SetString(SaveKey(), stored);
        LogCapture logs;
        EXPECT_EQ(PlayerDataLoader::Load(), PlayerData{});
        EXPECT_EQ(logs.Count(LogType::Error), 1);
        EXPECT_TRUE(logs.Contains("none of the record's members", LogType::Error));
        EXPECT_EQ(PlayerPrefs::GetString(kBackup), stored);
    }
}

TEST_F(PlayerDataLoaderTest, AnEmptyRecordIsReportedWithNothingToKeep) {
    PlayerPrefs::SetString(SaveKey(), "");
    LogCapture logs;
    EXPECT_EQ(PlayerDataLoader::Load(), PlayerData{});
    EXPECT_TRUE(logs.Contains("empty", LogType::Error));
    EXPECT_FALSE(PlayerPrefs::HasKey(kBackup));
}

}  // namespace
}  // namespace game::testing
