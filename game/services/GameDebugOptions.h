#pragma once
// A second container of developer options whose actions only log the request: a level to
// select, coins and boosters to add.
#include <string>
#include <vector>

#include "game/services/DebugOptions.h"

namespace game {

class GameDebugOptions {
public:
    static constexpr const char* GameCategory = "Game / Debug";

    static GameDebugOptions& Instance();

    int SelectedLevel() const { return selectedLevel_; }
    void SetSelectedLevel(int level);  // below 1: 1
    int CoinAmount() const { return coinAmount_; }
    void SetCoinAmount(int amount);  // negative: 0
    int BoosterAmount() const { return boosterAmount_; }
    void SetBoosterAmount(int amount);  // negative: 0

    void NextLevel();
    void PreviousLevel();
    void SelectLevel();
    void AddCoin();
    void AddBoosters();

    // In declaration order; empty without the development option.
    std::vector<DebugOption> Options();

    void ResetForTests() { *this = GameDebugOptions(); }

private:
    int selectedLevel_ = 1;
    int coinAmount_ = 1000;
    int boosterAmount_ = 1;
};

}  // namespace game
