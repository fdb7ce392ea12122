/*
 * Turns the player's progress into a record that can be stored as JSON, compared, and written back
 * over the device's data. CaptureLocal reads PlayerData and PlayerPrefs into a ProgressSnapshot,
 * ToJson and FromJson carry it as text, and ApplyToLocal replaces the local values with it. In the
 * optional parts absent and empty differ: for the rewards, preferences and unlocks an absent part
 * leaves the device alone, while an empty one clears it. Capturing and applying both need
 * PreferenceTracker's unlock store to be ready. While a record is applied, the file-wide restoring
 * flag is set and the player data's own saves are held back until one final save.
 */
#include "game/services/ProgressSnapshot.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <functional>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "game/core/DataManager.h"
#include "game/services/AchievementEventHandler.h"
#include "game/services/PreferenceTracker.h"
#include "game/services/SocialLoginLog.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// True only inside the block of ApplyToLocal that changes the data; other code reads it through
// Restoring().
bool restoring = false;

// The member and the preference key it mirrors, in the record's order.
template <class T>
struct Mirror {
    const char* json;
    const char* key;
    // A pointer to member lets one loop serve reading, writing, capturing and applying, so a new
    // field needs just a table row and its member.
    int32_t T::*member;
};

// The record's names and the preference keys differ, "facebook" against "facebookClaimed". Both
// are stored outside the program, so changing either one loses touch with values already saved.
constexpr Mirror<SocialRewardFlags> kRewards[] = {
    {"facebook", "facebookClaimed", &SocialRewardFlags::facebook},
    {"instagram", "instagramClaimed", &SocialRewardFlags::instagram},
    {"youtube", "youtubeClaimed", &SocialRewardFlags::youtube},
    {"twitter", "twitterClaimed", &SocialRewardFlags::twitter},
    {"tiktok", "tiktokClaimed", &SocialRewardFlags::tiktok},
    {"share", "shareClaimed", &SocialRewardFlags::share},
};

// For these preferences 0 and a missing key mean the same, which is what lets ApplyToLocal delete
// the key for a 0.
constexpr Mirror<AccountPrefs> kPrefs[] = {
    {"dailyRewardLastDayOfYear", "DR_LastDOY", &AccountPrefs::dailyRewardLastDayOfYear},
    {"dailyRewardLastDay", "DR_LastRewardDay", &AccountPrefs::dailyRewardLastDay},
    {"rateShown", "rate_shown", &AccountPrefs::rateShown},
    {"rewardedBarLevelCount", "rewarded_bar_level_count", &AccountPrefs::rewardedBarLevelCount},
    {"lastLogicPuzzle", "last_logic_puzzle", &AccountPrefs::lastLogicPuzzle},
};

// Gives the same list for the same content, whatever order the set was filled in.
template <class Set>
std::vector<int32_t> Sorted(const Set& set) {
    std::vector<int32_t> out(set.begin(), set.end());
    std::sort(out.begin(), out.end());
    return out;
}

// --- reading ---

[[noreturn]] void Bad(std::string_view member, std::string_view what) {
    // Produces messages such as "coinCount" is out of range, with the member's name in quotes.
    throw std::runtime_error(fmt::format("\"{}\" {}", member, what));
}

// Accepts whole numbers that fit 32 bits and throws for all else, including 5.0, which the parser
// holds as a floating-point number, and null.
int32_t ReadInt(const Json& v, std::string_view member) {
    if (!v.is_number_integer()) Bad(member, "is not a whole number");
    // The parser keeps non-negative numbers as unsigned 64-bit. They are compared in that type,
    // since a huge one converted to int64_t first could turn negative and slip past the check;
    // 3000000000 is above 2147483647 and throws.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) Bad(member, "is out of range");
        return static_cast<int32_t>(v.get<uint64_t>());
    }
    const int64_t n = v.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) Bad(member, "is out of range");
    return static_cast<int32_t>(n);
}

// Null becomes "no list" and [] an empty list, a difference the writing side keeps. One bad item
// rejects the whole list.
std::optional<std::vector<int32_t>> ReadIntList(const Json& v, std::string_view member) {
    if (v.is_null()) return std::nullopt;
    if (!v.is_array()) Bad(member, "is not an array");
    std::vector<int32_t> out;
    for (const Json& item : v) out.push_back(ReadInt(item, member));
    return out;
}

// Members that are missing or null keep the struct's default, so records written before a row was
// added still load. Names outside the table are ignored here.
template <class T>
T ReadMirrors(const Json& v, std::string_view member, const auto& mirrors) {
    if (!v.is_object()) Bad(member, "is not an object");
    T out;
    for (const auto& m : mirrors)
        if (auto it = v.find(m.json); it != v.end() && !it->is_null()) out.*m.member = ReadInt(*it, m.json);
    return out;
}

// Keeps the record's order, and keeps a name whose list is null as an entry without a list, so
// that writing it out again gives the same JSON.
std::optional<std::vector<std::pair<std::string, UnlockState::IntList>>> ReadListMap(const Json& v, std::string_view member) {
    if (v.is_null()) return std::nullopt;
    if (!v.is_object()) Bad(member, "is not an object");
    std::vector<std::pair<std::string, UnlockState::IntList>> out;
    for (auto it = v.begin(); it != v.end(); ++it) out.emplace_back(it.key(), ReadIntList(it.value(), member));
    return out;
}

// A part missing from the record stays absent, and ApplyToLocal then leaves that part of the
// device's data as it was.
UnlockState ReadUnlocks(const Json& v) {
    if (!v.is_object()) Bad("unlocksV1", "is not an object");
    UnlockState out;
    if (auto it = v.find("unlockedPets"); it != v.end()) out.unlockedPets = ReadListMap(*it, "unlockedPets");
    if (auto it = v.find("selectedPets"); it != v.end() && !it->is_null()) {
        if (!it->is_object()) Bad("selectedPets", "is not an object");
        out.selectedPets.emplace();
        for (auto p = it->begin(); p != it->end(); ++p) out.selectedPets->emplace_back(p.key(), ReadInt(p.value(), "selectedPets"));
    }
    if (auto it = v.find("hintsOpened"); it != v.end()) out.hintsOpened = ReadListMap(*it, "hintsOpened");
    return out;
}

// --- writing ---

Json IntListJson(const UnlockState::IntList& list) { return list ? Json(*list) : Json(nullptr); }

// An absent map is written as null and an empty one as {}, so that ReadListMap can tell them apart
// again.
Json ListMapJson(const std::optional<std::vector<std::pair<std::string, UnlockState::IntList>>>& map) {
    if (!map) return nullptr;
    Json out = Json::object();
    for (const auto& [name, list] : *map) out[name] = IntListJson(list);
    return out;
}

// Writes each row of the table, zeros included, in table order because ordered_json keeps the
// order of insertion.
template <class T>
Json MirrorsJson(const T& value, const auto& mirrors) {
    Json out = Json::object();
    for (const auto& m : mirrors) out[m.json] = value.*m.member;
    return out;
}

Json UnlocksJson(const UnlockState& u) {
    Json out = Json::object();
    out["unlockedPets"] = ListMapJson(u.unlockedPets);
    if (u.selectedPets) {
        Json selected = Json::object();
        for (const auto& [name, index] : *u.selectedPets) selected[name] = index;
        out["selectedPets"] = selected;
    } else {
        out["selectedPets"] = nullptr;
    }
    out["hintsOpened"] = ListMapJson(u.hintsOpened);
    return out;
}

// Builds the record in a fixed member order, with absent parts as null.
Json RecordJson(const ProgressSnapshot& s) {
    Json j = Json::object();
    j["schemaVersion"] = s.schemaVersion;
    j["savedAtUtc"] = s.savedAtUtc ? Json(*s.savedAtUtc) : Json(nullptr);
    j["coinCount"] = s.coinCount;
    j["gemCount"] = s.gemCount;
    j["hammerCount"] = s.hammerCount;
    j["reachedLevel"] = s.reachedLevel;
    j["currentLevel"] = s.currentLevel;
    j["activeActionLevel"] = s.activeActionLevel;
    j["completedLevels"] = s.completedLevels ? Json(*s.completedLevels) : Json(nullptr);
    j["flags"] = s.flags ? Json(*s.flags) : Json(nullptr);
    j["socialRewardsV1"] = s.socialRewards ? MirrorsJson(*s.socialRewards, kRewards) : Json(nullptr);
    j["unlocksV1"] = s.unlocks ? UnlocksJson(*s.unlocks) : Json(nullptr);
    j["accountPrefsV1"] = s.accountPrefs ? MirrorsJson(*s.accountPrefs, kPrefs) : Json(nullptr);
    // Members that FromJson did not recognise were kept as JSON text; parsing them again puts them
    // back as values, not as quoted strings. So a record with members this code does not know
    // survives a load and a save.
    for (const auto& [name, text] : s.extensionData) j[name] = Json::parse(text);
    return j;
}

// --- applying ---

// Saves of the player data's own setters are held back while a record is applied, so that
// nothing half-applied is ever written; the apply saves the whole once.
class HeldSaves {
public:
    HeldSaves() : saved_(std::move(PlayerData::Hooks::savePlayerData)) {
        // Replaced by a function that does nothing instead of being left empty, so that the
        // setters can still call it.
        PlayerData::Hooks::savePlayerData = [](const PlayerData&) {};
    }
    // Being a destructor, this also puts the real save back when applying throws.
    ~HeldSaves() { PlayerData::Hooks::savePlayerData = std::move(saved_); }

private:
    std::function<void(const PlayerData&)> saved_;
};

class RestoringScope {
public:
    RestoringScope() { restoring = true; }
    // Goes back to false and not to an earlier value, so these scopes must not be nested.
    ~RestoringScope() { restoring = false; }
};

// Returns null both for a name that is not there and for one whose list is null. The pointer leads
// into the map passed in and is valid only as long as that map is unchanged.
const std::vector<int32_t>* ListUnder(const std::vector<std::pair<std::string, UnlockState::IntList>>& map,
                                      std::string_view name) {
    for (const auto& [key, list] : map)
        if (key == name) return list ? &*list : nullptr;
    return nullptr;
}

std::optional<int32_t> LevelNumber(std::string_view text) {
    int32_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be a number: "12" gives 12, while "12a", an empty text and a number too
    // large for 32 bits give none.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return n;
}

}  // namespace

// --- SocialRewardFlags, AccountPrefs ---

SocialRewardFlags SocialRewardFlags::CaptureLocal() {
    SocialRewardFlags out;
    // The presence of the key is what counts as claimed, whatever value it holds.
    for (const auto& m : kRewards) out.*m.member = engine::PlayerPrefs::HasKey(m.key) ? 1 : 0;
    return out;
}

void SocialRewardFlags::ApplyToLocal() const {
    for (const auto& m : kRewards) {
        // Since a mere key means claimed, an unclaimed reward must have its key deleted; storing 0
        // would read back as 1.
        if (this->*m.member == 1) engine::PlayerPrefs::SetInt(m.key, 1);
        else engine::PlayerPrefs::DeleteKey(m.key);
    }
}

bool SocialRewardFlags::IsEmpty() const {
    return std::all_of(std::begin(kRewards), std::end(kRewards), [this](const auto& m) { return this->*m.member == 0; });
}

AccountPrefs AccountPrefs::CaptureLocal() {
    AccountPrefs out;
    for (const auto& m : kPrefs) out.*m.member = engine::PlayerPrefs::GetInt(m.key, 0);
    return out;
}

void AccountPrefs::ApplyToLocal() const {
    for (const auto& m : kPrefs) {
        // Deleting the key for 0 brings the device back to the state of a preference that was
        // never set, and CaptureLocal reads 0 for it again.
        if (this->*m.member != 0) engine::PlayerPrefs::SetInt(m.key, this->*m.member);
        else engine::PlayerPrefs::DeleteKey(m.key);
    }
}

// --- UnlockState ---

std::optional<UnlockState> UnlockState::CaptureLocal() {
    // No value here means "unknown", which differs from CreateEmpty's "nothing unlocked".
    if (!PreferenceTracker::UnlockStoreReady()) return std::nullopt;
    const PlayerData& pd = DataManager::playerData();
    UnlockState out = CreateEmpty();
    for (const auto& [pet, forms] : pd.unlockedPets) out.unlockedPets->emplace_back(PlayerData::PetName(pet), Sorted(forms));
    for (const auto& [pet, index] : pd.selectedPets) out.selectedPets->emplace_back(PlayerData::PetName(pet), index);
    for (const auto& [level, hints] : pd.hintsOpened) out.hintsOpened->emplace_back(std::to_string(level), Sorted(hints));
    return out;
}

// All three parts are present but empty, so applying this state clears pets, selections and hints,
// whereas a default UnlockState would change nothing.
UnlockState UnlockState::CreateEmpty() {
    UnlockState out;
    out.unlockedPets.emplace();
    out.selectedPets.emplace();
    out.hintsOpened.emplace();
    return out;
}

// Replaces each part that the record holds and leaves the absent ones as they are.
void UnlockState::ApplyToLocal() const {
    if (!PreferenceTracker::UnlockStoreReady()) {
        SocialLoginLog::Error("[Unlocks] playerData not ready; skipping restore.");
        return;
    }
    PlayerData& pd = DataManager::playerData();
    // Goes through the game's own pets and not the record's names: a pet the record lacks loses
    // its forms, and a name the game does not know is ignored.
    if (unlockedPets)
        for (PlayerData::PetType pet : PlayerData::AllPets) {
            OrderedSet<int32_t> forms;
            if (const std::vector<int32_t>* list = ListUnder(*unlockedPets, PlayerData::PetName(pet)))
                for (int32_t f : *list) forms.Add(f);
            pd.unlockedPets.Set(pet, std::move(forms));
        }
    if (selectedPets)
        for (PlayerData::PetType pet : PlayerData::AllPets) {
            // -1 stands for no selection and is what a pet without an entry gets. If a name occurs
            // twice, the last entry wins.
            int32_t index = -1;
            for (const auto& [name, value] : *selectedPets)
                if (name == PlayerData::PetName(pet)) index = value;
            pd.selectedPets.Set(pet, index);
        }
    if (hintsOpened) {
        // Built aside and then moved in, so hints of levels missing from the record disappear.
        // Entries without a list or whose name is not a number are skipped.
        OrderedMap<int32_t, OrderedSet<int32_t>> opened;
        for (const auto& [name, list] : *hintsOpened) {
            std::optional<int32_t> level = LevelNumber(name);
            if (!list || !level) continue;
            OrderedSet<int32_t> hints;
            for (int32_t h : *list) hints.Add(h);
            opened.Set(*level, std::move(hints));
        }
        pd.hintsOpened = std::move(opened);
    }
}

// Judges by content, not by presence: a pet with an empty list or a selection below 0 still counts
// as nothing.
bool UnlockState::IsEmpty() const {
    auto listsEmpty = [](const auto& map) {
        return !map || std::all_of(map->begin(), map->end(), [](const auto& e) { return !e.second || e.second->empty(); });
    };
    const bool noneSelected =
        !selectedPets || std::all_of(selectedPets->begin(), selectedPets->end(), [](const auto& e) { return e.second < 0; });
    return listsEmpty(unlockedPets) && noneSelected && listsEmpty(hintsOpened);
}

// --- ProgressSnapshot ---

ProgressSnapshot ProgressSnapshot::CaptureLocal() {
    // Without player data there is nothing to read, so the caller gets a new player's record and
    // not an error.
    if (!PreferenceTracker::UnlockStoreReady()) {
        SocialLoginLog::Warning("[ProgressSync] playerData null at capture; sending fresh snapshot.");
        return CreateFresh();
    }
    const PlayerData& pd = DataManager::playerData();
    ProgressSnapshot s;
    // What was reached and where the player was are kept apart: a restore must not unlock a
    // level that was only replayed or opened, never reached.
    s.reachedLevel = std::max(1, pd.LastReachedLevel());
    s.currentLevel = std::max(1, pd.lastPlayedLevel);
    // Amounts are held at 0 or above and levels at 1 or above, here and again in ApplyToLocal, so
    // a bad value neither enters a record nor reaches the player data.
    s.coinCount = std::max(0, pd.Coins());
    s.gemCount = std::max(0, pd.Gems());
    s.hammerCount = std::max(0, pd.Hammers());
    s.activeActionLevel = std::max(1, pd.activeActionLevel);
    s.completedLevels = Sorted(pd.completedLevels);
    s.flags.emplace();
    // Flags outside the synced prefixes belong to this device and stay out of the record;
    // ApplyToLocal keeps them in place.
    for (const std::string& f : pd.flags)
        if (IsSyncedFlag(f)) s.flags->push_back(f);
    std::sort(s.flags->begin(), s.flags->end());
    s.socialRewards = SocialRewardFlags::CaptureLocal();
    s.unlocks = UnlockState::CaptureLocal();
    s.accountPrefs = AccountPrefs::CaptureLocal();
    return s;
}

// The starting state of a new player. It must stay in step with LooksLikeFreshInstall, which
// compares against the same default coins and gems.
ProgressSnapshot ProgressSnapshot::CreateFresh() {
    ProgressSnapshot s;
    s.coinCount = DefaultCoins;
    s.gemCount = DefaultGems;
    s.reachedLevel = s.currentLevel = s.activeActionLevel = 1;
    s.completedLevels.emplace();
    s.flags.emplace();
    s.socialRewards = SocialRewardFlags{};
    s.unlocks = UnlockState::CreateEmpty();
    s.accountPrefs = AccountPrefs{};
    return s;
}

// Overwrites the local progress with this record, saves once, and only then tells the rest of the
// game. Nothing is merged: a lower coin count or level in the record replaces a higher local one.
void ProgressSnapshot::ApplyToLocal() const {
    if (!PreferenceTracker::UnlockStoreReady()) {
        SocialLoginLog::Error("[ProgressSync] playerData null; restore skipped.");
        return;
    }
    PlayerData& pd = DataManager::playerData();
    // Read before anything changes, to tell at the end whether the coin and gem listeners need a
    // call.
    const int32_t coinsBefore = pd.Coins(), gemsBefore = pd.Gems();
    {
        // The block ends before the save below: leaving it first puts the save hook back and then
        // clears the restoring flag. Without the block SavePlayerData would still meet the empty
        // hook.
        RestoringScope scope;
        HeldSaves held;
        pd.SetCoinsForCloudRestore(std::max(0, coinCount));
        pd.SetGems(std::max(0, gemCount));
        pd.SetHammers(std::max(0, hammerCount));
        pd.SetReachedLevelForCloudRestore(std::max(1, reachedLevel));
        pd.lastPlayedLevel = std::max(1, currentLevel);
        pd.activeActionLevel = std::max(1, activeActionLevel);
        // Unlike the unlocks, an absent list here clears the levels too; the same goes for the
        // synced flags below.
        pd.completedLevels.Clear();
        if (completedLevels)
            for (int32_t level : *completedLevels) pd.completedLevels.Add(level);
        // The device's own flags are copied out first, because the set can only be cleared as a
        // whole here.
        std::vector<std::string> keep;
        for (const std::string& f : pd.flags)
            if (!IsSyncedFlag(f)) keep.push_back(f);
        pd.flags.Clear();
        for (const std::string& f : keep) pd.flags.Add(f);
        // The filter is applied to the record as well, so it cannot set a flag that is meant to be
        // local.
        if (flags)
            for (const std::string& f : *flags)
                if (IsSyncedFlag(f)) pd.flags.Add(f);
        if (socialRewards) socialRewards->ApplyToLocal();
        if (accountPrefs) accountPrefs->ApplyToLocal();
        if (unlocks) unlocks->ApplyToLocal();
    }
    // The single save of the finished state; the preferences written by the rewards and account
    // parts are flushed right after it.
    DataManager::SavePlayerData();
    engine::PlayerPrefs::Save();
    AchievementEventHandler::OnCloudRestored();
    // The listeners run when the data is already changed and saved, so an exception from one is
    // logged and the restore still stands.
    try {
        PreferenceTracker::ProgressRestoredEvent();
        if (pd.Coins() != coinsBefore) pd.OnCoinsChanged();
        if (pd.Gems() != gemsBefore) pd.OnGemsChanged();
    } catch (const std::exception& e) {
        SocialLoginLog::Warning(std::string("[ProgressSync] ProgressRestored listener threw: ") + e.what());
    }
}

void ProgressSnapshot::MarkSavedNow() {
    schemaVersion = CurrentSchemaVersion;
    const engine::DateTime now = engine::WallClock::UtcNow();
    // A tick is 100 nanoseconds, 10,000,000 to the second, so the remainder is the fraction in
    // seven digits. It is padded with zeros: a remainder of 50 is written as .0000050.
    const int64_t fraction = now.ticks % 10'000'000;
    savedAtUtc = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", now.Year(), now.Month(), now.Day(), now.Hour(),
                             now.Minute(), now.Second(), fraction);
}

// A device with anything of its own (hammers, a bonus or hint flag, an account preference
// among them) is not a fresh install, so that it is never overwritten unasked.
bool ProgressSnapshot::LooksLikeFreshInstall() const {
    // Absent and empty parts count alike, and each condition must hold: a single coin more or less
    // than the default already makes it a used device.
    return reachedLevel <= 1 && currentLevel <= 1 && coinCount == DefaultCoins && gemCount == DefaultGems &&
           hammerCount == 0 && (!completedLevels || completedLevels->empty()) && (!flags || flags->empty()) &&
           (!socialRewards || socialRewards->IsEmpty()) && (!unlocks || unlocks->IsEmpty()) &&
           (!accountPrefs || *accountPrefs == AccountPrefs{});
}

std::string ProgressSnapshot::Summary() const {
    return fmt::format("reached={}, current={}, coins={}, gems={}, ", reachedLevel, currentLevel, coinCount, gemCount) +
           fmt::format("completed={}, savedAt={}", completedLevels ? completedLevels->size() : 0,
                       savedAtUtc ? *savedAtUtc : std::string("none"));
}

std::string ProgressSnapshot::ToJson() const { return RecordJson(*this).dump(); }

std::string UnlockState::ToJson() const { return UnlocksJson(*this).dump(); }

// Parser errors are rethrown as std::runtime_error, the type Bad throws, so callers have one kind
// of failure to handle for broken JSON and for wrong content.
UnlockState UnlockState::FromJson(std::string_view text) {
    Json j;
    try {
        j = Json::parse(text);
    } catch (const Json::exception& e) {
        throw std::runtime_error(e.what());
    }
    return ReadUnlocks(j);
}

// Members missing from the text keep the struct's defaults. One known member of the wrong type or
// range rejects the whole record, so a half-read one is never returned.
ProgressSnapshot ProgressSnapshot::FromJson(std::string_view text) {
    Json j;
    try {
        j = Json::parse(text);
    } catch (const Json::exception& e) {
        throw std::runtime_error(e.what());
    }
    if (!j.is_object()) throw std::runtime_error("the record is not a JSON object");
    ProgressSnapshot s;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const Json& v = it.value();
        // A null version reads as 1. The counts and levels below are stricter: null is not a whole
        // number, so it throws.
        if (k == "schemaVersion") s.schemaVersion = v.is_null() ? 1 : ReadInt(v, k);
        else if (k == "savedAtUtc") {
            if (v.is_null()) s.savedAtUtc.reset();
            else if (v.is_string()) s.savedAtUtc = v.get<std::string>();
            else Bad(k, "is not a string");
        } else if (k == "coinCount") s.coinCount = ReadInt(v, k);
        else if (k == "gemCount") s.gemCount = ReadInt(v, k);
        else if (k == "hammerCount") s.hammerCount = ReadInt(v, k);
        else if (k == "reachedLevel") s.reachedLevel = ReadInt(v, k);
        else if (k == "currentLevel") s.currentLevel = ReadInt(v, k);
        else if (k == "activeActionLevel") s.activeActionLevel = ReadInt(v, k);
        else if (k == "completedLevels") s.completedLevels = ReadIntList(v, k);
        else if (k == "flags") {
            if (v.is_null()) s.flags.reset();
            else if (!v.is_array()) Bad(k, "is not an array");
            else {
                // Makes the list present even when the array is empty, to keep [] apart from null.
                s.flags.emplace();
                for (const Json& f : v) {
                    if (!f.is_string()) Bad(k, "holds a value that is not a string");
                    s.flags->push_back(f.get<std::string>());
                }
            }
        } else if (k == "socialRewardsV1") {
            if (v.is_null()) s.socialRewards.reset();
            else s.socialRewards = ReadMirrors<SocialRewardFlags>(v, k, kRewards);
        } else if (k == "unlocksV1") {
            if (v.is_null()) s.unlocks.reset();
            else s.unlocks = ReadUnlocks(v);
        } else if (k == "accountPrefsV1") {
            if (v.is_null()) s.accountPrefs.reset();
            else s.accountPrefs = ReadMirrors<AccountPrefs>(v, k, kPrefs);
        } else {
            // Unknown members are kept as JSON text under their name, for RecordJson to write
            // back.
            s.extensionData.emplace_back(k, v.dump());
        }
    }
    return s;
}

// Gives a text that is equal for two records with the same progress, whatever their order,
// duplicates or absent parts. The schema version, the time of saving and the unknown members are
// left out, so they never make two records differ.
std::string ProgressSnapshot::CanonicalProgress() const {
    nlohmann::json j;  // sorted members
    j["coinCount"] = coinCount;
    j["gemCount"] = gemCount;
    j["hammerCount"] = hammerCount;
    j["reachedLevel"] = reachedLevel;
    j["currentLevel"] = currentLevel;
    j["activeActionLevel"] = activeActionLevel;
    // An absent list is treated as an empty one, and [3, 1, 3] becomes [1, 3]. The sort has to
    // come first, because unique removes only neighbouring duplicates.
    std::vector<int32_t> completed = completedLevels.value_or(std::vector<int32_t>{});
    std::sort(completed.begin(), completed.end());
    completed.erase(std::unique(completed.begin(), completed.end()), completed.end());
    j["completedLevels"] = completed;
    std::vector<std::string> synced;
    for (const std::string& f : flags.value_or(std::vector<std::string>{}))
        if (IsSyncedFlag(f)) synced.push_back(f);
    std::sort(synced.begin(), synced.end());
    synced.erase(std::unique(synced.begin(), synced.end()), synced.end());
    j["flags"] = synced;
    const SocialRewardFlags rewards = socialRewards.value_or(SocialRewardFlags{});
    // Any value other than 1 counts as unclaimed, the same rule as in ApplyToLocal.
    for (const auto& m : kRewards) j["socialRewards"][m.json] = rewards.*m.member == 1 ? 1 : 0;
    const AccountPrefs prefs = accountPrefs.value_or(AccountPrefs{});
    for (const auto& m : kPrefs) j["accountPrefs"][m.json] = prefs.*m.member;
    // Maps by name with sorted entries; an empty or absent entry is no entry, a pet with no
    // selection (-1 or below) none either.
    auto lists = [](const auto& map) {
        // Starts as an object so that a map without entries is written as {} and not as null; the
        // selections below do the same.
        nlohmann::json out = nlohmann::json::object();
        if (!map) return out;
        for (const auto& [name, list] : *map) {
            if (!list || list->empty()) continue;
            std::vector<int32_t> sorted = *list;
            std::sort(sorted.begin(), sorted.end());
            sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
            out[name] = sorted;
        }
        return out;
    };
    const UnlockState u = unlocks.value_or(UnlockState{});
    j["unlockedPets"] = lists(u.unlockedPets);
    j["hintsOpened"] = lists(u.hintsOpened);
    nlohmann::json selected = nlohmann::json::object();
    if (u.selectedPets)
        for (const auto& [name, index] : *u.selectedPets)
            if (index >= 0) selected[name] = index;
    j["selectedPets"] = selected;
    return j.dump();
}

// An empty flag is refused outright. A flag shorter than a prefix simply compares unequal, since
// substr stops at the end of the text.
bool ProgressSnapshot::IsSyncedFlag(std::string_view flag) {
    if (flag.empty()) return false;
    return std::any_of(std::begin(SyncedFlagPrefixes), std::end(SyncedFlagPrefixes),
                       [flag](std::string_view p) { return flag.substr(0, p.size()) == p; });
}

// Already false again when the listeners at the end of ApplyToLocal are called.
bool ProgressSnapshot::Restoring() { return restoring; }

}  // namespace game
