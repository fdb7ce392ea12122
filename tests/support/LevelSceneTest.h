#pragma once
// Shared fixture for numbered-level tests: opens a level scene as the router would, reaches
// its objects by name, buys the skip through the level canvas and waits for the end screens.
#include <string>

#include "engine/core/SceneManager.h"
#include "game/core/DataManager.h"
#include "game/core/SceneTransitionManager.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

namespace test {

class LevelSceneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const char* screen : {"NextLevelWin", "NextLevelLose"})
            if (!engine::SceneManager::Exists(screen)) RegisterEmptyScenes({screen});
    }
    // Scenes not yet in the level order stand at a fixed index so the win has a level to raise.
    template <class L>
    L* Open(const std::string& scene) {
        game::SceneTransitionManager::setCurrentLevelName(scene);
        int index = game::DataManager::GetLevelOrderIndexOf(scene);
        game::DataManager::setCurrentLevel(index >= 0 ? index : 0);
        EXPECT_TRUE(Load(scene));
        return Get<L>("Canvas/Level");
    }
    engine::GameObject* Obj(const std::string& path) { return Find("Canvas/" + path); }
    static bool Shown(const std::string& path) { return engine::GameObject::Find("Canvas/" + path) != nullptr; }
    // The help button, then the offer's skip button once it has slid in.
    void Skip() {
        Tap(Find("CanvasUI/BottomButtons/HelpButton"));
        Seconds(0.6);
        Tap(Find("CanvasUI/SkipLevelPanel/Card/SkipButton"));
    }
    bool ScreenWithin(const char* scene, double seconds) {
        return Until([&] { return ActiveScene() == scene; }, seconds);
    }
    bool WinScreenWithin(double seconds) { return ScreenWithin("NextLevelWin", seconds); }
    // True when the skip finished the level itself instead of the level's own help.
    bool SkipForcedTheWin() {
        for (auto& e : logs().Entries())
            if (e.message.find("did not end the level") != std::string::npos) return true;
        return false;
    }
};

}  // namespace test
