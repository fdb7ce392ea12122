#pragma once
// The achievements on the phone's games service: sign-in and the mapping of each achievement
// to the id the games service's console gave it.
#include <map>
#include <optional>
#include <string>

#include "game/services/IAchievementService.h"

namespace game {

class AndroidAchievementService : public IAchievementService {
public:
    // One games-service id per achievement: settings of the build.
    static const std::map<AchievementType, std::string>& GpgsIdsMap();
    static std::optional<std::string> GetId(AchievementType type);

    bool IsAuthenticated() const override;
    void Init() override;
    void SignIn() override;
    void Unlock(AchievementType type) override;
    void Increment(AchievementType type, int steps) override;
    void ShowAchievementsUI() override;
};

}  // namespace game
