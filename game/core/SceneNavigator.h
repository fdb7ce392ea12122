#pragma once
// The scene router's moves as the floors beneath it ask for them: open a scene, the next level,
// the end screen, the ad scene and back. The router stands above them and installs itself
// where it is linked in.
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"

namespace game {

// The scene the ad scene goes on to once its interstitial is over.
enum class SceneAfterAd { None = 0, Home = 1, Win = 2, Lose = 3, NextLevel = 4 };

class SceneNavigator {
public:
    virtual ~SceneNavigator() = default;

    virtual void OpenScene(const std::string& name) = 0;
    virtual void OpenNextLevel() = 0;
    // Loads the win or lose screen and reports the level's end.
    virtual engine::AsyncOperation OpenEndLevelSceneAsync(bool win) = 0;
    // The level-start analytics and attribution events of that level-order index.
    virtual void SendLevelLogs(int levelIndex) = 0;
    virtual void LoadAdScene(SceneAfterAd after) = 0;
    virtual void UnLoadAdScene() = 0;

    static void Install(std::unique_ptr<SceneNavigator> navigator);
    // The installed router; throws std::logic_error when none is linked in.
    static SceneNavigator& Get();
};

}  // namespace game
