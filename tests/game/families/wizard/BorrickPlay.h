#pragma once
// Opening a story level of the wizard series with the start-up scene's audio manager, so that
// its sounds reach the audio log, and a seeded random source, so that the mouse's wander and
// other draws replay alike.
#include <string>

#include "engine/math/Random.h"
#include "game/families/wizard/WizardPlay.h"

namespace test {

class BorrickPlayTest : public WizardPlayTest {
protected:
    template <class L>
    L* OpenStory(const std::string& scene) {
        engine::Random::InitState(7);
        EXPECT_TRUE(LoadText("Audio", R"({ "scene": "Audio", "objects": [
            { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        L* level = OpenPuzzle<L>(scene);
        Frames(2);
        return level;
    }
    // By name, wherever it is: a dragged item sits under the drag parent.
    static engine::GameObject* Thing(const std::string& name) { return engine::GameObject::Find(name); }
};

}  // namespace test
