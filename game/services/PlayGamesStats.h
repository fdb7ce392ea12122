#pragma once
// Named player game events for the games service. Events raised while a sign-in is running
// wait in a short queue and go out once it succeeds; without a signed-in player (and no
// sign-in running) they are dropped. Nothing here ever throws.
#include <functional>
#include <vector>

#include "platform/GamesService.h"

namespace game {

class PlayGamesStats {
public:
    static constexpr size_t MaxWaiting = 20;

    static void LevelStarted(int level);
    // Nothing when `duration` is 0 or less.
    static void LevelCompleted(int level, double duration, int hints);
    static void ChallengeCompleted(int challengeNo);
    static void HintUsed();
    static void ProgressUpdate();

    static void SignInStarted();
    static void SignedIn();
    static void SignInFailed();

    static size_t WaitingCount();
    static void ResetForTests();

private:
    using Batch = std::vector<platform::GamesService::GameEvent>;
    // The builder runs only when the batch is sent or queued.
    static void Send(const std::function<Batch()>& build);
};

}  // namespace game
