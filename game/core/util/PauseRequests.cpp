/*
 * Stops game time while a shared set of tokens is non-empty, and restores the saved scale when
 * Resume erases the last one.
 */
#include "game/core/util/PauseRequests.h"

#include "engine/time/Time.h"

namespace game {

PauseRequests::State& PauseRequests::S() {
    static State s;
    return s;
}

PauseRequests::Token PauseRequests::Pause() {
    State& s = S();
    if (s.held.empty()) s.saved = engine::Time::timeScale();
    Token token = s.next++;
    s.held.insert(token);
    engine::Time::setTimeScale(0);
    return token;
}

void PauseRequests::Resume(Token& token) {
    State& s = S();
    Token given = token;
    token = None;
    if (given == None || s.held.erase(given) == 0) return;
    if (s.held.empty()) engine::Time::setTimeScale(s.saved);
}

bool PauseRequests::IsPaused() { return !S().held.empty(); }

float PauseRequests::SavedTimeScale() { return IsPaused() ? S().saved : 1.0f; }

// Leaves `next` as it is: restarting at 1 would let an old token release a newer pause.
void PauseRequests::Forget() {
    State& s = S();
    s.held.clear();
    s.saved = 1;
}

}  // namespace game
