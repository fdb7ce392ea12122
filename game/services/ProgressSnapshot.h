#pragma once
// The player's progress as one JSON record, the copy kept in the back end's wallet: taken from
// the player data and the account preferences, written back onto the device, stamped before an
// upload, and the tests the sync decision rests on. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The social-media reward claims; each member 1 = claimed.
struct SocialRewardFlags {
    int32_t facebook = 0, instagram = 0, youtube = 0, twitter = 0, tiktok = 0, share = 0;

    static SocialRewardFlags CaptureLocal();
    void ApplyToLocal() const;
    bool IsEmpty() const;
    bool operator==(const SocialRewardFlags&) const = default;
};

// Account-level preference values; 0 = the key is absent.
struct AccountPrefs {
    int32_t dailyRewardLastDayOfYear = 0, dailyRewardLastDay = 0, rateShown = 0, rewardedBarLevelCount = 0,
            lastLogicPuzzle = 0;

    static AccountPrefs CaptureLocal();
    void ApplyToLocal() const;
    bool operator==(const AccountPrefs&) const = default;
};

// Pets and opened hints. A map that is absent (nullopt) leaves the device's map as it is.
struct UnlockState {
    using IntList = std::optional<std::vector<int32_t>>;
    std::optional<std::vector<std::pair<std::string, IntList>>> unlockedPets;  // pet name -> forms
    std::optional<std::vector<std::pair<std::string, int32_t>>> selectedPets;  // pet name -> form, -1 none
    std::optional<std::vector<std::pair<std::string, IntList>>> hintsOpened;   // level number -> hints

    // nullopt while the player data is not loaded.
    static std::optional<UnlockState> CaptureLocal();
    static UnlockState CreateEmpty();
    void ApplyToLocal() const;
    bool IsEmpty() const;

    // The object as the record's "unlocksV1" member holds it; and reading one back
    // (std::runtime_error when the text is no such object).
    std::string ToJson() const;
    static UnlockState FromJson(std::string_view text);
};

class ProgressSnapshot {
public:
    static constexpr int32_t CurrentSchemaVersion = 1;
    static constexpr std::string_view WalletKey = "pel3_progress_v1";
    static constexpr int32_t DefaultCoins = 50;
    static constexpr int32_t DefaultGems = 0;
    static constexpr std::string_view SyncedFlagPrefixes[] = {"bonus_", "hint_"};

    int32_t schemaVersion = 1;
    std::optional<std::string> savedAtUtc;
    int32_t coinCount = 0;
    int32_t gemCount = 0;
    int32_t hammerCount = 0;
    int32_t reachedLevel = 0;
    int32_t currentLevel = 0;
    int32_t activeActionLevel = 1;
    std::optional<std::vector<int32_t>> completedLevels;
    std::optional<std::vector<std::string>> flags;
    std::optional<SocialRewardFlags> socialRewards = SocialRewardFlags{};
    std::optional<UnlockState> unlocks;
    std::optional<AccountPrefs> accountPrefs;
    // Members this version does not know, as JSON texts; written back after the known ones.
    std::vector<std::pair<std::string, std::string>> extensionData;

    static ProgressSnapshot CaptureLocal();
    static ProgressSnapshot CreateFresh();
    // Overwrites the device's progress with this record as a whole and saves it once.
    void ApplyToLocal() const;
    void MarkSavedNow();
    bool LooksLikeFreshInstall() const;
    std::string Summary() const;

    // The record's JSON object text; and reading one (std::runtime_error when the text is not
    // such an object or a member has the wrong kind).
    std::string ToJson() const;
    static ProgressSnapshot FromJson(std::string_view text);
    // The record without its save time, in one form whatever the order or absence of its
    // entries: two records with the same progress give the same text.
    std::string CanonicalProgress() const;

    static bool IsSyncedFlag(std::string_view flag);
    // True while a cloud record is being applied (listeners tell a restore from play).
    static bool Restoring();
};

}  // namespace game
