/*
 * Supplies the current UTC time and the local offset, each either from the system or overridden.
 * UtcNow returns a frozen time if Set was called, otherwise the system clock plus the skew that
 * Advance has built up. The offset is either one fixed value or looked up in the machine's zone
 * data for the instant asked. All overrides sit in one state behind a mutex that is not recursive,
 * so no method may call another that locks while holding it.
 */
#include "engine/time/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct WallClockState {
    std::mutex mutex;
    bool frozen = false;
    int64_t frozenTicks = 0;
    int64_t skewTicks = 0;
    bool fixedOffset = false;
    int64_t offsetTicks = 0;
};

WallClockState& wallClockState() {
    static WallClockState s;
    return s;
}

int64_t ClampTicks(int64_t t) { return std::clamp(t, DateTime::MinTicks, DateTime::MaxTicks); }

// Overflow needs both operands to have the same sign, so the sign of b tells which end was passed.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? INT64_MAX : INT64_MIN;
}

int64_t SystemUtcTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return sinceEpoch.count() + DateTime::UnixEpochTicks;
}

// The machine's offset at a UTC instant, from its time zone data.
int64_t SystemOffsetAt(int64_t utcTicks) {
    // localtime_r need not read the zone settings itself, so tzset runs once, before the first
    // lookup.
    static const bool zoneRead = [] { tzset(); return true; }();
    (void)zoneRead;
    int64_t unixTicks = utcTicks - DateTime::UnixEpochTicks;
    // Rounds down to whole seconds: one tick before 1970 is second -1, not 0.
    int64_t seconds = unixTicks / TimeSpan::TicksPerSecond - (unixTicks % TimeSpan::TicksPerSecond < 0);
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // A failed conversion counts as an offset of zero.
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// Copies flag and value under one lock so that they belong together; callers use the offset only
// when this returns true.
bool FixedOffset(int64_t& offset) {
    auto& s = wallClockState();
    std::lock_guard lock(s.mutex);
    offset = s.offsetTicks;
    return s.fixedOffset;
}

}  // namespace

DateTime WallClock::UtcNow() {
    auto& s = wallClockState();
    std::lock_guard lock(s.mutex);
    int64_t t = s.frozen ? s.frozenTicks : SaturatingAdd(SystemUtcTicks(), s.skewTicks);
    return {ClampTicks(t), DateTimeKind::Utc};
}

DateTime WallClock::Now() { return UtcNow().ToLocalTime(); }

void WallClock::Set(DateTime utc) {
    // Converted before locking, because ToUniversalTime ends up in FixedOffset, which takes the
    // same mutex. An Unspecified value is taken as UTC.
    if (utc.kind == DateTimeKind::Local) utc = utc.ToUniversalTime();
    auto& s = wallClockState();
    std::lock_guard lock(s.mutex);
    s.frozen = true;
    s.frozenTicks = ClampTicks(utc.ticks);
    s.skewTicks = 0;
}

void WallClock::Advance(TimeSpan span) {
    auto& s = wallClockState();
    std::lock_guard lock(s.mutex);
    // A frozen clock moves only through here or Set; a running one keeps running, shifted by the
    // total skew.
    if (s.frozen)
        s.frozenTicks = ClampTicks(SaturatingAdd(s.frozenTicks, span.ticks));
    else
        s.skewTicks = SaturatingAdd(s.skewTicks, span.ticks);
}

void WallClock::UseSystem() {
    auto& s = wallClockState();
    std::lock_guard lock(s.mutex);
    s.frozen = false;
    s.skewTicks = 0;
}

// Follows this clock, so a frozen date gives the offset in force on that date.
TimeSpan WallClock::LocalOffset() { return LocalOffsetAtUtc(UtcNow().ticks); }

void WallClock::SetLocalOffset(TimeSpan offset) {
    auto& s = wallClockState();
    std::lock_guard lock(s.mutex);
    s.fixedOffset = true;
    s.offsetTicks = offset.ticks;
}

void WallClock::UseSystemLocalOffset() {
    auto& s = wallClockState();
    std::lock_guard lock(s.mutex);
    s.fixedOffset = false;
    s.offsetTicks = 0;
}

TimeSpan WallClock::LocalOffsetAtUtc(int64_t utcTicks) {
    int64_t fixed;
    if (FixedOffset(fixed)) return {fixed};
    return {SystemOffsetAt(ClampTicks(utcTicks))};
}

// A local time maps back to UTC through one of the offsets in force around it; zone
// changes are far more than a day apart, so the offsets a day before and after cover them.
TimeSpan WallClock::LocalOffsetForLocal(int64_t localTicks) {
    int64_t fixed;
    if (FixedOffset(fixed)) return {fixed};
    // Clamping first keeps the day added or subtracted below from overflowing.
    localTicks = ClampTicks(localTicks);
    int64_t before = SystemOffsetAt(localTicks - TimeSpan::TicksPerDay);
    int64_t after = SystemOffsetAt(localTicks + TimeSpan::TicksPerDay);
    // An offset fits if the UTC instant it leads to really has that offset.
    bool beforeFits = SystemOffsetAt(localTicks - before) == before;
    bool afterFits = SystemOffsetAt(localTicks - after) == after;
    if (beforeFits && !afterFits) return {before};
    if (afterFits && !beforeFits) return {after};
    // When clocks go from +2 h back to +1 h, 02:30 occurs twice and both fit; +1 h picks the later
    // instant. When they go forward, 02:30 does not exist and neither fits; +1 h gives 01:30 UTC,
    // which reads back as 03:30.
    return {std::min(before, after)};  // same offset, repeated hour or skipped hour
}

}  // namespace engine
