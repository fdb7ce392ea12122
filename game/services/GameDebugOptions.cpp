/*
 * Keeps the developer options' values in one shared instance, with the setters holding them in
 * range and the actions writing them to the log.
 */
#include "game/services/GameDebugOptions.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

GameDebugOptions& GameDebugOptions::Instance() {
    static GameDebugOptions instance;
    return instance;
}

// The setters clamp instead of refusing: level 0 becomes 1, and -5 coins become 0. As the starting
// values are in range too, the actions below log no value under these limits.
void GameDebugOptions::SetSelectedLevel(int level) { selectedLevel_ = std::max(level, 1); }
void GameDebugOptions::SetCoinAmount(int amount) { coinAmount_ = std::max(amount, 0); }
void GameDebugOptions::SetBoosterAmount(int amount) { boosterAmount_ = std::max(amount, 0); }

void GameDebugOptions::NextLevel() { engine::Log::Info("[GameDebugOptions] Next level requested"); }
void GameDebugOptions::PreviousLevel() { engine::Log::Info("[GameDebugOptions] Previous level requested"); }
void GameDebugOptions::SelectLevel() { engine::Log::InfoF("[GameDebugOptions] Select level {} requested", selectedLevel_); }
void GameDebugOptions::AddCoin() { engine::Log::InfoF("[GameDebugOptions] Add {} coins requested", coinAmount_); }
void GameDebugOptions::AddBoosters() { engine::Log::InfoF("[GameDebugOptions] Add {} boosters requested", boosterAmount_); }

}  // namespace game
