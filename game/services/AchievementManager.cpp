/*
 * Holds the one achievement service and passes calls on to it. While there is none, because Init
 * has not run, achievements are switched off or Init failed, unlocks, steps and sign-in do nothing
 * and IsAuthenticated answers false.
 */
#include "game/services/AchievementManager.h"

#include "engine/core/Log.h"
#include "game/services/AndroidAchievementService.h"
#include "game/services/FirebaseController.h"

namespace game {
namespace {

// The holder is made at the first call, so its use does not depend on the order in which statics
// elsewhere are set up.
std::unique_ptr<IAchievementService>& Service() {
    static std::unique_ptr<IAchievementService> service;
    return service;
}

}  // namespace

void AchievementManager::Init() {
    try {
        if (FirebaseController::GetAchievementsEnabled()) {
            Service() = std::make_unique<AndroidAchievementService>();
            Service()->Init();
        } else {
            Service().reset();
        }
    } catch (const std::exception& e) {
        // The service is stored before its own Init runs, so without this reset a throw there
        // would leave a half prepared one in use.
        Service().reset();
        engine::Log::Warning(std::string("AchievementManager.Init failed; achievements disabled. ") + e.what());
    }
}

bool AchievementManager::IsAuthenticated() { return Service() && Service()->IsAuthenticated(); }

void AchievementManager::SignIn() {
    if (Service()) Service()->SignIn();
}

void AchievementManager::Unlock(AchievementType type) {
    if (Service()) Service()->Unlock(type);
}

void AchievementManager::Increment(AchievementType type, int steps) {
    if (Service()) Service()->Increment(type, steps);
}

void AchievementManager::ShowAchievementsUI() {
    if (Service()) Service()->ShowAchievementsUI();
}

void AchievementManager::UseForTests(std::unique_ptr<IAchievementService> service) { Service() = std::move(service); }
void AchievementManager::ResetForTests() { Service().reset(); }

}  // namespace game
