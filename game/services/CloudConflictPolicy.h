#pragma once
// The rule that settles a difference between the device's progress and the cloud copy.
#include <optional>
#include <string>

#include "game/services/ProgressSnapshot.h"

namespace game {

class CloudConflictPolicy {
public:
    enum class Decision { Nothing = 0, UploadLocal = 1, RestoreCloud = 2, AskPlayer = 3 };

    // local and cloud may be absent. sameUser: the cloud copy belongs to the back-end user the
    // device last synced with; syncedAt: the save time of the copy last known to match the device.
    static Decision Decide(const std::optional<ProgressSnapshot>& local, const std::optional<ProgressSnapshot>& cloud,
                           bool sameUser, const std::optional<std::string>& syncedAt, bool localChanged);
    // The two records hold the same progress: everything but the save time is equal, so that no
    // pet, costume, hint, flag or preference of either side is taken for the other's.
    static bool SameProgress(const std::optional<ProgressSnapshot>& a, const std::optional<ProgressSnapshot>& b);
    static const char* Name(Decision decision);
};

}  // namespace game
