#pragma once
// Opening an action level as the run does (the run flag set, the player's next action level
// numbered by the scene, a seeded random source), and what every action level's loss leaves:
// the wrong-move mark and the same scene again after the restart delay.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/families/action/ActionLevel.h"
#include "game/families/action/CarChaseScript.h"
#include "game/services/LevelAnalytics.h"
#include "support/LevelPlay.h"

namespace test {

class ActionPlayTest : public LevelPlayTest {
protected:
    template <class L>
    L* Play(const std::string& scene, uint64_t seed = 7) {
        // Sounds are played, and so counted, through the persistent audio component.
        if (!game::AudioManager::instance()) {
            EXPECT_TRUE(LoadText("Boot", R"({ "scene": "Boot", "objects": [
                { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        }
        engine::Random::InitState(seed);
        engine::AudioLog::Clear();
        game::DataManager::playingActionLevels = true;
        game::DataManager::playerData().activeActionLevel = NumberOf(scene);
        game::LevelAnalytics::ActionLevelStarted();
        EXPECT_TRUE(Load(scene));
        return Get<L>("Canvas/Level");
    }
    static int NumberOf(const std::string& scene) {
        for (const auto& [name, number] : game::DataManager::actionOrder())
            if (name == scene) return number;
        ADD_FAILURE() << scene << " is not in the action order";
        return 0;
    }
    static int ActiveActionLevel() { return game::DataManager::playerData().activeActionLevel; }
    // The loss of `level` (seen at `lostAt`, game time) played out: its mark under `markParent`,
    // the failure reported, the help button off, and after the restart delay (not before) a fresh copy of the same
    // scene with the same number.
    void ExpectRestartAfterLoss(game::ActionLevel* level, double lostAt, const std::string& markParent = "Canvas/Level") {
        ASSERT_TRUE(level->HasCrashed());
        EXPECT_NE(engine::GameObject::Find(markParent + "/BonusWrongIcon(Clone)"), nullptr);
        EXPECT_EQ(AnalyticsEvents("c_fail_level"), 1);
        // No skip can be bought now: its win would go with the scene at the restart.
        EXPECT_FALSE(Find("CanvasUI/BottomButtons/HelpButton")->GetComponent<engine::Button>()->interactable);
        std::string scene = ActiveScene();
        int number = ActiveActionLevel();
        engine::Ref<game::ActionLevel> lost(level);
        Seconds(lostAt + game::ActionLevel::RestartDelay - 0.1 - engine::Time::timeAsDouble());
        EXPECT_TRUE(lost) << "restarted early";
        Seconds(0.2);
        EXPECT_FALSE(lost) << "not restarted";
        EXPECT_EQ(ActiveScene(), scene);
        EXPECT_EQ(ActiveActionLevel(), number);
        auto* again = Get<game::ActionLevel>("Canvas/Level");
        EXPECT_FALSE(again->HasCrashed());
        EXPECT_FALSE(again->IsOver());
    }
    // Plays a car chase as a player would: once the car ahead in the lane is 150 or less above,
    // a swipe into a next lane. Cars spawn at least a second apart, so every other car is then
    // more than 100 away in y and the lane change is safe. Answers the swipes made.
    int DriveCarChase(game::CarChaseScript* level, const std::function<void()>& eachFrame = {}) {
        int swipes = 0;
        engine::GameObject* swiper = level->swiper->gameObject();
        EXPECT_TRUE(Until([&] {
            if (eachFrame) eachFrame();
            int lane = level->curCarPos();
            float playerY = level->carDovir->anchoredPosition().y;
            float gap = 1e9f;
            for (const auto& car : level->cars(lane))
                if (car) gap = std::min(gap, car->anchoredPosition().y - playerY);
            if (gap > game::CarChaseScript::CrashDistance && gap <= 150) {
                Swipe(swiper, {lane == 2 ? -200.0f : 200.0f, 0}, 3);
                ++swipes;
            }
            return level->IsOver();
        }, 60));
        return swipes;
    }
    // The win screen opened and raised the next action level, saved.
    void ExpectWinRaisesTheRun(int number) {
        ASSERT_TRUE(WinScreenWithin(6));
        Frames(2);
        EXPECT_EQ(ActiveActionLevel(), number + 1);
        game::DataManager::ResetPlayerData();
        EXPECT_EQ(ActiveActionLevel(), number + 1) << "not saved";
    }
};

}  // namespace test
