#pragma once
// Opening a numbered level's scene as the router would, reaching its objects by name, buying
// the skip through the level canvas and waiting for the end screens, for level tests played
// through the scripted input driver.
#include <string>

#include "engine/core/SceneManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/level/IHelpableLevel.h"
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
    // Scenes not in the level order stand at position 0 (the intro's place, never a level of
    // its own) so that the win has a level to raise.
    template <class L>
    L* Open(const std::string& scene) {
        game::SceneTransitionManager::setCurrentLevelName(scene);
        int index = game::DataManager::GetLevelOrderIndexOf(scene);
        game::DataManager::setCurrentLevel(index >= 0 ? index : 0);
        EXPECT_TRUE(Load(scene));
        return Get<L>("Canvas/Level");
    }
    // The persistent audio manager, through which the levels' sounds play (and AudioLog counts
    // them); a level opened after it finds it.
    void StartAudio() {
        if (game::AudioManager::instance()) return;
        EXPECT_TRUE(LoadText("Boot", R"({ "scene": "Boot", "objects": [
            { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
    }
    engine::GameObject* Obj(const std::string& path) { return Find("Canvas/" + path); }
    static bool Shown(const std::string& path) { return engine::GameObject::Find("Canvas/" + path) != nullptr; }
    // The help button, then the offer's skip button once it has slid in (coins given first).
    void Skip() {
        game::DataManager::playerData().SetCoins(50);
        Tap(Find("CanvasUI/BottomButtons/HelpButton"));
        Seconds(0.6);
        Tap(Find("CanvasUI/SkipLevelPanel/Card/SkipButton"));
    }
    // A drag that waits over the target before letting go, for far targets that a dragged item,
    // easing after the finger, reaches only some frames after it.
    static void DropOn(engine::GameObject* item, const engine::GameObject* target) {
        auto pointer = test::Press(item);
        test::MoveTo(pointer, target);
        engine::Engine::Get().RunFrames(12);
        test::Release(pointer);
        engine::Engine::Get().RunFrames(2);
    }
    // Calls the level's help and waits up to `seconds` for its answer; false also when none comes
    // in time.
    bool HelpAnswers(game::IHelpableLevel& level, double seconds = 8) {
        engine::Task<bool> task = level.GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    bool ScreenWithin(const char* scene, double seconds) {
        return Until([&] { return ActiveScene() == scene; }, seconds);
    }
    bool WinScreenWithin(double seconds) { return ScreenWithin("NextLevelWin", seconds); }
    bool LoseScreenWithin(double seconds) { return ScreenWithin("NextLevelLose", seconds); }
    // True when the skip finished the level itself instead of the level's own help.
    bool SkipForcedTheWin() {
        for (auto& e : logs().Entries())
            if (e.message.find("did not end the level") != std::string::npos) return true;
        return false;
    }
};

// A test of one level class L in its own scene: Start opens the scene fresh, with the audio
// manager, and lets its first two frames run.
template <class L>
class OneLevelTest : public LevelPlayTest {
protected:
    explicit OneLevelTest(std::string scene) : scene_(std::move(scene)) {}
    L* Start() {
        StartAudio();
        level_ = Open<L>(scene_);
        Frames(2);
        return level_;
    }
    L* level_ = nullptr;

private:
    std::string scene_;
};

}  // namespace test
