/*
 * Converts between reward mini-game values and scene names through one table indexed by the enum
 * value.
 */
#include "game/meta/MiniGamesRewards.h"

#include <stdexcept>
#include <string>

namespace game {
namespace {

// Must stay in enum order, since both conversions use the position as the value: entry 3 is
// MGG_LuckyBall.
constexpr std::array<std::string_view, MiniGamesRewards::Count> Names{
    "MGG_WheelScreen", "MGG_SlotMachine", "MGG_TrickyClown", "MGG_LuckyBall",
    "MGG_WizardHats",  "MGG_ShakeTheTree", "MGG_KickTheChest"};

}  // namespace

std::string MiniGamesRewards::SceneName(MiniGames game) {
    // A negative value turns into a huge size_t, so the single upper check rejects it too.
    auto i = static_cast<size_t>(game);
    if (i >= Names.size()) throw std::out_of_range("no reward mini-game numbered " + std::to_string(static_cast<int>(game)));
    return std::string(Names[i]);
}

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<MiniGamesRewards::MiniGames> MiniGamesRewards::FromSceneName(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<MiniGames>(i);
    return std::nullopt;
}

const std::array<MiniGamesRewards::MiniGames, MiniGamesRewards::Count>& MiniGamesRewards::All() {
    // Static storage keeps the returned reference valid after the call.
    static constexpr std::array<MiniGames, Count> all{MiniGames::MGG_WheelScreen, MiniGames::MGG_SlotMachine,
                                                      MiniGames::MGG_TrickyClown, MiniGames::MGG_LuckyBall,
                                                      MiniGames::MGG_WizardHats,  MiniGames::MGG_ShakeTheTree,
                                                      MiniGames::MGG_KickTheChest};
    return all;
}

}  // namespace game
