#include "platform/GamesService.h"

#include "platform/Latency.h"

namespace platform {
namespace {

struct State {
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

State& S() {
    static State s;
    return s;
}

void Answer(std::function<void(bool)> onResult, bool ok) {
    if (!onResult) return;
    int generation = S().generation;
    Latency::After(0, [generation, onResult = std::move(onResult), ok] {
        if (generation == S().generation) onResult(ok);
    });
}

}  // namespace

const GamesService::PropertyValue* GamesService::GameEvent::Find(std::string_view key) const {
    for (const auto& [k, v] : properties)
        if (k == key) return &v;
    return nullptr;
}

void GamesService::Activate() { S().activated = true; }
bool GamesService::IsActivated() { return S().activated; }

void GamesService::Authenticate(std::function<void(SignInStatus)> onResult) {
    int generation = S().generation;
    Latency::After(S().latency, [generation, onResult = std::move(onResult)] {
        auto& s = S();
        if (generation != s.generation) return;
        s.authenticated = s.outcome == SignInStatus::Success;
        if (onResult) onResult(s.outcome);
    });
}

bool GamesService::IsAuthenticated() { return S().authenticated; }

void GamesService::UnlockAchievement(const std::string& id, std::function<void(bool)> onResult) {
    bool ok = S().authenticated;
    if (ok) S().unlocks.push_back(id);
    Answer(std::move(onResult), ok);
}

void GamesService::IncrementAchievement(const std::string& id, int steps, std::function<void(bool)> onResult) {
    bool ok = S().authenticated;
    if (ok) S().increments.push_back({id, steps});
    Answer(std::move(onResult), ok);
}

void GamesService::ShowAchievementsUI() { ++S().uiShown; }

void GamesService::RecordEvents(std::vector<GameEvent> batch) { S().batches.push_back(std::move(batch)); }
void GamesService::UploadEvents() { ++S().uploads; }

const std::vector<std::string>& GamesService::Unlocks() { return S().unlocks; }
const std::vector<GamesService::Increment>& GamesService::Increments() { return S().increments; }

int GamesService::StepsFor(std::string_view id) {
    int steps = 0;
    for (const auto& i : S().increments)
        if (i.id == id) steps += i.steps;
    return steps;
}

const std::vector<std::vector<GamesService::GameEvent>>& GamesService::RecordedBatches() { return S().batches; }
int GamesService::UploadCount() { return S().uploads; }
int GamesService::AchievementsUiCount() { return S().uiShown; }

void GamesService::SetSignInOutcome(SignInStatus status, double latencySeconds) {
    S().outcome = status;
    S().latency = latencySeconds;
}

void GamesService::SetAuthenticated(bool signedIn) { S().authenticated = signedIn; }

void GamesService::ResetForTests() {
    int generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
}

}  // namespace platform
