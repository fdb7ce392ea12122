#pragma once
// A mini-game scene opened between two levels of a short level order, with the rewarded-ad
// stand-in filled and the player's balances at hand.
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "game/core/DataManager.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "support/AdStandIns.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

namespace test {

class MiniGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Resources::Override("level_order", R"(["Level1", "Level2", "Level3"])");
        RegisterEmptyScenes({"Level1", "Level2", "Level3"});
        engine::PlayerPrefs::SetInt("rate_shown", 1);
        game::DataManager::setCurrentLevel(1);
        test::AdStandIns::SetShowSeconds(0.5);
        test::AdStandIns::Start(false, true);
        engine::Random::InitState(7);
        Frames(1);
    }
    bool Open(const std::string& scene) {
        bool loaded = Load(scene);
        Frames(2);
        return loaded;
    }
    static int Coins() { return game::DataManager::playerData().Coins(); }
    // The coins once every coin award of the scene has landed.
    int CoinsLanded() {
        Until([] {
            game::CommonCoinAnimator* awards = game::CommonCoinAnimator::instance();
            return !awards || !awards->isAwarding();
        }, 3);
        return Coins();
    }
    static int Gems() { return game::DataManager::playerData().Gems(); }
    void TapObject(const std::string& path) { Tap(Find(path)); }
    // The scene the next level opens into once the mini-game is left.
    bool LeftForNextLevel(double seconds = 3) {
        return Until([&] { return ActiveScene() == "Level3"; }, seconds);
    }
};

}  // namespace test
