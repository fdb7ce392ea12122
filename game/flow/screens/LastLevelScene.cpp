/*
 * Recognises level scenes by ruling out the known screens, and uses that test to choose between
 * the router's two names.
 */
#include "game/flow/screens/LastLevelScene.h"

#include <array>

#include "game/flow/SceneTransitionManager.h"

namespace game {

bool LastLevelScene::IsLevelScene(std::string_view sceneName) {
    // Any name missing from this list counts as a level, so a new screen scene has to be added
    // here, with the array size raised to match.
    static constexpr std::array<std::string_view, 16> screens{
        "StartingScene", "Intro", "Home", "Rate", "Settings", "Shop", "Pets", "AllLevels", "BonusMain",
        "LogicMain", "ActionMain", "OtherGames", "NextLevelWin", "NextLevelLose", "WatchingAdScene", "Splash"};
    if (sceneName.empty() || sceneName.starts_with("MGG_")) return false;
    if (sceneName == SceneTransitionManager::watchingAdSceneName) return false;
    for (auto s : screens)
        if (sceneName == s) return false;
    return true;
}

std::string LastLevelScene::Name() {
    const std::string& last = SceneTransitionManager::lastSceneName;
    if (IsLevelScene(last)) return last;
    return SceneTransitionManager::currentLevelName();
}

}  // namespace game
