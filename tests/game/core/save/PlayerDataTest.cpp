// PlayerData's setters: what each raises, reports and saves.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/core/save/PlayerData.h"
#include "game/core/save/PlayerDataLoader.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace game::testing {
namespace {

// Records notifications, reports and saves of one PlayerData in the order they happen.
class PlayerDataTest : public SaveStoreFixture {
protected:
    // The base set-up has to run first, since it clears the hooks and would wipe the ones
    // installed here. The hooks are static and so shared by every PlayerData, while the On...
    // listeners belong to data alone. The hooks capture this; the base TearDown clears them before
    // the fixture is destroyed.
    void SetUp() override {
        SaveStoreFixture::SetUp();
        // With this hook installed a save shows up as a note in the log, and the balance in the
        // note tells which state was handed to it.
        PlayerData::Hooks::savePlayerData = [this](const PlayerData& d) { Note("save coins=" + std::to_string(d.Coins())); };
        PlayerData::Hooks::coinsSpent = [this](int32_t n) { Note("report spent " + std::to_string(n)); };
        PlayerData::Hooks::coinsEarned = [this](int32_t n) { Note("report earned " + std::to_string(n)); };
        PlayerData::Hooks::hintUsed = [this] { Note("report hint used"); };
        data.OnCoinsChanged += [this] { Note("coins changed to " + std::to_string(data.Coins())); };
        data.OnCoinsSpent += [this](int32_t n) { Note("spent " + std::to_string(n) + " of " + std::to_string(data.Coins())); };
        data.OnGemsChanged += [this] { Note("gems changed"); };
        data.OnHammersChanged += [this] { Note("hammers changed"); };
        data.OnLastReachedLevelChanged += [this] { Note("reached " + std::to_string(data.LastReachedLevel())); };
        data.OnHintsOpenedChanged += [this](int32_t i) { Note("hint " + std::to_string(i)); };
    }
    void Note(std::string what) { log.push_back(std::move(what)); }
    // The exchange hands over the notes and leaves an empty log, so each expectation covers just
    // what happened since the previous Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    PlayerData data;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

using PlayerDataSaveHook = SaveStoreFixture;

// A plain TEST is enough, as reading a new object touches neither the store nor the hooks. Each
// pet must already have its entry, because the loop dereferences the result of Find.
TEST(PlayerDataDefaults, FreshRecordHasTheDefaults) {
    PlayerData d;
    EXPECT_EQ(d.Coins(), 50);
    EXPECT_EQ(d.Gems(), 0);
    EXPECT_EQ(d.Hammers(), 0);
    EXPECT_EQ(d.LastReachedLevel(), 0);
    EXPECT_EQ(d.lastPlayedLevel, 1);
    EXPECT_EQ(d.activeActionLevel, 1);
    EXPECT_TRUE(d.completedLevels.Empty() && d.hintsOpened.Empty() && d.flags.Empty());
    ASSERT_EQ(d.selectedPets.Count(), 4u);
    ASSERT_EQ(d.unlockedPets.Count(), 4u);
    for (PlayerData::PetType pet : PlayerData::AllPets) {
        EXPECT_EQ(*d.selectedPets.Find(pet), -1);
        EXPECT_TRUE(d.unlockedPets.Find(pet)->Empty());
    }
}

// Order matters here: the OnCoinsSpent listener still reads the old balance ("spent 25 of 50"), so
// it runs before the new value is stored, and OnCoinsChanged runs after it. Earning, 25 to 75,
// gives a report of 50 but no event with the amount. Setting the same value tells nothing, and a
// cloud restore changes the balance without a note.
TEST_F(PlayerDataTest, CoinsTellSpendingAndEarningButNeverSave) {
    data.SetCoins(50);
    EXPECT_EQ(Take(), Log{});
    data.SetCoins(25);
    EXPECT_EQ(Take(), (Log{"spent 25 of 50", "report spent 25", "coins changed to 25"}));
    data.SetCoins(75);
    EXPECT_EQ(Take(), (Log{"report earned 50", "coins changed to 75"}));
    data.SetCoinsForCloudRestore(10);
    EXPECT_EQ(data.Coins(), 10);
    EXPECT_EQ(Take(), Log{});
}

// From INT_MAX down to INT_MIN the difference is 4294967295, which no int32_t holds. The amount
// told is held at 2147483647 in both directions, while the balance itself takes the exact new
// value.
TEST_F(PlayerDataTest, CoinDifferencesBeyond32BitsStayPositive) {
    data.SetCoinsForCloudRestore(INT_MAX);
    data.SetCoins(INT_MIN);
    EXPECT_EQ(Take(), (Log{"spent 2147483647 of 2147483647", "report spent 2147483647", "coins changed to -2147483648"}));
    data.SetCoins(INT_MAX);
    EXPECT_EQ(Take(), (Log{"report earned 2147483647", "coins changed to 2147483647"}));
}

// Both counts start at 0, so setting 0 is no change and stays silent. For hammers the listener
// runs before the save, and the save note shows the untouched default of 50 coins.
TEST_F(PlayerDataTest, GemsTellWithoutSavingAndHammersSaveAfterAChange) {
    data.SetGems(0);
    data.SetHammers(0);
    EXPECT_EQ(Take(), Log{});
    data.SetGems(3);
    data.SetHammers(2);
    EXPECT_EQ(Take(), (Log{"gems changed", "hammers changed", "save coins=50"}));
}

// An equal or lower level is ignored without a note or a save, so 5 stays after 3 is set. The
// cloud restore may lower the level to 2; it tells the listener but does not save, and repeating
// it adds nothing, hence one note for two calls.
TEST_F(PlayerDataTest, LastReachedLevelOnlyRisesExceptForACloudRestore) {
    data.SetLastReachedLevel(5);
    EXPECT_EQ(Take(), (Log{"reached 5", "save coins=50"}));
    data.SetLastReachedLevel(5);
    data.SetLastReachedLevel(3);
    EXPECT_EQ(data.LastReachedLevel(), 5);
    EXPECT_EQ(Take(), Log{});
    data.SetReachedLevelForCloudRestore(2);
    data.SetReachedLevelForCloudRestore(2);
    EXPECT_EQ(data.LastReachedLevel(), 2);
    EXPECT_EQ(Take(), Log{"reached 2"});
}

// The third argument asks for a save, and that holds even when the hint is already open: the
// second call with true saves but neither tells nor reports again. With false, opening hint 1 of
// level 6 tells the listener and leaves no save.
TEST_F(PlayerDataTest, OpeningAHintTellsOnceAndSavesWhenAsked) {
    EXPECT_FALSE(data.GetHintOpen(5, 0));
    data.SetHintOpen(5, 0, true);
    EXPECT_EQ(Take(), (Log{"hint 0", "report hint used", "save coins=50"}));
    data.SetHintOpen(5, 0, true);
    EXPECT_EQ(Take(), Log{"save coins=50"});
    data.SetHintOpen(6, 1, false);
    data.SetHintOpen(6, 1, false);
    EXPECT_EQ(Take(), Log{"hint 1"});
    EXPECT_TRUE(data.GetHintOpen(5, 0));
    EXPECT_TRUE(data.GetHintOpen(6, 1));
    // Hints are looked up by level and index together: opening hint 1 of level 6 does not open its
    // hint 0, and a level without an entry reads as closed.
    EXPECT_FALSE(data.GetHintOpen(6, 0));
    EXPECT_FALSE(data.GetHintOpen(7, 1));
}

// Equality looks at the saved state only, since the copy equals data without having its listeners.
// Spending 40 on the copy still reaches the log through the shared hook, but no listener of data
// runs.
TEST_F(PlayerDataTest, CopiesCarryStateButNotListeners) {
    data.completedLevels.Add(4);
    PlayerData copy = data;
    EXPECT_EQ(copy, data);
    copy.SetCoins(10);
    EXPECT_EQ(Take(), Log{"report spent 40"});
    EXPECT_NE(copy, data);
    data = copy;  // the live instance keeps its own listeners
    EXPECT_EQ(data.Coins(), 10);
    // The notes taken next hold only the step from 10 to 11, which shows that the assignment above
    // told nobody.
    data.SetCoins(11);
    EXPECT_EQ(Take(), (Log{"report earned 1", "coins changed to 11"}));
}

// This uses the bare fixture because PlayerDataTest installs a save hook. Reading back 3 hammers
// proves the write, as a fresh record would have 0.
TEST_F(PlayerDataSaveHook, WithoutASaveHookAChangeWritesTheEncryptedRecord) {
    PlayerData d;
    d.SetHammers(3);
    EXPECT_EQ(PlayerDataLoader::Load().Hammers(), 3);
}

// Names match in any letter case, and whole decimal numbers from 0 to 3 stand for the pets. The
// text must be used up entirely, so "1x" gives no pet rather than the one numbered 1.
TEST(PlayerDataPets, NamesAndNumbersParse) {
    using P = PlayerData::PetType;
    const std::vector<std::pair<std::string, std::optional<P>>> cases = {
        {"cat", P::cat}, {"Dog", P::dog}, {"BIRD", P::bird}, {"frog", P::frog}, {"0", P::cat}, {"3", P::frog},
        {"4", std::nullopt}, {"-1", std::nullopt}, {"rabbit", std::nullopt}, {"", std::nullopt}, {"1x", std::nullopt},
    };
    for (const auto& [text, pet] : cases) EXPECT_EQ(PlayerData::ParsePetType(text), pet) << text;
    EXPECT_EQ(PlayerData::PetName(P::bird), "bird");
}

}  // namespace
}  // namespace game::testing
