/*
 * Picks a decision from its arguments alone, keeping no state and carrying nothing out. With a
 * sync time for the same user it asks whether the cloud copy has moved on since; otherwise it asks
 * which side holds real progress. An absent record counts as a fresh install.
 */
#include "game/services/CloudConflictPolicy.h"

namespace game {

bool CloudConflictPolicy::SameProgress(const std::optional<ProgressSnapshot>& a, const std::optional<ProgressSnapshot>& b) {
    // Two absent records match; an absent one never matches a present one.
    if (!a || !b) return !a && !b;
    return a->CanonicalProgress() == b->CanonicalProgress();
}

CloudConflictPolicy::Decision CloudConflictPolicy::Decide(const std::optional<ProgressSnapshot>& local,
                                                          const std::optional<ProgressSnapshot>& cloud, bool sameUser,
                                                          const std::optional<std::string>& syncedAt, bool localChanged) {
    const bool cloudFresh = !cloud || cloud->LooksLikeFreshInstall();
    const bool localFresh = !local || local->LooksLikeFreshInstall();
    const bool same = SameProgress(local, cloud);
    if (sameUser && syncedAt && !syncedAt->empty()) {
        if (cloudFresh) return Decision::Nothing;
        // The cloud copy is still the one last synced, so there is nothing to fetch, even when
        // localChanged is set.
        if (cloud->savedAtUtc && *cloud->savedAtUtc == *syncedAt) return Decision::Nothing;
        if (same) return Decision::Nothing;
        // The cloud copy is newer to this device and differs, so it replaces local progress
        // unasked only if the device has no changes of its own.
        return localChanged ? Decision::AskPlayer : Decision::RestoreCloud;
    }
    if (cloudFresh && sameUser) return Decision::UploadLocal;
    if (cloudFresh && localFresh) return Decision::RestoreCloud;
    if (cloudFresh) return Decision::AskPlayer;
    if (localFresh) return Decision::RestoreCloud;
    // With equal progress under another user, taking the cloud copy loses none.
    if (same) return sameUser ? Decision::Nothing : Decision::RestoreCloud;
    return Decision::AskPlayer;
}

const char* CloudConflictPolicy::Name(Decision decision) {
    switch (decision) {
        case Decision::Nothing: return "Nothing";
        case Decision::UploadLocal: return "UploadLocal";
        case Decision::RestoreCloud: return "RestoreCloud";
        case Decision::AskPlayer: return "AskPlayer";
    }
    return "Unknown";
}

}  // namespace game
