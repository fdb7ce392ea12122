#pragma once
// The cloud-progress service as the loader sees it. With no social sign-in in this build no
// player is signed in, so no start-up cloud check is ever pending.
namespace game {

class ProgressSyncService {
public:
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
