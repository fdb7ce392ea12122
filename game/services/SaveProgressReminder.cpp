/*
 * Decides from remote configuration and three stored values whether the reminder is due, and
 * records each showing. ShouldShow only reads; the caller has to follow a showing with MarkShown,
 * or neither the level gap nor the daily cap takes effect.
 */
#include "game/services/SaveProgressReminder.h"

#include <algorithm>

#include "engine/io/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "game/services/CoreAccess.h"
#include "game/services/FirebaseController.h"
#include "game/services/SocialLoginService.h"

namespace game {
namespace {

int Today() { return engine::DateTime::Now().DayOfYear(); }

bool HasLinkedAccount() { return !SocialLoginService::LinkedProvider().empty(); }

}  // namespace

bool SaveProgressReminder::ShouldShow() {
    SocialLoginConfig config = FirebaseController::GetSocialLoginConfig();
    if (!config.enabled || !config.promoEnabled || HasLinkedAccount()) return false;
    int level = CoreAccess::currentLevel();
    if (level < std::max(config.promoFirstLevel, 1)) return false;
    int last = engine::PlayerPrefs::GetInt(LastLevelKey, -1);
    // No gap applies before the first reminder (-1). With a gap of 50 and a last reminder at level
    // 10, the next is due at level 60.
    if (last >= 0 && static_cast<long long>(level) - last < std::max(config.promoRepeatLevels, 1)) return false;
    return TodayCount() < std::max(config.promoDailyCap, 0);
}

void SaveProgressReminder::MarkShown() {
    // Read before the day is overwritten, or an earlier day's count would be taken for today's.
    int count = TodayCount();
    engine::PlayerPrefs::SetInt(LastLevelKey, CoreAccess::currentLevel());
    engine::PlayerPrefs::SetInt(DayKey, Today());
    engine::PlayerPrefs::SetInt(CountKey, count + 1);
    engine::PlayerPrefs::Save();
}

int SaveProgressReminder::TodayCount() {
    return engine::PlayerPrefs::GetInt(DayKey, -1) == Today() ? engine::PlayerPrefs::GetInt(CountKey, 0) : 0;
}

}  // namespace game
