#pragma once
// The level order and level scenes the tests of the end screens, the back key and the stand-in
// screens walk through: the intro's place, then plain levels "Level1".."Level4" with a bonus level
// between them, each a canvas with a scripted level whose end the test calls.
#include <string>

#include "engine/io/Resources.h"
#include "game/flow/level/LevelEndTestSupport.h"
#include "support/GameTest.h"

namespace test {

class ScreensTest : public GameTest {
protected:
    static constexpr const char* kOrder = R"(["Intro", "Level1", "Level2", "Level3", "Bonus1", "Level4"])";

    void SetUp() override {
        GameTest::SetUp();
        engine::Resources::Override("level_order", kOrder);
        for (const char* name : {"Level1", "Level2", "Level3", "Bonus1", "Level4", "Alchemy1", "CarChase1"})
            engine::SceneManager::RegisterSceneText(name, LevelScene("ScriptedLevel"));
    }

    // The active scene after the frames that a scene change takes.
    std::string SettledScene() {
        Frames(2);
        return ActiveScene();
    }
};

}  // namespace test
