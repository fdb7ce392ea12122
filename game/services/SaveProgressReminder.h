#pragma once
// The win screen's occasional reminder to link an account so that progress is kept.
#include <string_view>

namespace game {

class SaveProgressReminder {
public:
    static constexpr std::string_view LastLevelKey = "save_reminder_last_level";
    static constexpr std::string_view DayKey = "save_reminder_day";
    static constexpr std::string_view CountKey = "save_reminder_count";

    // True when remote configuration switches sign-in and its reminder on, no account is
    // linked, the current level has reached the first reminder level, enough levels have
    // passed since the last reminder and today's count is under the daily cap.
    static bool ShouldShow();
    // Records the level, the day and today's count of the reminder.
    static void MarkShown();
    // Today's reminders so far.
    static int TodayCount();
};

}  // namespace game
