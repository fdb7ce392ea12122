#pragma once
// Opening a numbered level's scene as the router would, and reaching the level canvas's skip
// and the end screens, for level tests played through the scripted input driver.
#include <string>

#include "engine/core/SceneManager.h"
#include "game/core/DataManager.h"
#include "game/core/SceneTransitionManager.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

namespace test {

class LevelPlayTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The real end screens when the game has them; empty stand-ins until then.
        for (const char* screen : {"NextLevelWin", "NextLevelLose"})
            if (!engine::SceneManager::Exists(screen)) RegisterEmptyScenes({screen});
    }
    template <class L>
    L* Open(const std::string& scene) {
        game::SceneTransitionManager::setCurrentLevelName(scene);
        game::DataManager::setCurrentLevel(game::DataManager::GetLevelOrderIndexOf(scene));
        EXPECT_TRUE(Load(scene));
        return Get<L>("Canvas/Level");
    }
    engine::GameObject* Obj(const std::string& path) { return Find("Canvas/" + path); }
    // The help button, then the offer's skip button once it has slid in (coins given first).
    void Skip() {
        game::DataManager::playerData().SetCoins(50);
        Tap(Find("CanvasUI/BottomButtons/HelpButton"));
        Seconds(0.6);
        Tap(Find("CanvasUI/SkipLevelPanel/Card/SkipButton"));
    }
    bool ScreenWithin(const char* scene, double seconds) {
        return Until([&] { return ActiveScene() == scene; }, seconds);
    }
    // The skip won the level by its own playback, not by giving up on it.
    bool SkipForcedTheWin() {
        for (auto& e : logs().Entries())
            if (e.message.find("did not end the level") != std::string::npos) return true;
        return false;
    }
};

}  // namespace test
