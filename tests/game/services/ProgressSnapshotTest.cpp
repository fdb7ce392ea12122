// The progress record of the cloud copy: taken from the device, written back whole, read from
// the wallet's answer, and the tests the sync decides on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "api/Json.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "game/core/DataManager.h"
#include "game/services/CloudConflictPolicy.h"
#include "game/services/PreferenceTracker.h"
#include "game/services/ProgressSnapshot.h"
#include "game/services/ProgressSyncService.h"
#include "support/GameTest.h"

namespace {

using game::CloudConflictPolicy;
using game::DataManager;
using game::PlayerData;
using game::ProgressSnapshot;
using game::ProgressSyncService;
using Pet = PlayerData::PetType;

class ProgressSnapshotTest : public test::GameTest {
protected:
    static PlayerData& Player() { return DataManager::playerData(); }
};

// The two levels are captured independently and neither lifts the other: reached 3 with played 9
// stays 3 and 9, not 9 and 9. Only a reached level of 0 is raised, to 1, the lowest level a record
// holds here.
TEST_F(ProgressSnapshotTest, CaptureKeepsWhatWasReachedApartFromWhereThePlayerWas) {
    struct Case {
        int reached, played, wantReached, wantCurrent;
    };
    for (Case c : {Case{0, 1, 1, 1}, Case{12, 5, 12, 5}, Case{3, 9, 3, 9}}) {
        // Each row starts from reset data and then sets both levels, so no row leans on the one
        // before it.
        DataManager::ResetPlayerData();
        Player().SetReachedLevelForCloudRestore(c.reached);
        Player().lastPlayedLevel = c.played;
        ProgressSnapshot s = ProgressSnapshot::CaptureLocal();
        EXPECT_EQ(s.reachedLevel, c.wantReached) << c.reached << "/" << c.played;
        EXPECT_EQ(s.currentLevel, c.wantCurrent) << c.reached << "/" << c.played;
    }
}

// The values are set out of order and partly out of range, so the checks show what capture does to
// them: lists are sorted, a negative counter is raised to 0, and flags are filtered by kind.
TEST_F(ProgressSnapshotTest, CaptureTakesTheCountersSetsPetsHintsAndPreferences) {
    Player().SetCoinsForCloudRestore(-7);
    Player().SetGems(4);
    Player().SetHammers(2);
    Player().completedLevels = {5, 2, 9};
    // Only the hint_ and bonus_ flags reach the record; tutorial_done stays on the device and is
    // missing from the captured list below.
    Player().flags = {"hint_3_1", "tutorial_done", "bonus_7"};
    Player().unlockedPets.Set(Pet::dog, {3, 0});
    Player().selectedPets.Set(Pet::dog, 3);
    // The hints of level 12 are opened as 2, then 0; the JSON check at the end expects them as
    // [0,2].
    Player().SetHintOpen(12, 2, false);
    Player().SetHintOpen(12, 0, false);
    engine::PlayerPrefs::SetInt("instagramClaimed", 0);
    engine::PlayerPrefs::SetInt("DR_LastDOY", 117);

    ProgressSnapshot s = ProgressSnapshot::CaptureLocal();
    EXPECT_EQ(s.coinCount, 0) << "a negative counter is taken as 0";
    EXPECT_EQ(s.gemCount, 4);
    EXPECT_EQ(s.hammerCount, 2);
    EXPECT_EQ(*s.completedLevels, (std::vector<int32_t>{2, 5, 9}));
    EXPECT_EQ(*s.flags, (std::vector<std::string>{"bonus_7", "hint_3_1"}));
    EXPECT_EQ(s.socialRewards->instagram, 1) << "a key that exists counts as claimed, whatever its value";
    EXPECT_EQ(s.socialRewards->facebook, 0);
    EXPECT_EQ(s.accountPrefs->dailyRewardLastDayOfYear, 117);
    ASSERT_TRUE(s.unlocks);
    // The pets are a list of name and value pairs rather than a map, so the entry is searched for
    // by name, and it must be found before it is read.
    const auto& pets = *s.unlocks->unlockedPets;
    auto dog = std::find_if(pets.begin(), pets.end(), [](const auto& e) { return e.first == "dog"; });
    ASSERT_NE(dog, pets.end());
    EXPECT_EQ(*dog->second, (std::vector<int32_t>{0, 3}));
    EXPECT_NE(s.ToJson().find(R"("hintsOpened":{"12":[0,2]})"), std::string::npos) << s.ToJson();
}

// Covers both directions: a written record has a fixed start, and a read one fills its gaps from a
// fresh record and carries members it does not know through to the next write. An older game can
// thus save a newer record without dropping its extra data.
TEST_F(ProgressSnapshotTest, TheJsonFormKeepsItsMembersTheirOrderAndWhatItDoesNotKnow) {
    ProgressSnapshot fresh = ProgressSnapshot::CreateFresh();
    fresh.savedAtUtc = "2025-03-04T05:06:07.1234560Z";
    const std::string json = fresh.ToJson();
    // rfind from position 0 matches only at the start, so this checks a prefix: the version, the
    // save time and then the 50 coins of a fresh record, in that order.
    EXPECT_EQ(json.rfind(R"({"schemaVersion":1,"savedAtUtc":"2025-03-04T05:06:07.1234560Z","coinCount":50,)", 0), 0u) << json;
    EXPECT_NE(json.find(R"("accountPrefsV1":{"dailyRewardLastDayOfYear":0,)"), std::string::npos);

    ProgressSnapshot read = ProgressSnapshot::FromJson(R"({"reachedLevel":4,"future":{"a":[1,"2"]},"coinCount":9})");
    EXPECT_EQ(read.schemaVersion, 1) << "no version reads as version 1";
    EXPECT_EQ(read.reachedLevel, 4);
    EXPECT_EQ(read.activeActionLevel, 1) << "a missing member keeps a new record's value";
    EXPECT_TRUE(read.socialRewards.has_value());
    const std::string again = read.ToJson();
    EXPECT_NE(again.find(R"("future":{"a":[1,"2"]})"), std::string::npos) << again;
    EXPECT_GT(again.find("future"), again.find("accountPrefsV1")) << "unknown members after the known ones";

    // In turn: a root that is no object, text for a number, a number in a list of texts, a level
    // above the 32-bit limit of 2147483647, and an object cut short. All must throw instead of
    // yielding a partly read record.
    for (const char* bad : {"[1,2]", "{\"coinCount\":\"many\"}", "{\"flags\":[1]}", "{\"reachedLevel\":9999999999}", "{"})
        EXPECT_THROW(ProgressSnapshot::FromJson(bad), std::runtime_error) << bad;
}

TEST_F(ProgressSnapshotTest, TheSaveTimeHasSevenFractionDigitsInUtc) {
    // 123.456 ms is 0.123456 s; padded to seven digits, the fraction becomes .1234560, the form
    // the save time must have.
    engine::WallClock::Set(engine::DateTime::FromParts(2025, 3, 4, 5, 6, 7, engine::DateTimeKind::Utc).AddMilliseconds(123.456));
    ProgressSnapshot s;
    // The version starts at 0 to show that marking the save also stamps the current version, 1.
    s.schemaVersion = 0;
    s.MarkSavedNow();
    EXPECT_EQ(s.savedAtUtc, "2025-03-04T05:06:07.1234560Z");
    EXPECT_EQ(s.schemaVersion, 1);
}

// One thing of the player's own is enough for a device not to count as a fresh install.
TEST_F(ProgressSnapshotTest, AFreshInstallHasNothingOfThePlayersOwn) {
    // The fresh record itself has to pass first; otherwise the rows below would fail the test for
    // freshness whatever they changed.
    EXPECT_TRUE(ProgressSnapshot::CreateFresh().LooksLikeFreshInstall());
    // Each row makes one change to a fresh record. The counters are moved off their starting
    // amounts, for example 60 coins against the 50 a fresh record holds, so owning coins alone is
    // no sign of play.
    const std::pair<const char*, std::function<void(ProgressSnapshot&)>> changes[] = {
        {"60 coins", [](ProgressSnapshot& s) { s.coinCount = 60; }},
        {"a gem", [](ProgressSnapshot& s) { s.gemCount = 1; }},
        {"3 hammers", [](ProgressSnapshot& s) { s.hammerCount = 3; }},
        {"level 2", [](ProgressSnapshot& s) { s.reachedLevel = 2; }},
        {"a completed level", [](ProgressSnapshot& s) { s.completedLevels = {{1}}; }},
        {"a flag", [](ProgressSnapshot& s) { s.flags = {{"bonus_3"}}; }},
        {"a claimed reward", [](ProgressSnapshot& s) { s.socialRewards->share = 1; }},
        {"an opened hint", [](ProgressSnapshot& s) { s.unlocks->hintsOpened->push_back({"4", {{1}}}); }},
        {"a pet", [](ProgressSnapshot& s) { s.unlocks->unlockedPets->push_back({"cat", {{0}}}); }},
        {"an account preference", [](ProgressSnapshot& s) { s.accountPrefs->rateShown = 1; }},
    };
    for (const auto& [what, change] : changes) {
        // A new record for each row keeps the changes from adding up, so every row has to be
        // enough by itself.
        ProgressSnapshot s = ProgressSnapshot::CreateFresh();
        change(s);
        EXPECT_FALSE(s.LooksLikeFreshInstall()) << what;
    }
}

// Records that differ in one field each: none has the same progress as the base, so neither
// side's pets, costumes, hints, flags or preferences are lost to the other's.
TEST_F(ProgressSnapshotTest, SameProgressComparesTheWholeRecordButTheSaveTime) {
    // The base is given a pet, a selected costume and an opened hint because some rows below edit
    // entry 0 of those lists, which a fresh record does not have.
    ProgressSnapshot base = ProgressSnapshot::CreateFresh();
    base.reachedLevel = 8;
    base.completedLevels = {{1, 2, 3}};
    base.unlocks->unlockedPets->push_back({"cat", {{0, 2}}});
    base.unlocks->selectedPets->push_back({"cat", 2});
    base.unlocks->hintsOpened->push_back({"5", {{0}}});
    // The rows change contents as well as amounts: {1, 2, 4} has as many completed levels as the
    // base's {1, 2, 3}, so comparing the counts alone would miss it.
    const std::pair<const char*, std::function<void(ProgressSnapshot&)>> changes[] = {
        {"coins", [](ProgressSnapshot& s) { s.coinCount += 1; }},
        {"gems", [](ProgressSnapshot& s) { s.gemCount += 1; }},
        {"hammers", [](ProgressSnapshot& s) { s.hammerCount += 1; }},
        {"reached level", [](ProgressSnapshot& s) { s.reachedLevel += 1; }},
        {"current level", [](ProgressSnapshot& s) { s.currentLevel += 1; }},
        {"action level", [](ProgressSnapshot& s) { s.activeActionLevel += 1; }},
        {"which levels are completed", [](ProgressSnapshot& s) { s.completedLevels = {{1, 2, 4}}; }},
        {"a bonus flag", [](ProgressSnapshot& s) { s.flags = {{"bonus_2"}}; }},
        {"a hint flag", [](ProgressSnapshot& s) { s.flags = {{"hint_2_1"}}; }},
        {"a reward", [](ProgressSnapshot& s) { s.socialRewards->youtube = 1; }},
        {"a costume", [](ProgressSnapshot& s) { s.unlocks->unlockedPets->at(0).second->push_back(3); }},
        {"another pet", [](ProgressSnapshot& s) { s.unlocks->unlockedPets->push_back({"frog", {{0}}}); }},
        {"the selected costume", [](ProgressSnapshot& s) { s.unlocks->selectedPets->at(0).second = 0; }},
        {"an opened hint", [](ProgressSnapshot& s) { s.unlocks->hintsOpened->at(0).second->push_back(1); }},
        {"a daily reward day", [](ProgressSnapshot& s) { s.accountPrefs->dailyRewardLastDay = 3; }},
        {"the logic puzzle", [](ProgressSnapshot& s) { s.accountPrefs->lastLogicPuzzle = 4; }},
    };
    // The comparison is made both ways round, because a check that walked only one side's entries
    // would miss what the other side has in addition, such as the second pet.
    for (const auto& [what, change] : changes) {
        ProgressSnapshot other = base;
        change(other);
        EXPECT_FALSE(CloudConflictPolicy::SameProgress(base, other)) << what;
        EXPECT_FALSE(CloudConflictPolicy::SameProgress(other, base)) << what;
        EXPECT_EQ(CloudConflictPolicy::Decide(base, other, true, std::nullopt, false), CloudConflictPolicy::Decision::AskPlayer)
            << what << ": the player is asked, nothing is dropped unasked";
    }
    // The same progress written otherwise: another save time, other orders, absent for empty.
    ProgressSnapshot same = base;
    // All four edits are made to one record and must together leave it equal to the base. The
    // completed levels are the same set in another order.
    same.savedAtUtc = "2026-01-01T00:00:00.0000000Z";
    same.completedLevels = {{3, 1, 2}};
    // A level listed without any opened hint counts the same as a level not listed.
    same.unlocks->hintsOpened->push_back({"9", {{}}});
    // A selection of -1 means that nothing is selected, so it equals having no entry for the dog.
    same.unlocks->selectedPets->push_back({"dog", -1});
    EXPECT_TRUE(CloudConflictPolicy::SameProgress(base, same));
    // Two absent records are the same; a present one never equals an absent one.
    EXPECT_TRUE(CloudConflictPolicy::SameProgress(std::nullopt, std::nullopt));
    EXPECT_FALSE(CloudConflictPolicy::SameProgress(base, std::nullopt));
}

// The device starts with flags, a pet and claimed rewards that the record lacks, so a restore that
// merged instead of replacing would leave them behind and fail.
TEST_F(ProgressSnapshotTest, ApplyWritesTheWholeRecordAndSavesItOnce) {
    Player().flags = {"tutorial_done", "hint_9_9", "bonus_1"};
    Player().unlockedPets.Set(Pet::dog, {0, 1});
    Player().selectedPets.Set(Pet::dog, 1);
    engine::PlayerPrefs::SetInt("youtubeClaimed", 1);
    engine::PlayerPrefs::SetInt("rate_shown", 1);
    int saves = 0;
    // The hook counts the saves that pass through it while the record is applied; the event below
    // counts how often the rest of the game is told of the restore.
    PlayerData::Hooks::savePlayerData = [&](const PlayerData&) { ++saves; };
    int restored = 0;
    game::PreferenceTracker::ProgressRestoredEvent.AddListener([&] { ++restored; });

    // The record mixes plain values with edge cases: negative coins, a flag of neither kept kind,
    // a reward value of 2, a preference of 0 and a hint level that is null. The dog is not named
    // at all.
    ProgressSnapshot s = ProgressSnapshot::FromJson(R"({"coinCount":-5,"gemCount":3,"hammerCount":2,"reachedLevel":7,
      "currentLevel":4,"activeActionLevel":2,"completedLevels":[1,2],"flags":["bonus_4","other_flag"],
      "socialRewardsV1":{"youtube":2,"share":1},"accountPrefsV1":{"rateShown":0,"lastLogicPuzzle":3},
      "unlocksV1":{"unlockedPets":{"cat":[0,2]},"selectedPets":{"cat":2},"hintsOpened":{"7":[1],"8":null}}})");
    s.ApplyToLocal();
    EXPECT_EQ(Player().Coins(), 0);
    EXPECT_EQ(Player().Gems(), 3);
    EXPECT_EQ(Player().Hammers(), 2);
    EXPECT_EQ(Player().LastReachedLevel(), 7);
    EXPECT_EQ(Player().lastPlayedLevel, 4);
    EXPECT_EQ(Player().activeActionLevel, 2);
    // The record decides the hint_ and bonus_ flags only: hint_9_9 and bonus_1 go and bonus_4
    // comes in. The device keeps its own tutorial_done, and other_flag is not taken over.
    EXPECT_EQ(Player().flags, (game::OrderedSet<std::string>{"tutorial_done", "bonus_4"}));
    EXPECT_TRUE(Player().unlockedPets.Find(Pet::dog)->Empty()) << "a pet the record does not name has nothing";
    EXPECT_EQ(*Player().selectedPets.Find(Pet::dog), -1);
    EXPECT_EQ(*Player().selectedPets.Find(Pet::cat), 2);
    EXPECT_TRUE(Player().GetHintOpen(7, 1));
    EXPECT_FALSE(Player().hintsOpened.Contains(8));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("youtubeClaimed")) << "a value other than 1 deletes the key";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("shareClaimed"), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("rate_shown"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("last_logic_puzzle"), 3);
    EXPECT_EQ(saves, 0) << "the setters' own saves are held back";
    EXPECT_EQ(restored, 1);
    // The hook refers to the local counter, so it is removed before that goes out of scope and
    // before the data is loaded again.
    PlayerData::Hooks::savePlayerData = nullptr;
    // Dropping the data in memory makes the next reads come from storage, so the three checks
    // after it test what was saved, not what was set.
    DataManager::ResetPlayerData();
    EXPECT_EQ(Player().LastReachedLevel(), 7) << "the whole record was saved";
    EXPECT_EQ(Player().Hammers(), 2);
    EXPECT_EQ(*Player().selectedPets.Find(Pet::cat), 2);
}

// Absent unlocks differ from unlocks that leave a pet out. In the test above the unlocks are
// present and the unnamed dog is emptied; here the whole part is null, so the bird and the opened
// hint must survive while the rest is applied.
TEST_F(ProgressSnapshotTest, ARecordWithoutUnlocksLeavesPetsAndHintsAlone) {
    Player().unlockedPets.Set(Pet::bird, {0});
    Player().SetHintOpen(3, 1, false);
    ProgressSnapshot s = ProgressSnapshot::FromJson(R"({"reachedLevel":2,"unlocksV1":null})");
    s.ApplyToLocal();
    EXPECT_TRUE(Player().unlockedPets.Find(Pet::bird)->Contains(0));
    EXPECT_TRUE(Player().GetHintOpen(3, 1));
}

// An object is turned into text and then read as a record, so its exact spelling does not matter;
// the string forms must give back the very text of the record.
TEST_F(ProgressSnapshotTest, TheWalletsAnswerIsTheRecordAsAnObjectOrAsAStringHoldingIt) {
    const std::string record = R"({"reachedLevel":3,"coinCount":70})";
    const std::optional<std::string> asObject = ProgressSyncService::ToJsonString(api::Json::Parse(record));
    ASSERT_TRUE(asObject);
    EXPECT_EQ(ProgressSnapshot::FromJson(*asObject).coinCount, 70);
    EXPECT_EQ(ProgressSyncService::ToJsonString(api::Json::String(record)), record);
    // This string holds a JSON string in its turn, with blanks around it and escaped quotes
    // inside. One more layer is taken off, which leaves the same text as the plain string does.
    EXPECT_EQ(ProgressSyncService::ToJsonString(api::Json::String(R"(  "{\"reachedLevel\":3,\"coinCount\":70}" )")), record);
    // A null answer gives no text at all, so the caller can tell a missing record from an empty
    // one.
    EXPECT_EQ(ProgressSyncService::ToJsonString(api::Json()), std::nullopt);
}

}  // namespace
