#pragma once
// The autoplay's hand on a reward mini-game: buys one play with the play button (the ad
// stand-in earns it), waits for the prize to be paid, and leaves with skip or continue.
#include <string>

namespace app {

class SceneLookup;

class MiniGamePlayer {
public:
    explicit MiniGamePlayer(SceneLookup& lookup) : lookup_(lookup) {}
    // One step on the active scene; false when it is no mini-game.
    bool Drive(double now);
    // The prize of the last play, as "MGG_WheelScreen Coin50"; empty before any.
    const std::string& lastPrize() const { return lastPrize_; }

private:
    void Reset(const std::string& scene, double now);
    SceneLookup& lookup_;
    std::string scene_;
    double since_ = 0;
    bool played_ = false, paid_ = false;
    std::string lastPrize_;
};

}  // namespace app
