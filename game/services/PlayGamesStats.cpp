/*
 * Builds named events from the player's progress and passes them through Send, which decides
 * between recording, queueing and dropping them. The sign-in callbacks steer that choice:
 * SignInStarted opens the queue, SignedIn empties it through Send, and SignInFailed discards it.
 * The queue and the sign-in flag live in one function-local state with no lock around it.
 */
#include "game/services/PlayGamesStats.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/services/AchievementManager.h"
#include "game/services/CoreAccess.h"

namespace game {
namespace {

using GameEvent = platform::GamesService::GameEvent;

struct PlayGamesStatsState {
    std::vector<GameEvent> waiting;
    bool signingIn = false;
};

PlayGamesStatsState& playGamesStatsState() {
    static PlayGamesStatsState s;
    return s;
}

GameEvent Event(const char* name, std::vector<std::pair<std::string, platform::GamesService::PropertyValue>> props) {
    return GameEvent{name, std::move(props)};
}

GameEvent BuildProgressUpdate() {
    int reached = CoreAccess::playerData().LastReachedLevel();
    int count = CoreAccess::GetLevelOrderCount();
    // Progress is capped at the last index of the level order: with 100 levels a reached level of
    // 120 is reported as 99. When the count is not positive there is nothing to cap against, so
    // the reached level is sent as it is.
    int progress = count > 0 ? std::min(reached, count - 1) : reached;
    return Event("progressUpdate", {{"currentProgress", int64_t{progress}}});
}

}  // namespace

void PlayGamesStats::Send(const std::function<Batch()>& build) {
    // The builder runs inside the try as well, so an exception while reading the player data is
    // logged just like one from the games service.
    try {
        if (AchievementManager::IsAuthenticated()) {
            platform::GamesService::RecordEvents(build());
            platform::GamesService::UploadEvents();
        } else if (playGamesStatsState().signingIn) {
            // A full queue keeps its oldest events and drops the new ones. The limit is checked
            // per event, so a batch can be split: with 19 waiting, LevelStarted queues its first
            // event and loses the progress update.
            for (auto& e : build())
                if (playGamesStatsState().waiting.size() < MaxWaiting)
                    playGamesStatsState().waiting.push_back(std::move(e));
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "PlayGamesStats");
    }
}

void PlayGamesStats::LevelStarted(int level) {
    Send([level] {
        // Balances are read when the batch is built, so a queued event carries the values from the
        // start of the level and not those at sign-in.
        const PlayerData& pd = CoreAccess::playerData();
        return Batch{Event("level_started", {{"level_no", int64_t{level}},
                                             {"coin_balance", int64_t{pd.Coins()}},
                                             {"gem_balance", int64_t{pd.Gems()}}}),
                     BuildProgressUpdate()};
    });
}

void PlayGamesStats::LevelCompleted(int level, double duration, int hints) {
    // Written as a negation so that a NaN duration is rejected along with zero and negative ones.
    if (!(duration > 0)) return;
    Send([=] {
        return Batch{Event("level_completed", {{"level_no", int64_t{level}}, {"duration", duration}, {"hints_in_level", int64_t{hints}}})};
    });
}

void PlayGamesStats::ChallengeCompleted(int challengeNo) {
    Send([challengeNo] { return Batch{Event("challenge_completed", {{"challenge_no", int64_t{challengeNo}}})}; });
}

void PlayGamesStats::HintUsed() {
    Send([] { return Batch{Event("hint_used", {{"level_no", int64_t{CoreAccess::currentLevel()}}})}; });
}

void PlayGamesStats::ProgressUpdate() {
    Send([] { return Batch{BuildProgressUpdate()}; });
}

void PlayGamesStats::SignInStarted() { playGamesStatsState().signingIn = true; }

void PlayGamesStats::SignedIn() {
    // Cleared before the queue is sent: if the player is still not authenticated, Send then drops
    // the batch and does not queue it again.
    playGamesStatsState().signingIn = false;
    if (!playGamesStatsState().waiting.empty()) {
        Batch queued = std::move(playGamesStatsState().waiting);
        playGamesStatsState().waiting.clear();
        // Capturing by reference is enough because Send calls the builder before it returns.
        Send([&queued] { return queued; });
    }
    // Queued progress updates may be out of date by now, so the current progress is sent last.
    ProgressUpdate();
}

void PlayGamesStats::SignInFailed() {
    playGamesStatsState().signingIn = false;
    playGamesStatsState().waiting.clear();
}

size_t PlayGamesStats::WaitingCount() { return playGamesStatsState().waiting.size(); }

void PlayGamesStats::ResetForTests() { playGamesStatsState() = PlayGamesStatsState{}; }

}  // namespace game
