#include "game/meta/DailyRewardController.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "game/services/SingleInstance.h"

namespace game {

DailyRewardController* DailyRewardController::instance() { return SingleInstance<DailyRewardController>::Get(); }

int DailyRewardController::NextStreakDay(int today, int lastDayOfYear, int lastRewardDay) {
    // The year is not stored: 1 January after day 365 or 366 continues the streak.
    bool nextDay = today - lastDayOfYear == 1 || (today == 1 && (lastDayOfYear == 365 || lastDayOfYear == 366));
    return nextDay ? lastRewardDay + 1 : 1;
}

void DailyRewardController::ShowPopupIfNeeded() {
    dailyRewardFinished = true;
    int today = engine::DateTime::Now().DayOfYear();
    int last = engine::PlayerPrefs::GetInt(LastDayOfYearKey, 0);
    if (today == last) return;
    int day = NextStreakDay(today, last, engine::PlayerPrefs::GetInt(LastRewardDayKey, 0));
    if (!dailyRewardScreen) return;  // nothing to show: the day stays to be taken
    currentDay = day;
    ShowDailyRewardScreen(day);
    // The day counts as taken once its screen is shown.
    engine::PlayerPrefs::SetInt(LastDayOfYearKey, today);
    engine::PlayerPrefs::SetInt(LastRewardDayKey, day);
}

void DailyRewardController::ShowDailyRewardScreen(int day) {
    dailyRewardFinished = false;
    currentDay = day;
    if (engine::GameObject* screen = dailyRewardScreen.tryGet()) screen->SetActive(true);
}

void DailyRewardController::ButtonClose() {
    if (engine::GameObject* screen = dailyRewardScreen.tryGet()) screen->SetActive(false);
    dailyRewardFinished = true;
}

void DailyRewardController::Awake() { SingleInstance<DailyRewardController>::Claim(this); }

void DailyRewardController::Describe(engine::TypeBuilder<DailyRewardController>& t) {
    t.Field("dailyRewardScreen", &DailyRewardController::dailyRewardScreen)
        .Method("ShowPopupIfNeeded", &DailyRewardController::ShowPopupIfNeeded)
        .Method("ButtonClose", &DailyRewardController::ButtonClose);
}

ENGINE_REGISTER_COMPONENT(DailyRewardController);

void DailyRewardController::ResetForTests() { SingleInstance<DailyRewardController>::Clear(); }

}  // namespace game
