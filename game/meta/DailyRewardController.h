#pragma once
// The once-a-day coin reward the win screen offers: a streak of consecutive days kept in two
// preferences. This holds the streak rule and the finished flag the win screen waits on; the
// slot and claim screens come with the UI work.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class DailyRewardController : public engine::Behaviour {
public:
    static constexpr std::string_view LastDayOfYearKey = "DR_LastDOY";
    static constexpr std::string_view LastRewardDayKey = "DR_LastRewardDay";

    // The slot screen (scene). Without one no screen can show, so no day is taken.
    engine::Ref<engine::GameObject> dailyRewardScreen;
    // True when no daily screen is open or the open one is done; the win screen reads it.
    bool dailyRewardFinished = true;
    int currentDay = 0;

    static DailyRewardController* instance();

    // Shows today's screen when the day of the year differs from the last one shown: the
    // next day continues the streak, a gap starts again at day 1.
    void ShowPopupIfNeeded();
    void ShowDailyRewardScreen(int day);
    void ButtonClose();
    // The streak day that today's visit gives, from the last shown day of the year and day.
    static int NextStreakDay(int today, int lastDayOfYear, int lastRewardDay);

    void Awake() override;
    static void Describe(engine::TypeBuilder<DailyRewardController>& t);
    static void ResetForTests();
};

}  // namespace game
