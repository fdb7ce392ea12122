#pragma once
// The reward mini-games offered between levels; their names are their scene names.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class MiniGamesRewards {
public:
    enum class MiniGames {
        MGG_WheelScreen = 0,
        MGG_SlotMachine = 1,
        MGG_TrickyClown = 2,
        MGG_LuckyBall = 3,
        MGG_WizardHats = 4,
        MGG_ShakeTheTree = 5,
        MGG_KickTheChest = 6,
    };
    static constexpr int Count = 7;

    // Throws std::out_of_range for a value outside the seven.
    static std::string SceneName(MiniGames game);
    static std::optional<MiniGames> FromSceneName(std::string_view name);
    static const std::array<MiniGames, Count>& All();
};

}  // namespace game
