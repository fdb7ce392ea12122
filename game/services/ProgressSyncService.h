#pragma once
// The cloud-progress service as the loader and the privacy deletion see it. With no social
// sign-in in this build no player is signed in, so no start-up cloud check is ever pending.
#include <string_view>

#include "engine/tasks/Task.h"

namespace game {

class ProgressSyncService {
public:
    static constexpr std::string_view WalletKey = "pel3_progress_v1";
    // Removes the cloud copy of the progress from the back end's wallet; none stored counts as
    // removed. Any other failure fails the task, so that the kit repeats the deletion later.
    static engine::Task<> DeleteCloudProgressAsync();
    // True while a signed-in player's first cloud comparison of this launch has not ended.
    static bool IsStartupCheckPending() { return startupCheckPending_; }
    // The first real scene starts loading.
    static void MarkStartupSceneLoading() { startupSceneLoading_ = true; }
    static bool startupSceneLoading() { return startupSceneLoading_; }
    // A signed-in start whose first cloud comparison has not ended (tests; the sign-in work).
    static void SetStartupCheckPending(bool pending) { startupCheckPending_ = pending; }
    static void ResetForTests() {
        startupCheckPending_ = false;
        startupSceneLoading_ = false;
    }

private:
    static inline bool startupCheckPending_ = false;
    static inline bool startupSceneLoading_ = false;
};

}  // namespace game
