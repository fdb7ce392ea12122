#pragma once
// Opening a small wizard-series puzzle as the router would (it is a wizard-series level, so a
// loss restarts it), and watching a loss restart it without the lose screen.
#include <string>

#include "game/flow/SceneTransitionManager.h"
#include "support/LevelPlay.h"

namespace test {

class WizardPlayTest : public LevelPlayTest {
protected:
    void TearDown() override {
        game::SceneTransitionManager::isBorrickLevel = false;
        LevelPlayTest::TearDown();
    }
    template <class L>
    L* OpenPuzzle(const std::string& scene) {
        game::SceneTransitionManager::isBorrickLevel = true;
        return Open<L>(scene);
    }
    // Within `seconds` the scene is loaded afresh, and the lose screen never opened.
    bool RestartsWithoutTheLoseScreen(const std::string& scene, double seconds) {
        bool reloaded = false;
        auto& loaded = engine::SceneManager::sceneLoaded();
        auto id = loaded.AddListener([&](engine::Scene s, engine::LoadSceneMode) { reloaded = reloaded || s.name() == scene; });
        Until([&] { return reloaded || ActiveScene() == "NextLevelLose"; }, seconds);
        loaded.RemoveListener(id);
        Frames(2);
        return reloaded && ActiveScene() == scene;
    }
};

}  // namespace test
