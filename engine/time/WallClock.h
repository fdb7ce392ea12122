#pragma once
// The calendar clock: the system's UTC time, or a frozen time that tests set and advance.
// The local offset follows the machine's time zone (daylight saving included) unless a
// fixed offset is set. Safe to read from any thread.
#include "engine/time/DateTime.h"

namespace engine {

class WallClock {
public:
    static DateTime UtcNow();
    static DateTime Now();  // local: UTC plus the local offset at that instant

    // Freezes the clock at the given instant (a Local value is converted to UTC first).
    static void Set(DateTime utc);
    // Moves the clock; on the system clock this adds a lasting skew.
    static void Advance(TimeSpan span);
    // Back to the system clock without skew.
    static void UseSystem();

    // Offset of local time from UTC now.
    static TimeSpan LocalOffset();
    static void SetLocalOffset(TimeSpan offset);  // fixed offset, no daylight saving
    static void UseSystemLocalOffset();

    // Offset in force at a UTC instant, and for a local wall time (an ambiguous or skipped
    // local time takes the standard offset).
    static TimeSpan LocalOffsetAtUtc(int64_t utcTicks);
    static TimeSpan LocalOffsetForLocal(int64_t localTicks);
};

}  // namespace engine
