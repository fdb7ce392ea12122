#pragma once
// Keeps a signed-in player's progress and its copy in the back end's wallet in step: compares
// them at launch, after a long pause and after every sign-in, uploads local changes a few
// seconds after the last one, restores the cloud copy when that is the answer, asks the player
// when both sides moved, and deletes the cloud copy on a data-deletion request. One persistent
// object, made after the first scene; main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/services/ProgressSnapshot.h"
#include "game/services/SocialLoginSingleton.h"

namespace api {
class Json;
}

namespace game {

class ProgressSyncService : public SocialLoginSingleton<ProgressSyncService> {
public:
    static constexpr std::string_view WalletKey = "pel3_progress_v1";
    static constexpr float UploadDebounceSeconds = 5;
    static constexpr float InFlightUploadWaitTimeoutSeconds = 30;
    static constexpr float CloudCheckRetrySeconds = 30;
    static constexpr double ResumeCheckAfterSeconds = 60;
    static constexpr float DeletionIdleWaitSeconds = 5;
    static constexpr int CloudDeleteAttempts = 3;
    static constexpr std::string_view StartingSceneName = "StartingScene";
    static constexpr std::string_view SyncPendingPrefsKey = "social_login_sync_pending";
    static constexpr std::string_view PendingUploadPrefsKey = "social_login_upload_pending";
    static constexpr std::string_view SyncedAtPrefsKey = "social_login_synced_at";
    static constexpr std::string_view SyncedUserPrefsKey = "social_login_synced_user";
    static constexpr std::string_view PendingCloudDeleteFileName = "pel3_privacy_cloud_delete_pending";

    // Before the first scene: the data wipe is told to leave the pending-delete mark.
    static void KeepPendingDeleteAcrossWipe();
    // Once the first scene has loaded: the service's own persistent object.
    static void Init();

    // True while a signed-in player's first cloud comparison of this launch has not ended; the
    // loader waits (at most 3 s) before it loads the next scene.
    static bool IsStartupCheckPending();
    // The loader stopped waiting and loads the next scene.
    static void MarkStartupSceneLoading();
    static bool startupSceneLoading();

    // 0 nothing pending; 1 a sync of the same back-end user did not complete; 2 one after a
    // switch to another user did not complete. Kept in the preferences.
    static int PendingSyncState();
    static void SetPendingSyncState(int value);
    static bool SyncPending() { return PendingSyncState() != 0; }
    // A social provider is linked.
    static bool IsLinked();

    // From the start of a data deletion on, nothing syncs, uploads or restores in this process.
    static bool DataDeletionStarted();
    static void SetDataDeletionStarted(bool value);

    // The data-deletion hook: waits for (at most 5 s) a running upload or sync, then removes
    // the cloud copy; none stored counts as removed. A removal that could not be done stays
    // marked and is repeated at the next sync of that user, and fails the task.
    static engine::Task<> DeleteCloudProgressAsync();

    // After a successful link; sameUser: the back-end user is the one from before the sign-in.
    engine::Task<> SyncAfterSignInAsync(bool wasLinked, bool sameUser);
    // Completes (true) when no upload runs, or (false) after more than 30 s of waiting.
    engine::Task<bool> WaitForUploadIdleAsync();
    // An upload that first checks that the cloud copy was not changed elsewhere.
    engine::Task<> UploadLocalAsync(std::string reason);

    // A record read from the wallet, checked and brought within what this game holds: none
    // for a newer format or an implausible record.
    static std::optional<ProgressSnapshot> Sanitize(std::optional<ProgressSnapshot> snapshot);
    // The wallet's answer as the record's JSON text: a JSON object, or a string holding one.
    static std::optional<std::string> ToJsonString(const api::Json& value);
    // Where an unfinished cloud delete is remembered; the data wipe leaves it.
    static std::filesystem::path PendingCloudDeletePath();

    // What the service is doing, for the debug options and tests.
    bool cloudChecked() const;
    bool dirty() const;
    bool uploading() const;
    bool syncInProgress() const;
    bool choicePending() const;
    bool restorePending() const;

    // Whether a scene holds a level, so that no restored progress is shown under it; the level
    // frame above the services installs it where it is linked in.
    static std::function<bool(const engine::Scene&)>& sceneHoldsLevel();

    // Tests: forces the answer of IsStartupCheckPending; nullopt: the service decides.
    static void SetStartupCheckPending(std::optional<bool> pending);
    static void ResetForTests();

    ProgressSyncService();
    ~ProgressSyncService() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    static void Describe(engine::TypeBuilder<ProgressSyncService>& t);

protected:
    bool CreationStep() override;
    void DestructionStep() override;

private:
    struct State;
    struct Flows;
    std::unique_ptr<State> s_;
};

}  // namespace game
