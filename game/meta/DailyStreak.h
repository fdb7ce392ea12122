#pragma once
// The daily reward's streak as stored: the calendar date on which the daily screen was last
// shown (a full local date, so that a visit a year later is no "next day") and the streak day
// shown then. Saves from before the full date hold only the day of the year; it is read as
// the last such day on or before today.
#include <optional>
#include <string_view>

#include "engine/time/DateTime.h"

namespace game {

class DailyStreak {
public:
    static constexpr std::string_view LastDateKey = "DR_LastDate";
    // Still written beside the date for the readers of the old form.
    static constexpr std::string_view LastDayOfYearKey = "DR_LastDOY";
    static constexpr std::string_view LastRewardDayKey = "DR_LastRewardDay";

    // The local date the screen was last shown on, or none.
    static std::optional<engine::DateTime> LastShownDate(engine::DateTime today);
    // The streak day that a visit on `today` (a local date) gives, or 0 when today's screen
    // was already shown: the next calendar day continues the streak, any other day starts
    // it again at 1.
    static int DayFor(engine::DateTime today);
    // Records `day` as shown on `today`.
    static void Take(engine::DateTime today, int day);
};

}  // namespace game
