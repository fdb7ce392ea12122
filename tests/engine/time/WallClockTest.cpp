/*
 * Checks the replaceable wall clock behind DateTime's current time: frozen at an instant, moved by
 * hand, or following the system clock with a skew. The clock and the local offset are shared by
 * the whole process, so the fixture fixes the offset before a test and restores both afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/time/WallClock.h"

namespace engine {
namespace {

class WallClockTest : public ::testing::Test {
protected:
    void SetUp() override { WallClock::SetLocalOffset(TimeSpan::FromHours(-4)); }
    void TearDown() override {
        WallClock::UseSystem();
        WallClock::UseSystemLocalOffset();
    }
};

TEST_F(WallClockTest, FrozenClockAdvancesOnlyWhenTold) {
    WallClock::Set(DateTime::FromParts(2024, 12, 31, 23, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(WallClock::UtcNow(), DateTime::UtcNow());
    EXPECT_EQ(WallClock::UtcNow().kind, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::UtcNow().Hour(), 23);
    EXPECT_EQ(DateTime::Now().kind, DateTimeKind::Local);
    // 23:00 UTC at an offset of -4 hours is 19:00 on the same local day.
    EXPECT_EQ(DateTime::Now().Hour(), 19);
    EXPECT_EQ(DateTime::Today(), DateTime::FromParts(2024, 12, 31));

    // 23:00 plus 5 hours is 04:00 UTC on 1 January 2025, which is midnight locally, so both dates
    // enter the new year.
    WallClock::Advance(TimeSpan::FromHours(5));
    EXPECT_EQ(DateTime::UtcNow().Year(), 2025);
    EXPECT_EQ(DateTime::Now().Day(), 1);
    EXPECT_EQ(DateTime::Now().Hour(), 0);
    EXPECT_EQ(WallClock::LocalOffset(), TimeSpan::FromHours(-4));

    // A local instant is frozen at its UTC equivalent.
    WallClock::Set(DateTime::FromParts(2024, 6, 1, 8, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::UtcNow().Hour(), 12);
}

TEST_F(WallClockTest, SystemClockTracksRealTimeWithSkew) {
    // Whole seconds drop up to one second of the real time, which the 5 s tolerance absorbs.
    auto systemTicks = [] {
        auto s = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
        return DateTime::UnixEpochTicks + s.count() * TimeSpan::TicksPerSecond;
    };
    EXPECT_NEAR(static_cast<double>(WallClock::UtcNow().ticks - systemTicks()), 0.0, 5.0 * TimeSpan::TicksPerSecond);
    WallClock::Advance(TimeSpan::FromDays(1));
    EXPECT_NEAR((WallClock::UtcNow().ticks - systemTicks()) / double(TimeSpan::TicksPerDay), 1.0, 0.001);
    WallClock::Set(DateTime::FromParts(2000, 1, 1));
    // Must drop both the frozen date and the one-day skew from Advance; a leftover skew would miss
    // the tolerance by far.
    WallClock::UseSystem();
    EXPECT_NEAR(static_cast<double>(WallClock::UtcNow().ticks - systemTicks()), 0.0, 5.0 * TimeSpan::TicksPerSecond);
}

TEST_F(WallClockTest, StaysInsideTheDateRange) {
    WallClock::Set(DateTime::MaxValue());
    // The clock stops at the end of the range, where the same step through DateTime arithmetic
    // throws.
    WallClock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(WallClock::UtcNow().ticks, DateTime::MaxTicks);
    WallClock::Advance(TimeSpan{INT64_MIN});
    EXPECT_EQ(WallClock::UtcNow().ticks, DateTime::MinTicks);
}

}  // namespace
}  // namespace engine
