// The daily reward on the win screen with an injected clock: the streak by calendar days, the
// nine slots, the claim and the doubling ad through pointer taps, and the coins of a claim kept
// by a process ended while they fly.
#include <ostream>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "engine/time/WallClock.h"
#include "game/core/DataManager.h"
#include "game/core/save/PlayerDataLoader.h"
#include "game/flow/screens/ScreensTestSupport.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/meta/DailyRewardController.h"
#include "game/meta/DailyStreak.h"
#include "support/AdStandIns.h"
#include "support/InputScript.h"

namespace {

using engine::DateTime;
using game::DailyRewardController;
using game::DataManager;

// Puts the win screen on a chosen date with an empty purse and an ad that lasts half a second.
class DailyRewardTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // With no offset the UTC date set by At is also the local calendar day.
        engine::WallClock::SetLocalOffset({});
        test::AdStandIns::SetShowSeconds(0.5);
        test::AdStandIns::Start(false, true);
        // From zero, the balance reads directly as what the claims have paid.
        DataManager::playerData().SetCoins(0);
    }
    static void At(int year, int month, int day) {
        engine::WallClock::Set(DateTime::FromParts(year, month, day, 15, 0, 0, engine::DateTimeKind::Utc));
    }
    // The streak day the win screen shows on that date, 0 for none.
    int Visit(int year, int month, int day) {
        // The clock is set before the scene loads, so that everything the win screen reads on
        // opening sees the new date.
        At(year, month, day);
        // The check does not abort, as a gtest ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(Load("NextLevelWin"));
        DailyRewardController* daily = DailyRewardController::instance();
        daily->ShowPopupIfNeeded();
        return daily->dailyRewardFinished ? 0 : daily->currentDay;
    }
    std::string Slot(int i) { return "Canvas/DailyReward/Window/Days/Day" + std::to_string(i); }
    static int Coins() { return DataManager::playerData().Coins(); }
};

// Two visits on two dates and the streak day expected at the second.
struct Road {
    const char* name;
    DateTime first, second;
    int secondDay;  // after a first visit of day 4
};
void PrintTo(const Road& r, std::ostream* os) { *os << r.name << " -> day " << r.secondDay; }

class DailyStreakTest : public DailyRewardTest, public ::testing::WithParamInterface<Road> {};

// A second visit on the same date shows nothing, the following date adds one, and any longer gap
// starts again at day 1.
TEST_P(DailyStreakTest, TheStreakFollowsCalendarDays) {
    const Road& road = GetParam();
    // Day 3 claimed on the eve of the first date makes the first visit day 4.
    engine::PlayerPrefs::SetInt("DR_LastRewardDay", 3);
    // Taking a day's ticks away crosses months and years by itself: the eve of 1 June is 31 May.
    engine::PlayerPrefs::SetString("DR_LastDate", DateTime{road.first.ticks - engine::TimeSpan::TicksPerDay}.ToBinaryString());
    EXPECT_EQ(Visit(road.first.Year(), road.first.Month(), road.first.Day()), 4);
    EXPECT_EQ(Visit(road.first.Year(), road.first.Month(), road.first.Day()), 0);  // the same day again
    EXPECT_EQ(Visit(road.second.Year(), road.second.Month(), road.second.Day()), road.secondDay);
}

// The rows are picked where a count by day of the year would go wrong. 31 December to 1 January is
// one day though the number falls from 365 (366 in 2024) to 1. From 1 June 2025 to 2 June 2026 the
// number rises by just one, 152 to 153, yet 366 days have passed.
INSTANTIATE_TEST_SUITE_P(
    Dates, DailyStreakTest,
    ::testing::Values(Road{"NextDay", DateTime::FromParts(2026, 3, 10), DateTime::FromParts(2026, 3, 11), 5},
                      Road{"TwoDaysLater", DateTime::FromParts(2026, 3, 10), DateTime::FromParts(2026, 3, 12), 1},
                      Road{"NewYear", DateTime::FromParts(2025, 12, 31), DateTime::FromParts(2026, 1, 1), 5},
                      Road{"LeapNewYear", DateTime::FromParts(2024, 12, 31), DateTime::FromParts(2025, 1, 1), 5},
                      Road{"MissedNewYearsEve", DateTime::FromParts(2024, 12, 30), DateTime::FromParts(2025, 1, 1), 1},
                      Road{"AYearLater", DateTime::FromParts(2025, 6, 1), DateTime::FromParts(2026, 6, 1), 1},
                      Road{"AYearAndADayLater", DateTime::FromParts(2025, 6, 1), DateTime::FromParts(2026, 6, 2), 1}),
    [](const auto& info) { return std::string(info.param.name); });

// With nothing stored the streak begins at day 1. The visit itself records that day, before a slot
// is tapped.
TEST_F(DailyRewardTest, FirstRunShowsDayOneAndAnOldDayOfTheYearStillCounts) {
    EXPECT_EQ(Visit(2026, 5, 20), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DR_LastRewardDay"), 1);
    // A save of the old form: day 140 of 2026 is 20 May.
    engine::PlayerPrefs::DeleteKey("DR_LastDate");
    engine::PlayerPrefs::SetInt("DR_LastDOY", 140);
    // Without DR_LastDate the day number is all there is to go by: 21 May is day 141, one after
    // 140, so day 6 is followed by 7. The visit then writes the date in the newer form.
    engine::PlayerPrefs::SetInt("DR_LastRewardDay", 6);
    EXPECT_EQ(Visit(2026, 5, 21), 7);
    EXPECT_EQ(DateTime::TryParseBinary(engine::PlayerPrefs::GetString("DR_LastDate"))->Day(), 21);
}

// A streak day, the slot it falls on and the label of the page's first slot.
struct Page {
    int day, visibleFrom, firstLabel;
};
void PrintTo(const Page& p, std::ostream* os) {
    *os << "day " << p.day << ", slots from " << p.visibleFrom << ", first label " << p.firstLabel;
}

class DailyPageTest : public DailyRewardTest, public ::testing::WithParamInterface<Page> {};

// The nine slots are reused page by page. Slots before the day's own are hidden, later ones are
// visible but cannot be tapped.
TEST_P(DailyPageTest, TheDaysPageShowsItsLabelsAndHidesEarlierSlots) {
    auto [day, visibleFrom, firstLabel] = GetParam();
    ASSERT_TRUE(Load("NextLevelWin"));
    // Opens the screen for a given day directly, so neither the clock nor the stored streak
    // matters here.
    DailyRewardController::instance()->ShowDailyRewardScreen(day);
    for (int i = 1; i <= 9; ++i) {
        engine::Transform* found = Find("Canvas/DailyReward/Window/Days")->transform()->Find("Day" + std::to_string(i));
        ASSERT_NE(found, nullptr);
        engine::GameObject* slot = found->gameObject();
        EXPECT_EQ(slot->activeSelf(), i >= visibleFrom) << i;
        EXPECT_EQ(slot->GetComponent<engine::Button>()->interactable, i == visibleFrom) << i;
    }
    engine::Transform* label = Find("Canvas/DailyReward/Window/Days")->transform()->Find("Day9/Close/Text");
    // The ninth slot's label lies eight days after the first one's: a page that begins at day 10
    // ends with "Day 18".
    EXPECT_EQ(label->gameObject()->GetComponent<engine::Text>()->text(), "Day " + std::to_string(firstLabel + 8));
}

// Days 9 and 18 are the last slots of their pages, 10 and 19 the first slots of the next: day 10
// is slot 1 under the label 10.
INSTANTIATE_TEST_SUITE_P(Days, DailyPageTest,
                         ::testing::Values(Page{9, 9, 1}, Page{10, 1, 10}, Page{18, 9, 10}, Page{19, 1, 19}),
                         [](const auto& info) { return "Day" + std::to_string(info.param.day); });

// Day 3 pays 20 + 3 * 5 = 35, doubled by the ad to 70.
TEST_F(DailyRewardTest, ClaimPaysTwentyPlusFivePerDayAndTheAdTwice) {
    engine::PlayerPrefs::SetInt("DR_LastRewardDay", 2);
    engine::PlayerPrefs::SetString("DR_LastDate", DateTime::FromParts(2026, 4, 1).ToBinaryString());
    ASSERT_EQ(Visit(2026, 4, 2), 3);
    test::Tap(Find(Slot(3)));
    EXPECT_EQ(Get<engine::Text>("Canvas/DailyReward/DoubleReward/Window/Amount")->text(), "x 35");
    EXPECT_EQ(Get<engine::Text>("Canvas/DailyReward/DoubleReward/Window/Claim2xButton/Text")->text(), "Claim x70<sprite name=coin>");
    test::Tap(Find("Canvas/DailyReward/DoubleReward/Window/Claim2xButton"));
    // The limit has to cover the ad's half second and the flight of the coins.
    ASSERT_TRUE(Until([] { return Coins() == 70; }, 5));
    // After the popup has had time to close, the balance must still be 70: the plain 35 is not
    // added on top.
    Seconds(2.6);
    EXPECT_TRUE(DailyRewardController::instance()->dailyRewardFinished);
    EXPECT_EQ(Coins(), 70);

    // The next day, the single claim; an ad not earned pays nothing and leaves both claims.
    ASSERT_EQ(Visit(2026, 4, 3), 4);
    // Day 4 is worth 20 + 4 * 5 = 40, so the plain claim brings 70 to 110.
    test::Tap(Find(Slot(4)));
    test::AdStandIns::SetRewardEarned(false);
    test::Tap(Find("Canvas/DailyReward/DoubleReward/Window/Claim2xButton"));
    // Longer than the ad, so its unearned result has come in by the time the balance is read.
    Seconds(1);
    EXPECT_EQ(Coins(), 70);
    test::Tap(Find("Canvas/DailyReward/DoubleReward/Window/ClaimButton"));
    ASSERT_TRUE(Until([] { return Coins() == 110; }, 3));
}

// The claim's coins are in the save before they land: a process ended mid-flight keeps them.
TEST_F(DailyRewardTest, AClaimEndedMidFlightIsInTheSave) {
    // The process id keeps test processes running side by side off each other's file, and a
    // leftover file is removed before use.
    auto file = std::filesystem::temp_directory_path() / ("daily_test_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferenceStore>(file));
    // The player data is reset after the store is swapped, so the test does not carry on with data
    // from the earlier store.
    DataManager::ResetPlayerData();
    DataManager::playerData().SetCoins(5);
    ASSERT_EQ(Visit(2026, 7, 1), 1);
    test::Tap(Find(Slot(1)));
    test::Tap(Find("Canvas/DailyReward/DoubleReward/Window/ClaimButton"));
    ASSERT_TRUE(game::CommonCoinAnimator::instance()->isAwarding());
    // The claim leads to 5 + 25 = 30; less than that shows that coins are still in the air.
    ASSERT_LT(Coins(), 30);

    // No further frame: the store is opened again from its file, as at the next start.
    engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferenceStore>(file));
    // The save already holds the full 30 and the claimed day, so a restart neither loses the coins
    // nor offers day 1 again.
    EXPECT_EQ(game::PlayerDataLoader::Load().Coins(), 5 + 25);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DR_LastRewardDay"), 1);
    // Another store takes over before the file is deleted.
    engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
    std::filesystem::remove(file);
}

}  // namespace
