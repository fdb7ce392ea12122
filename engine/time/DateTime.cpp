/*
 * Converts between calendar dates, 100-ns tick counts and the stored 64-bit form. Dates go through
 * a day number: FromParts turns year, month and day into days and then ticks, while the getters
 * split ticks into day number and tick of day and compute the calendar date back. Conversions
 * between UTC and local time take their offset from WallClock, so they follow whatever offset is
 * set there. Range errors throw in FromParts and Add, clamp in the time zone conversions and give
 * nullopt in the Try methods.
 */
#include "engine/time/DateTime.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/time/WallClock.h"

namespace engine {
namespace {

// Stored layout: the low 62 bits hold the ticks, bit 62 marks UTC and bit 63 marks local. MaxTicks
// is about 3.16e18 and 2^62 about 4.61e18, so every valid date fits.
constexpr uint64_t KindUtcBit = 0x4000'0000'0000'0000ULL;
constexpr uint64_t LocalMask = 0x8000'0000'0000'0000ULL;
constexpr uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
constexpr int64_t TicksCeiling = 0x4000'0000'0000'0000LL;
constexpr int64_t DaysTo1970 = 719'162;  // 0001-01-01 .. 1970-01-01

// Rounds down where plain division rounds toward zero, for a positive b: tick -1 belongs to day
// -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b < 0) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (valid for any year).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // The year is counted from March, so the leap day comes last and January and February belong
    // to the year before.
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // The 153/5 term gives the days before a month counted from March: 0 for March, 31 for April,
    // 306 for January.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years are 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01: era 4, year 369 of the era, day 135080 of the era, so 584388 + 135080 - 719468 =
    // 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

// Inverse of DaysFromCivil, with the same March-based years and 400-year eras.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365, or the last days of the era would spill into
    // a later year. Day 135080 gives (135080 - 92 + 3 - 0) / 365 = 369.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

int64_t DayNumber(int64_t ticks) { return FloorDiv(ticks, TimeSpan::TicksPerDay); }
Civil CivilOf(int64_t ticks) { return CivilFromDays(DayNumber(ticks) - DaysTo1970); }
// Stays within 0 .. TicksPerDay - 1 even for negative ticks, because the day number rounds down.
int64_t TickOfDay(int64_t ticks) { return ticks - DayNumber(ticks) * TimeSpan::TicksPerDay; }

int64_t TicksFromDouble(double value, int64_t scale) {
    double t = std::round(value * static_cast<double>(scale));
    constexpr double limit = 9223372036854775808.0;  // 2^63
    // Written as a negated test so that NaN, which fails every comparison, throws too. The upper
    // bound is exclusive because 2^63 itself does not fit in int64_t.
    if (!(t >= -limit && t < limit)) throw std::out_of_range(fmt::format("time span of {} is out of range", value));
    return static_cast<int64_t>(t);
}

int64_t Clamp(int64_t ticks) {
    return ticks < DateTime::MinTicks ? DateTime::MinTicks : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

void CheckPart(bool ok, const char* what, int value) {
    if (!ok) throw std::out_of_range(fmt::format("date part {} = {} is out of range", what, value));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double v) { return {TicksFromDouble(v, TicksPerMillisecond)}; }
TimeSpan TimeSpan::FromSeconds(double v) { return {TicksFromDouble(v, TicksPerSecond)}; }
TimeSpan TimeSpan::FromMinutes(double v) { return {TicksFromDouble(v, TicksPerMinute)}; }
TimeSpan TimeSpan::FromHours(double v) { return {TicksFromDouble(v, TicksPerHour)}; }
TimeSpan TimeSpan::FromDays(double v) { return {TicksFromDouble(v, TicksPerDay)}; }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table lookup, which month - 1 indexes. The year is not checked here.
    CheckPart(month >= 1 && month <= 12, "month", month);
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    CheckPart(year >= 1 && year <= 9999, "year", year);
    CheckPart(month >= 1 && month <= 12, "month", month);
    // The month has to be checked first, since the day limit depends on it; 29 February passes
    // only in a leap year.
    CheckPart(day >= 1 && day <= DaysInMonth(year, month), "day", day);
    CheckPart(hour >= 0 && hour < 24, "hour", hour);
    CheckPart(minute >= 0 && minute < 60, "minute", minute);
    CheckPart(second >= 0 && second < 60, "second", second);
    // Rebased so that 0001-01-01 is day 0; 0001-01-02 is day 1, or 864,000,000,000 ticks.
    int64_t days = DaysFromCivil(year, month, day) + DaysTo1970;
    int64_t t = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                second * TimeSpan::TicksPerSecond;
    return {t, kind};
}

DateTime DateTime::UtcNow() { return WallClock::UtcNow(); }
DateTime DateTime::Now() { return WallClock::Now(); }
DateTime DateTime::Today() { return WallClock::Now().Date(); }

int DateTime::Year() const { return static_cast<int>(CivilOf(ticks).year); }
int DateTime::Month() const { return CivilOf(ticks).month; }
int DateTime::Day() const { return CivilOf(ticks).day; }
int DateTime::Hour() const { return static_cast<int>(TickOfDay(ticks) / TimeSpan::TicksPerHour); }
// 13:05 is minute 785 of the day, and 785 % 60 gives 5; seconds and milliseconds work the same
// way.
int DateTime::Minute() const { return static_cast<int>(TickOfDay(ticks) / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(TickOfDay(ticks) / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(TickOfDay(ticks) / TimeSpan::TicksPerMillisecond % 1000); }

int DateTime::DayOfYear() const {
    Civil c = CivilOf(ticks);
    // Both day counts run from 1970, so their difference is the days since 1 January; 1 February
    // gives 31 + 1 = 32.
    return static_cast<int>(DayNumber(ticks) - DaysTo1970 - DaysFromCivil(c.year, 1, 1) + 1);
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((DayNumber(ticks) % 7 + 8) % 7); }

DateTime DateTime::Date() const { return {DayNumber(ticks) * TimeSpan::TicksPerDay, kind}; }
TimeSpan DateTime::TimeOfDay() const { return {TickOfDay(ticks)}; }

DateTime DateTime::Add(TimeSpan span) const {
    int64_t t;
    // The overflow test comes first, as t is only meaningful for the range checks when the sum
    // fits.
    if (__builtin_add_overflow(ticks, span.ticks, &t) || t < MinTicks || t > MaxTicks)
        throw std::out_of_range("date is out of the range 0001-01-01 .. 9999-12-31");
    return {t, kind};
}

DateTime DateTime::AddMilliseconds(double v) const { return Add(TimeSpan::FromMilliseconds(v)); }
DateTime DateTime::AddSeconds(double v) const { return Add(TimeSpan::FromSeconds(v)); }
DateTime DateTime::AddMinutes(double v) const { return Add(TimeSpan::FromMinutes(v)); }
DateTime DateTime::AddHours(double v) const { return Add(TimeSpan::FromHours(v)); }
DateTime DateTime::AddDays(double v) const { return Add(TimeSpan::FromDays(v)); }

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // The ticks are local here, so the offset has to be looked up by local time; ToLocalTime looks
    // it up by UTC instant.
    return {Clamp(ticks - WallClock::LocalOffsetForLocal(ticks).ticks), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return {Clamp(ticks + WallClock::LocalOffsetAtUtc(ticks).ticks), DateTimeKind::Local};
}

// Local values store the UTC ticks, so that they survive a change of time zone; a UTC
// value before 0001-01-01 wraps into the top of the tick range.
int64_t DateTime::ToBinary() const {
    if (kind == DateTimeKind::Local) {
        int64_t stored = ticks - WallClock::LocalOffsetForLocal(ticks).ticks;
        // With an offset of +1 h, local tick 0 is stored as 2^62 - 36,000,000,000; TryFromBinary
        // turns that back into -36,000,000,000 and adds the hour to reach 0 again.
        if (stored < 0) stored += TicksCeiling;
        return static_cast<int64_t>((static_cast<uint64_t>(stored) & TicksMask) | LocalMask);
    }
    uint64_t bits = static_cast<uint64_t>(ticks) & TicksMask;
    if (kind == DateTimeKind::Utc) bits |= KindUtcBit;
    return static_cast<int64_t>(bits);
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t data) {
    uint64_t bits = static_cast<uint64_t>(data);
    int64_t t = static_cast<int64_t>(bits & TicksMask);
    if ((bits & LocalMask) == 0) {
        if (t < MinTicks || t > MaxTicks) return std::nullopt;
        return DateTime{t, (bits & KindUtcBit) ? DateTimeKind::Utc : DateTimeKind::Unspecified};
    }
    // The last day below 2^62 stands for negative UTC ticks. Valid dates end far below it, so none
    // is mistaken for one.
    if (t > TicksCeiling - TimeSpan::TicksPerDay) t -= TicksCeiling;
    int64_t offset;
    // UTC ticks may lie outside the date range by the size of the offset; the offset at the
    // nearest end of the range is used then.
    if (t < MinTicks)
        offset = WallClock::LocalOffsetForLocal(MinTicks).ticks;
    else if (t > MaxTicks)
        offset = WallClock::LocalOffsetForLocal(MaxTicks).ticks;
    else
        offset = WallClock::LocalOffsetAtUtc(t).ticks;
    t += offset;
    // Small times wrap around within the first day, so they still give a time of day.
    if (t < 0) t += TimeSpan::TicksPerDay;
    if (t < MinTicks || t > MaxTicks) return std::nullopt;
    return DateTime{t, DateTimeKind::Local};
}

DateTime DateTime::FromBinary(int64_t data) {
    if (auto d = TryFromBinary(data)) return *d;
    throw std::invalid_argument(fmt::format("{} is not a valid binary date", data));
}

// Local values print as negative numbers, because bit 63 is the sign bit.
std::string DateTime::ToBinaryString() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::TryParseBinary(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // Accepts a leading minus, which local values need, but no plus sign or leading spaces; the
    // ptr check below rejects trailing characters.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return TryFromBinary(value);
}

}  // namespace engine
