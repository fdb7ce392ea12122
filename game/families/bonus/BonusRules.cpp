/*
 * Holds the steps bonus levels share: naming their outcome flags, skipping a level and showing a
 * wrong move. The skip changes the player data, saves it and only then hands over to the router,
 * while the wrong move places a temporary mark and delays the puzzle's reset.
 */
#include "game/families/bonus/BonusRules.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/util/ExtensionMethods.h"

namespace game::bonus {

using STM = SceneTransitionManager;

std::string SkippedFlag(const std::string& scene) { return "bonus_" + scene + "_skipped"; }
std::string PlayedFlag(const std::string& scene) { return "bonus_" + scene + "_played"; }

void SkipAndMoveOn() {
    PlayerData& player = DataManager::playerData();
    player.flags.Add(SkippedFlag(STM::currentLevelName()));
    // Skipping at level 7 sets both the reached and the last played level to 8. The save comes
    // before the router call, so the progress is stored before the next level opens.
    int next = DataManager::currentLevel() + 1;
    player.SetLastReachedLevel(next);
    player.lastPlayedLevel = next;
    DataManager::SavePlayerData();
    STM::OpenNextLevel();
}

engine::Task<bool> SkipAsHelp() {
    SkipAndMoveOn();
    return engine::FromResult(true);
}

void WrongMove(engine::Behaviour& level, float seconds, std::function<void()> reset) {
    engine::GameObject* mark = nullptr;
    if (DataManager* data = DataManager::instance()) mark = data->bonusWrongIconTemplate.tryGet();
    // A level scene opened without the start-up scene still shows the mark.
    if (!mark && engine::Prefabs::Exists("BonusWrongIcon")) mark = engine::Prefabs::Template("BonusWrongIcon");
    engine::Ref<engine::GameObject> copy;
    if (mark) {
        copy = engine::Ref<engine::GameObject>(engine::Instantiate(mark, level.transform()));
        copy->SetActive(true);
    } else {
        engine::Log::ErrorF("{}: no wrong-move mark to place", level.name());
    }
    // The copy stays empty when no mark was found. The reset still runs after the same delay, so a
    // missing icon never leaves the puzzle in its wrong state.
    ExtensionMethods::WaitAndDo(engine::Ref<engine::Behaviour>(&level), seconds, [copy, reset = std::move(reset)] {
        if (copy) engine::Destroy(copy);
        reset();
    });
}

}  // namespace game::bonus
