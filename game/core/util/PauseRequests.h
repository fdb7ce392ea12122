#pragma once
// The one owner of the game's pause. Popups that stop game time ask for a pause and hand it
// back; the first request remembers the time scale it found and the last one returned puts it
// back, so overlapping popups closed in any order neither unpause each other nor restore a
// scale twice. A new scene starts unpaused: the router forgets every request (a request from
// before it is then handed back without effect).
#include <set>

namespace game {

class PauseRequests {
public:
    using Token = int;  // 0: holds no pause
    static constexpr Token None = 0;

    // Stops game time; the returned token hands this request back.
    static Token Pause();
    // Hands the request back and clears the token; the last one restores the scale.
    static void Resume(Token& token);
    static bool IsPaused();
    // The scale the first request found (1 while nothing is paused).
    static float SavedTimeScale();
    // Forgets every request without touching the time scale (the router sets it).
    static void Forget();
    static void ResetForTests() { Forget(); }

private:
    struct State {
        std::set<Token> held;
        Token next = 1;
        float saved = 1;
    };
    static State& S();
};

}  // namespace game
