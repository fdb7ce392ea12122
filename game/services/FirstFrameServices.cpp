// What the data manager's first frame starts on the game's side of the kit: the reminders once
// the notification permission is settled, the notch's bottom on every scene, the achievements.
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tasks/Task.h"
#include "game/core/DataManager.h"
#include "game/services/AchievementManager.h"
#include "game/services/AndroidVersion.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/NotchBottomScript.h"

namespace game {
namespace {

engine::Task<bool> InitAdsOnFirstFrame() {
    engine::Log::Info("====> INITALIZING ADS");
    engine::SceneManager::sceneLoaded().AddListener(
        [](engine::Scene scene, engine::LoadSceneMode mode) { NotchBottomScript::OnSceneLoadedStatic(scene, mode); });
    co_return true;
}

void StartServicesOnFirstFrame() {
    constexpr std::string_view permissionKey = DataManager::NOTIFICATION_PERMISSION_SAVE_KEY;
    if (AndroidVersion::SdkInt() <= 32) engine::PlayerPrefs::SetInt(permissionKey, 1);
    if (engine::PlayerPrefs::GetInt(permissionKey) == 1) {
        if (auto* m = LocalNotificationManager::instance()) m->InitializeNotifications();
        LocalNotificationManager::RegisterNotificationLanguageListener();
    }
    InitAdsOnFirstFrame();  // not awaited; a failure is logged as an unobserved task error
    AchievementManager::Init();
}

[[maybe_unused]] const bool firstFrameServicesInstalled = [] {
    DataManager::Hooks::firstFrame().push_back(StartServicesOnFirstFrame);
    return true;
}();

}  // namespace
}  // namespace game
