#pragma once
#include "game/services/AchievementType.h"

namespace game {

// The games service's achievements as the game uses them.
class IAchievementService {
public:
    virtual ~IAchievementService() = default;
    virtual bool IsAuthenticated() const = 0;
    // Prepares the games-service client and starts a sign-in.
    virtual void Init() = 0;
    virtual void SignIn() = 0;
    virtual void Unlock(AchievementType type) = 0;
    virtual void Increment(AchievementType type, int steps) = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace game
