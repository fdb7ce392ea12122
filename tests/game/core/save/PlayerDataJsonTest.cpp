// The JSON form of PlayerData: exact writing and the lenient-name, strict-value reading.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "game/core/save/PlayerData.h"
#include "game/core/save/PlayerRecordMembers.h"
#include "game/core/save/SaveStoreError.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace game::testing {
namespace {

using P = PlayerData::PetType;

TEST(PlayerDataJson, FreshRecordIsWrittenCompactInMemberOrder) {
    EXPECT_EQ(PlayerData().ToJson(),
              R"({"coins":50,"gems":0,"hammers":0,"completedLevels":[],"lastReachedLevel":0,"lastPlayedLevel":1,)"
              R"("hintsOpened":{},"flags":[],"selectedPets":{"cat":-1,"dog":-1,"bird":-1,"frog":-1},)"
              R"("unlockedPets":{"cat":[],"dog":[],"bird":[],"frog":[]},"activeActionLevel":1})");
}

// The fixture was written by python's json module; reading and writing it again gives the
// same bytes (order of members, of set elements and map entries, and the string escapes).
TEST(PlayerDataJson, ReadingAndWritingKeepsTheTextAsPythonWroteIt) {
    const std::string json = ReadSaveFixture("record.json");
    PlayerData d = PlayerData::FromJson(json);
    EXPECT_EQ(d.Coins(), -7);
    EXPECT_EQ(std::vector<int>(d.completedLevels.begin(), d.completedLevels.end()), (std::vector<int>{0, 1, 2, 5, 3}));
    EXPECT_TRUE(d.GetHintOpen(12, 2));
    EXPECT_TRUE(d.flags.Contains("tab\tnew\nline\x01"));
    EXPECT_TRUE(d.unlockedPets.Find(P::bird)->Contains(2));
    EXPECT_EQ(d.ToJson(), json);
}

TEST(PlayerDataJson, ReadingMatchesNamesLooselyAndKeepsDefaults) {
    struct Case {
        const char* json;
        std::function<void(const PlayerData&)> check;
    };
    const std::vector<Case> cases = {
        {R"({"COINS":7,"Gems":2,"unknown":{"x":[1]},"hammers":null})",
         [](const PlayerData& d) { EXPECT_EQ(d.Coins(), 7); EXPECT_EQ(d.Gems(), 2); EXPECT_EQ(d.Hammers(), 0); }},
        {R"({"coins":1,"gems":0,"hammers":0,"completedLevels":[1],"lastReachedLevel":1})",
         [](const PlayerData& d) {
             EXPECT_EQ(d.unlockedPets.Count(), 4u);
             for (P pet : PlayerData::AllPets) EXPECT_TRUE(d.unlockedPets.Find(pet)->Empty());
             EXPECT_EQ(d.lastPlayedLevel, 1);
         }},
        {R"({"selectedPets":{"dog":3,"2":1,"Frog":0}})",
         [](const PlayerData& d) {
             EXPECT_EQ(*d.selectedPets.Find(P::cat), -1);
             EXPECT_EQ(*d.selectedPets.Find(P::dog), 3);
             EXPECT_EQ(*d.selectedPets.Find(P::bird), 1);
             EXPECT_EQ(*d.selectedPets.Find(P::frog), 0);
         }},
        {R"({"unlockedPets":{"frog":[0,2],"cat":[0]},"hintsOpened":{"-3":[4],"7":[]},"flags":["a","a","b"]})",
         [](const PlayerData& d) {
             EXPECT_EQ(d.unlockedPets.Find(P::frog)->Count(), 2u);
             EXPECT_TRUE(d.unlockedPets.Find(P::dog)->Empty());
             EXPECT_TRUE(d.GetHintOpen(-3, 4));
             EXPECT_TRUE(d.hintsOpened.Contains(7));
             EXPECT_EQ(d.flags.Count(), 2u);
         }},
        {R"({"skip":[[1,{"coins":2}],{"gems":[3]}],"Coins":9,"flagsX":["a"],"FLAGS":["b"]})",
         [](const PlayerData& d) { EXPECT_EQ(d.Coins(), 9); EXPECT_EQ(d.Gems(), 0); EXPECT_EQ(d.flags, OrderedSet<std::string>{"b"}); }},
        {R"({"coins":5.0,"completedLevels":[2147483647,-2147483648]})",
         [](const PlayerData& d) { EXPECT_EQ(d.Coins(), 5); EXPECT_EQ(d.completedLevels.Count(), 2u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        c.check(PlayerData::FromJson(c.json));
    }
}

// The game's own compact form is read by a quick path; the same record with spaces between
// its tokens goes through the full reader. Both must give one record.
TEST(PlayerDataJson, TheCompactFormAndASpacedFormReadAsOneRecord) {
    PlayerData d;
    d.SetCoinsForCloudRestore(-12);
    for (int level : {0, 7, 3, 250, 7}) d.completedLevels.Add(level);
    d.SetHintOpen(-4, 2, false);
    d.SetHintOpen(30, 0, false);
    d.SetHintOpen(30, 1, false);
    d.flags.Add("pet_scene_tut_shown");
    d.flags.Add("with space");
    d.selectedPets[P::bird] = 2;
    d.unlockedPets[P::frog].Add(5);
    d.lastPlayedLevel = record::kMaxLevelNumber;
    d.activeActionLevel = -2147483647 - 1;
    const std::string compact = d.ToJson();
    std::string spaced;
    bool inString = false;
    for (char c : compact) {
        spaced += c;
        if (c == '"') inString = !inString;
        if (!inString && (c == ',' || c == ':' || c == '[' || c == '{')) spaced += ' ';
    }
    PlayerData fromCompact = PlayerData::FromJson(compact);
    EXPECT_TRUE(fromCompact == d);
    EXPECT_TRUE(PlayerData::FromJson(spaced) == fromCompact);
    EXPECT_EQ(fromCompact.ToJson(), compact);
}

// Repeated elements and repeated map keys in the compact form: a set keeps the first of
// each element, a later entry of a key replaces the earlier one in its place, in both readers.
TEST(PlayerDataJson, RepeatsReadTheSameInTheCompactAndTheFullReader) {
    std::string levels;
    for (int i = 0; i < 40; ++i) levels += (i ? "," : "") + std::to_string(i * 7 % 23);
    const std::string compact = R"({"completedLevels":[)" + levels +
                                R"(],"hintsOpened":{"5":[1,2],"6":[0],"5":[3,3,4,5,6,7]},)"
                                R"("unlockedPets":{"cat":[1],"dog":[0],"cat":[2,2]}})";
    std::string spaced = compact;
    for (size_t at = 0; (at = spaced.find(',', at)) != std::string::npos; at += 2) spaced.insert(at + 1, " ");
    PlayerData d = PlayerData::FromJson(compact);
    EXPECT_EQ(d.completedLevels.Count(), 23u);
    EXPECT_EQ(*std::next(d.completedLevels.begin(), 3), 21);
    EXPECT_EQ(std::next(d.hintsOpened.begin())->first, 6);
    EXPECT_EQ(std::vector<int>(d.hintsOpened.begin()->second.begin(), d.hintsOpened.begin()->second.end()),
              (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(*d.unlockedPets.Find(P::cat), OrderedSet<int32_t>{2});
    EXPECT_TRUE(PlayerData::FromJson(spaced) == d);
}

TEST(PlayerDataJson, ValuesOfTheWrongKindAreErrors) {
    for (const char* json : {
             "", "not json", R"({"coins":1)", "[1,2]", R"("text")",
             R"({"coins":"50"})", R"({"coins":2147483648})", R"({"gems":1.5})", R"({"hammers":true})",
             R"({"completedLevels":5})", R"({"completedLevels":[1,"2"]})", R"({"completedLevels":[null]})",
             R"({"hintsOpened":{"five":[1]}})", R"({"hintsOpened":{"5":3}})", R"({"hintsOpened":[]})",
             R"({"flags":[1]})", R"({"selectedPets":{"rabbit":1}})", R"({"selectedPets":{"4":1}})",
             R"({"unlockedPets":{"cat":0}})",
             // No member at all, or a level past the range the game can use.
             "{}", R"({"other":1})", R"({"lastReachedLevel":1000001})", R"({"lastPlayedLevel":2147483647})",
             R"({"activeActionLevel":2147483647})",
         })
        EXPECT_THROW(PlayerData::FromJson(json), SaveStoreError) << json;
}

// Flags are written exactly as the JSON library writes strings, the plain ones included.
TEST(PlayerDataJson, FlagsAreWrittenAsTheJsonLibraryWritesStrings) {
    for (const std::string flag : {"plain_flag 1", "a\"quote", "back\\slash", "slash/", "del\x7f", "caf\xc3\xa9",
                                   "tab\t", "~", ""}) {
        PlayerData d;
        d.flags.Add(flag);
        const std::string json = d.ToJson();
        EXPECT_NE(json.find("\"flags\":[" + nlohmann::json(flag).dump() + "]"), std::string::npos) << json;
        EXPECT_TRUE(PlayerData::FromJson(json).flags.Contains(flag)) << json;
    }
}

TEST(PlayerDataJson, AFlagThatIsNotUtf8CannotBeWritten) {
    PlayerData d;
    d.flags.Add("bad \xff byte");
    EXPECT_THROW(d.ToJson(), SaveStoreError);
}

}  // namespace
// A save that gathered very many flags still reads, in order and without duplicates: reading
// is linear in the record's size (a quadratic reader never finishes this one).
TEST(PlayerDataJson, AHugeFlagListReadsWholeAndInOrder) {
    const int count = 300000;
    std::string json = R"({"coins":1,"flags":[)";
    for (int i = 0; i < count; ++i) {
        // Scrambled order, and each tenth flag given twice.
        const int n = static_cast<int>((static_cast<long long>(i) * 7919) % count);
        json += (i ? ",\"f" : "\"f") + std::to_string(n) + "\"";
        if (i % 10 == 0) json += ",\"f" + std::to_string(n) + "\"";
    }
    json += "]}";
    PlayerData d = PlayerData::FromJson(json);
    ASSERT_EQ(d.flags.Count(), static_cast<size_t>(count));
    EXPECT_EQ(*d.flags.begin(), "f0");
    EXPECT_EQ(*std::next(d.flags.begin()), "f7919");
    EXPECT_TRUE(d.flags.Contains("f123456"));
    EXPECT_FALSE(d.flags.Contains("f300000"));
}

}  // namespace game::testing
