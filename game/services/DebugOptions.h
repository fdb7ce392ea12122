#pragma once
// Switches of the game's debug options that other parts read.
namespace game {

struct DebugOptions {
    // Every mini-game play starts without a rewarded ad.
    static inline bool passRewaardedForMiniGames = false;
};

}  // namespace game
