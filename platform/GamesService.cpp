/*
 * Plays the games service from one in-memory state. Sign-in answers through Latency after the
 * configured wait and sets the flag that achievement requests are checked against; those requests
 * are recorded at once and only their answers are deferred. Each deferred answer carries the
 * generation it was asked in, and one from before a reset is dropped.
 */
#include "platform/GamesService.h"

#include "platform/Latency.h"

namespace platform {
namespace {

struct GamesServiceState {
    bool activated = false;
    bool authenticated = false;
    GamesService::SignInStatus outcome = GamesService::SignInStatus::Success;
    double latency = 0.3;
    std::vector<std::string> unlocks;
    std::vector<GamesService::Increment> increments;
    std::vector<std::vector<GamesService::GameEvent>> batches;
    int uploads = 0;
    int uiShown = 0;
    int generation = 0;
};

GamesServiceState& gamesServiceState() {
    static GamesServiceState s;
    return s;
}

// Defers by zero seconds, so with a running engine the caller gets its result in a later frame and
// never inside its own request.
void Answer(std::function<void(bool)> onResult, bool ok) {
    if (!onResult) return;
    int generation = gamesServiceState().generation;
    Latency::After(0, [generation, onResult = std::move(onResult), ok] {
        if (generation == gamesServiceState().generation) onResult(ok);
    });
}

}  // namespace

// Gives the first match if a key occurs twice, or null if there is none. The pointer leads into
// this event's own list, so it must not outlive the event or a change to it.
const GamesService::PropertyValue* GamesService::GameEvent::Find(std::string_view key) const {
    for (const auto& [k, v] : properties)
        if (k == key) return &v;
    return nullptr;
}

void GamesService::Activate() { gamesServiceState().activated = true; }
bool GamesService::IsActivated() { return gamesServiceState().activated; }

void GamesService::Authenticate(std::function<void(SignInStatus)> onResult) {
    int generation = gamesServiceState().generation;
    Latency::After(gamesServiceState().latency, [generation, onResult = std::move(onResult)] {
        // The outcome is read when the wait ends, so a change scripted meanwhile counts. A failed
        // sign-in also clears an earlier success. The flag is set before the callback runs, which
        // lets the callback unlock achievements straight away.
        auto& s = gamesServiceState();
        if (generation != s.generation) return;
        s.authenticated = s.outcome == SignInStatus::Success;
        if (onResult) onResult(s.outcome);
    });
}

bool GamesService::IsAuthenticated() { return gamesServiceState().authenticated; }

void GamesService::UnlockAchievement(const std::string& id, std::function<void(bool)> onResult) {
    bool ok = gamesServiceState().authenticated;
    // Repeats are kept: unlocking one id twice leaves two entries.
    if (ok) gamesServiceState().unlocks.push_back(id);
    Answer(std::move(onResult), ok);
}

void GamesService::IncrementAchievement(const std::string& id, int steps, std::function<void(bool)> onResult) {
    bool ok = gamesServiceState().authenticated;
    if (ok) gamesServiceState().increments.push_back({id, steps});
    Answer(std::move(onResult), ok);
}

void GamesService::ShowAchievementsUI() { ++gamesServiceState().uiShown; }

void GamesService::RecordEvents(std::vector<GameEvent> batch) {
    gamesServiceState().batches.push_back(std::move(batch));
}
void GamesService::UploadEvents() { ++gamesServiceState().uploads; }

const std::vector<std::string>& GamesService::Unlocks() { return gamesServiceState().unlocks; }
const std::vector<GamesService::Increment>& GamesService::Increments() { return gamesServiceState().increments; }

// Sums over all recorded increments: steps 2 and 3 for one id give 5, and an id never incremented
// gives 0.
int GamesService::StepsFor(std::string_view id) {
    int steps = 0;
    for (const auto& i : gamesServiceState().increments)
        if (i.id == id) steps += i.steps;
    return steps;
}

const std::vector<std::vector<GamesService::GameEvent>>& GamesService::RecordedBatches() {
    return gamesServiceState().batches;
}
int GamesService::UploadCount() { return gamesServiceState().uploads; }
int GamesService::AchievementsUiCount() { return gamesServiceState().uiShown; }

void GamesService::SetSignInOutcome(SignInStatus status, double latencySeconds) {
    gamesServiceState().outcome = status;
    gamesServiceState().latency = latencySeconds;
}

void GamesService::SetAuthenticated(bool signedIn) { gamesServiceState().authenticated = signedIn; }

void GamesService::ResetForTests() {
    // The generation must survive the wipe and grow. If it fell back to 0, an answer still waiting
    // from generation 0 would match again and reach the next test.
    int generation = gamesServiceState().generation + 1;
    gamesServiceState() = GamesServiceState{};
    gamesServiceState().generation = generation;
}

}  // namespace platform
