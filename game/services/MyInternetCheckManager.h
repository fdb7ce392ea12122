#pragma once
// The offline gate. With no gate in this build it never blocks the game; the gate comes with
// the offline-gate work.
namespace game {

class MyInternetCheckManager {
public:
    // True while the gate's popup blocks the game.
    static bool IsBlocking() { return false; }
};

}  // namespace game
