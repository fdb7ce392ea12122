#pragma once
// A level order with bonus levels between plain ones, opened the way the map opens a level,
// so that a bonus level is played from its entry screen and left to what follows it.
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/families/bonus/BonusRules.h"
#include "game/meta/LevelStart.h"
#include "support/AdStandIns.h"
#include "support/LevelPlay.h"

namespace test {

class BonusPlayTest : public LevelPlayTest {
protected:
    static constexpr const char* kOrder = R"(["Level901", "Bonus1", "Level902", "Bonus2", "Level903", "Bonus3", "Level904", "Bonus4", "Level905",
                                           "Bonus5", "Level906", "Bonus6", "Level907", "Bonus7", "Level908", "Bonus8", "Level909",
                                           "Bonus9", "Level910", "Bonus10", "Level911"])";

    void SetUp() override {
        LevelPlayTest::SetUp();
        engine::Resources::Override("level_order", kOrder);
        // No logic turn after a plain level of this order.
        engine::Resources::Override("logic_places", "{}");
        RegisterEmptyScenes({"Level901", "Level902", "Level903", "Level904", "Level905", "Level906", "Level907", "Level908",
                             "Level909", "Level910", "Level911"});
        // The rating screen, once asked, would stand between a bonus level and what follows.
        engine::PlayerPrefs::SetInt("rate_shown", 1);
        test::AdStandIns::Start(false, true);
        Frames(1);
    }

    // The entry screen of the bonus level at `index`, as the map's node opens it.
    void OpenEntry(int index) {
        game::LevelStart::OpenLevelAt(index);
        Frames(2);
    }
    // The bonus level at `index`, through its entry screen and one rewarded ad.
    template <class L>
    L* PlayFromEntry(int index) {
        OpenEntry(index);
        const std::string scene = game::DataManager::PeekLevelNameByIndex(index);
        Tap(engine::GameObject::Find("Canvas/PlayButton"));
        EXPECT_TRUE(ScreenWithin(scene.c_str(), 5)) << ActiveScene();
        Frames(1);
        return Get<L>("Canvas/Level");
    }
    // The level's help button: a bonus level skips itself at no cost.
    void Help() { Tap(Find("CanvasUI/BottomButtons/HelpButton")); }

    static bool HasFlag(const std::string& flag) { return game::DataManager::playerData().flags.Contains(flag); }
    static bool WrongMarkShown() { return engine::GameObject::Find("Canvas/Level/BonusWrongIcon(Clone)") != nullptr; }
};

}  // namespace test
