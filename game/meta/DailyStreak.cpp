/*
 * Keeps the daily reward's streak in PlayerPrefs. DayFor compares the stored date with today and
 * returns the day to offer; Take then writes the date, the day of the year and the streak day
 * together. Take has to come after DayFor, because once today is stored DayFor returns 0.
 * LastShownDate prefers the full date and falls back on the day of the year when the date is
 * absent or unreadable.
 */
#include "game/meta/DailyStreak.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"

namespace game {
namespace {

// The old form: a day of the year without its year, taken as the latest date with that day
// on or before today.
std::optional<engine::DateTime> FromDayOfYear(int dayOfYear, engine::DateTime today) {
    if (dayOfYear < 1 || dayOfYear > 366) return std::nullopt;
    // If today is day 10 of 2024, a stored 5 means 2024, while a stored 360 has not come yet this
    // year and so means 2023.
    int year = dayOfYear <= today.DayOfYear() ? today.Year() : today.Year() - 1;
    if (year < 1) return std::nullopt;
    int days = engine::DateTime::IsLeapYear(year) ? 366 : 365;
    engine::DateTime first = engine::DateTime::FromParts(year, 1, 1, 0, 0, 0, today.kind);
    // Day 366 is clamped to 365 in a common year and lands on 31 December. The first of January is
    // day 1 already, hence the minus 1.
    return first.AddDays(std::min(dayOfYear, days) - 1);
}

}  // namespace

std::optional<engine::DateTime> DailyStreak::LastShownDate(engine::DateTime today) {
    if (engine::PlayerPrefs::HasKey(LastDateKey)) {
        std::string text = engine::PlayerPrefs::GetString(LastDateKey);
        if (std::optional<engine::DateTime> date = engine::DateTime::TryParseBinary(text)) return date->Date();
        engine::Log::WarningF("Daily reward: the stored date \"{}\" under \"{}\" is no date; the day of the year is read instead",
                              text, LastDateKey);
    }
    if (!engine::PlayerPrefs::HasKey(LastDayOfYearKey)) return std::nullopt;
    return FromDayOfYear(engine::PlayerPrefs::GetInt(LastDayOfYearKey, 0), today.Date());
}

int DailyStreak::DayFor(engine::DateTime today) {
    today = today.Date();
    std::optional<engine::DateTime> last = LastShownDate(today);
    if (!last) return 1;
    int gap = (today - *last).Days();
    if (gap == 0) return 0;
    // After day 4, a gap of one gives day 5. A longer gap, or a negative one when the clock was
    // set back, starts again at 1.
    return gap == 1 ? engine::PlayerPrefs::GetInt(LastRewardDayKey, 0) + 1 : 1;
}

void DailyStreak::Take(engine::DateTime today, int day) {
    // A calendar date, kept free of any time zone.
    today = engine::DateTime{today.Date().ticks, engine::DateTimeKind::Unspecified};
    engine::PlayerPrefs::SetString(LastDateKey, today.ToBinaryString());
    engine::PlayerPrefs::SetInt(LastDayOfYearKey, today.DayOfYear());
    engine::PlayerPrefs::SetInt(LastRewardDayKey, day);
    engine::PlayerPrefs::Save();
}

}  // namespace game
