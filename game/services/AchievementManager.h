#pragma once
// The achievements facade: one games-service achievement service, set up once at start-up
// when remote configuration switches achievements on. Without a service every call does
// nothing.
#include <memory>

#include "game/services/IAchievementService.h"

namespace game {

class AchievementManager {
public:
    static void Init();
    static bool IsAuthenticated();
    static void SignIn();
    static void Unlock(AchievementType type);
    static void Increment(AchievementType type, int steps);
    static void ShowAchievementsUI();

    // A service of the test's own in place of the games service's.
    static void UseForTests(std::unique_ptr<IAchievementService> service);
    static void ResetForTests();
};

}  // namespace game
