// Expected ticks and binary values come from this python, which follows the binary date
// layout of the values the game has already stored (kind in the two top bits; local values
// keep their UTC ticks, a negative UTC tick count wraps below 2^62, and on reading small
// times wrap within the first day):
//
//   from datetime import date
//   TPD = 864000000000; TPH = 36000000000; TPS = 10**7
//   MAX = 3155378975999999999; CEIL = 1 << 62
//   def ticks(y, mo, d, h=0, mi=0, s=0):
//       return (date(y, mo, d).toordinal() - 1) * TPD + ((h * 60 + mi) * 60 + s) * TPS
//   def s64(u):
//       u &= (1 << 64) - 1
//       return u - (1 << 64) if u >> 63 else u
//   def to_binary(t, kind, offset=0):          # kind 0 unspecified, 1 utc, 2 local
//       if kind == 2:
//           stored = t - offset
//           if stored < 0: stored += CEIL
//           return s64(stored | (1 << 63))
//       return s64(t | (kind << 62))
//   def from_binary(v, offset):                # offset of the reading machine
//       u = v & ((1 << 64) - 1)
//       if u >> 63:
//           t = u & (CEIL - 1)
//           if t > CEIL - TPD: t -= CEIL
//           t += offset
//           if t < 0: t += TPD
//           return None if t < 0 or t > MAX else (t, 2)
//       t = u & (CEIL - 1)
//       return None if t > MAX else (t, (u >> 62) & 1)
//   day of week: (ticks // TPD + 1) % 7; day of year: date(...).timetuple().tm_yday
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace {

constexpr int64_t TPH = TimeSpan::TicksPerHour;

class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { WallClock::SetLocalOffset(TimeSpan::FromHours(3)); }
    void TearDown() override { WallClock::UseSystemLocalOffset(); }
};

TEST_F(DateTimeTest, PartsMatchTicksAcrossTheRange) {
    struct Case { int y, mo, d, h, mi, s; int64_t ticks; int dayOfWeek, dayOfYear; };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 1, 1},
        {1900, 12, 31, 0, 0, 0, 599580576000000000, 1, 365},
        {1970, 1, 1, 0, 0, 0, 621355968000000000, 4, 1},
        {2000, 3, 1, 0, 0, 0, 630874656000000000, 3, 61},
        {2023, 1, 1, 0, 0, 0, 638081280000000000, 0, 1},
        {2024, 2, 29, 13, 45, 30, 638448111300000000, 4, 60},
        {9999, 12, 31, 0, 0, 0, 3155378112000000000, 5, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        DateTime d = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, DateTimeKind::Utc);
        EXPECT_EQ(d.ticks, c.ticks);
        EXPECT_EQ(d.kind, DateTimeKind::Utc);
        EXPECT_EQ(d.Year(), c.y);
        EXPECT_EQ(d.Month(), c.mo);
        EXPECT_EQ(d.Day(), c.d);
        EXPECT_EQ(d.Hour(), c.h);
        EXPECT_EQ(d.Minute(), c.mi);
        EXPECT_EQ(d.Second(), c.s);
        EXPECT_EQ(d.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear);
    }
    EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59).AddMilliseconds(999.9999).ticks, DateTime::MaxTicks);
}

TEST_F(DateTimeTest, PartsOutOfRangeThrow) {
    struct Case { int y, mo, d, h, mi, s; };
    const Case cases[] = {{2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {0, 1, 1, 0, 0, 0}, {10000, 1, 1, 0, 0, 0},
                          {2024, 13, 1, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 1, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0},
                          {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, -1}};
    for (const auto& c : cases)
        EXPECT_THROW(DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s), std::out_of_range) << c.y << "-" << c.mo << "-" << c.d;
    EXPECT_NO_THROW(DateTime::FromParts(2000, 2, 29));
}

TEST_F(DateTimeTest, ArithmeticCrossesDaysMonthsAndYears) {
    DateTime d = DateTime::FromParts(2024, 2, 28, 22, 30, 0);
    DateTime next = d.AddHours(2);
    EXPECT_EQ(next.Month(), 2);
    EXPECT_EQ(next.Day(), 29);
    EXPECT_EQ(next.Hour(), 0);
    EXPECT_EQ(next.Minute(), 30);
    EXPECT_EQ(d.AddDays(2).Month(), 3);
    EXPECT_EQ(d.AddDays(2).Day(), 1);

    DateTime newYear = DateTime::FromParts(2025, 1, 1).AddMinutes(-1);
    EXPECT_EQ(newYear.Year(), 2024);
    EXPECT_EQ(newYear.DayOfYear(), 366);
    EXPECT_EQ(newYear.Hour(), 23);
    EXPECT_EQ(newYear.Minute(), 59);

    EXPECT_EQ(next.Date(), DateTime::FromParts(2024, 2, 29));
    EXPECT_EQ(next.TimeOfDay(), TimeSpan::FromMinutes(30));
    EXPECT_EQ(next - d, TimeSpan::FromHours(2));
    EXPECT_EQ((d - next).TotalHours(), -2.0);
    EXPECT_EQ(d + TimeSpan::FromDays(1) - TimeSpan::FromDays(1), d);
    EXPECT_LT(d, next);
    EXPECT_EQ(d.AddSeconds(1.25).Millisecond(), 250);
    EXPECT_EQ(d.AddMilliseconds(0.00004).ticks, d.ticks);  // rounded to the nearest tick

    // Instants compare by ticks; the kind is carried, not compared.
    EXPECT_EQ((DateTime{5, DateTimeKind::Utc}), (DateTime{5, DateTimeKind::Local}));
    EXPECT_EQ(d.AddDays(1).kind, DateTimeKind::Unspecified);
}

TEST_F(DateTimeTest, ArithmeticOutOfRangeThrows) {
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().Add(TimeSpan{-1}), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().Add(TimeSpan{INT64_MIN}), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().Add(TimeSpan{INT64_MAX}), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::out_of_range);
}

TEST_F(DateTimeTest, TimeSpanTotalsAndComponents) {
    TimeSpan s = TimeSpan::FromSeconds(93784.005);  // 1 d 2 h 3 min 4 s 5 ms
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 5);
    EXPECT_EQ((-s).Hours(), -2);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1).TotalMinutes(), 1440);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(2).TotalMilliseconds(), 2000);
    EXPECT_EQ(TimeSpan::FromHours(-1).ticks, -TPH);
    EXPECT_GT(TimeSpan::FromSeconds(61), TimeSpan::FromMinutes(1));
    EXPECT_EQ(TimeSpan::FromMinutes(1) + TimeSpan::FromSeconds(30), TimeSpan::FromSeconds(90));
}

// Written at UTC+3 (the fixture's offset).
TEST_F(DateTimeTest, BinaryValuesMatchTheStoredLayout) {
    const int64_t t = 638448111300000000;  // 2024-02-29 13:45:30
    struct Case { DateTime value; int64_t binary; };
    const Case cases[] = {
        {{t, DateTimeKind::Unspecified}, 638448111300000000},
        {{t, DateTimeKind::Utc}, 5250134129727387904},
        {{t, DateTimeKind::Local}, -8584924033554775808LL},
        {{DateTime::MaxTicks, DateTimeKind::Utc}, 7767064994427387903},
        {{1 * TPH, DateTimeKind::Local}, -4611686090427387904LL},  // UTC ticks below zero wrap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.binary);
        EXPECT_EQ(c.value.ToBinary(), c.binary);
        EXPECT_EQ(c.value.ToBinaryString(), std::to_string(c.binary));
        auto back = DateTime::TryParseBinary(std::to_string(c.binary));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->ticks, c.value.ticks);
        EXPECT_EQ(back->kind, c.value.kind);
    }
}

TEST_F(DateTimeTest, LocalValuesFollowTheReadersOffset) {
    struct Case { int64_t binary; int readerOffsetHours; int64_t ticks; };
    const Case cases[] = {
        {-8584924033554775808LL, 1, 638448039300000000},  // 13:45:30 at +3 is 11:45:30 at +1
        {-4611686090427387904LL, 3, 36000000000},          // wrapped value, offset of MinValue
        {-4611686090427387904LL, -5, 612000000000},        // below zero: wraps within the first day
        {-9223372000854775808LL, -5, 720000000000},        // stored UTC 01:00 read at -5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.binary);
        WallClock::SetLocalOffset(TimeSpan::FromHours(c.readerOffsetHours));
        DateTime d = DateTime::FromBinary(c.binary);
        EXPECT_EQ(d.ticks, c.ticks);
        EXPECT_EQ(d.kind, DateTimeKind::Local);
    }
}

TEST_F(DateTimeTest, InvalidBinaryIsNoValue) {
    WallClock::SetLocalOffset(TimeSpan::FromHours(0));
    const int64_t maxLocalAtZero = DateTime{DateTime::MaxTicks, DateTimeKind::Local}.ToBinary();
    ASSERT_EQ(maxLocalAtZero, -6067993060854775809LL);
    WallClock::SetLocalOffset(TimeSpan::FromHours(3));  // past 9999-12-31 locally
    const int64_t invalid[] = {DateTime::MaxTicks + 1, (DateTime::MaxTicks + 1) | 0x4000000000000000LL, maxLocalAtZero};
    for (int64_t v : invalid) {
        EXPECT_FALSE(DateTime::TryFromBinary(v).has_value()) << v;
        EXPECT_FALSE(DateTime::TryParseBinary(std::to_string(v)).has_value()) << v;
        EXPECT_THROW(DateTime::FromBinary(v), std::invalid_argument) << v;
    }
}

TEST_F(DateTimeTest, TryParseBinaryTakesOnlyWholeDecimalInt64) {
    const char* rejected[] = {"", " ", "abc", "12a", "1 ", " 1", "+1", "1.5", "0x10", "--1", "1e3",
                              "9223372036854775808", "-9223372036854775809", "99999999999999999999"};
    for (const char* text : rejected) EXPECT_FALSE(DateTime::TryParseBinary(text).has_value()) << "'" << text << "'";
    EXPECT_EQ(DateTime::TryParseBinary("0")->ticks, 0);
    EXPECT_EQ(DateTime::TryParseBinary("5250134129727387904")->kind, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::TryParseBinary("-8584924033554775808")->kind, DateTimeKind::Local);
}

TEST_F(DateTimeTest, ConversionsBetweenUtcAndLocal) {
    DateTime local = DateTime::FromParts(2024, 5, 1, 12, 0, 0, DateTimeKind::Local);
    DateTime utc = local.ToUniversalTime();
    EXPECT_EQ(utc.kind, DateTimeKind::Utc);
    EXPECT_EQ(utc.Hour(), 9);
    EXPECT_EQ(utc.ToLocalTime().ticks, local.ticks);
    EXPECT_EQ(utc.ToUniversalTime().ticks, utc.ticks);
    EXPECT_EQ(local.ToLocalTime().ticks, local.ticks);
    // Unspecified counts as local one way and as UTC the other.
    DateTime plain = DateTime::FromParts(2024, 5, 1, 12);
    EXPECT_EQ(plain.ToUniversalTime().Hour(), 9);
    EXPECT_EQ(plain.ToLocalTime().Hour(), 15);
    // Clamped at the ends of the range.
    EXPECT_EQ((DateTime{1 * TPH, DateTimeKind::Local}).ToUniversalTime().ticks, DateTime::MinTicks);
    EXPECT_EQ((DateTime{DateTime::MaxTicks, DateTimeKind::Utc}).ToLocalTime().ticks, DateTime::MaxTicks);
}

// Without a fixed offset the zone's rules apply, daylight saving included, as the stored
// values expect. A POSIX zone string needs no zone database.
class SystemZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        if (tz) oldTz_ = tz;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        WallClock::UseSystemLocalOffset();
    }
    void TearDown() override {
        if (hadTz_) setenv("TZ", oldTz_.c_str(), 1); else unsetenv("TZ");
        tzset();
    }
    bool hadTz_ = false;
    std::string oldTz_;
};

TEST_F(SystemZoneTest, OffsetsFollowDaylightSaving) {
    EXPECT_EQ(WallClock::LocalOffsetAtUtc(DateTime::FromParts(2024, 7, 1, 12).ticks), TimeSpan::FromHours(2));
    EXPECT_EQ(WallClock::LocalOffsetAtUtc(DateTime::FromParts(2024, 1, 15, 12).ticks), TimeSpan::FromHours(1));
    // The skipped hour of March and the repeated hour of October take the standard offset.
    EXPECT_EQ(WallClock::LocalOffsetForLocal(DateTime::FromParts(2024, 3, 31, 2, 30).ticks), TimeSpan::FromHours(1));
    EXPECT_EQ(WallClock::LocalOffsetForLocal(DateTime::FromParts(2024, 10, 27, 2, 30).ticks), TimeSpan::FromHours(1));
    EXPECT_EQ(WallClock::LocalOffsetForLocal(DateTime::FromParts(2024, 10, 27, 1, 30).ticks), TimeSpan::FromHours(2));

    DateTime summer = DateTime::FromParts(2024, 7, 1, 14, 0, 0, DateTimeKind::Local);
    DateTime winter = DateTime::FromParts(2024, 1, 15, 9, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(summer.ToBinary(), -8584817716854775808LL);
    EXPECT_EQ(winter.ToBinary(), -8584963012854775808LL);
    EXPECT_EQ(DateTime::FromBinary(summer.ToBinary()).ticks, summer.ticks);
    EXPECT_EQ(DateTime::FromBinary(winter.ToBinary()).ticks, winter.ticks);
    EXPECT_EQ(summer.ToUniversalTime().Hour(), 12);
}

}  // namespace
}  // namespace engine
