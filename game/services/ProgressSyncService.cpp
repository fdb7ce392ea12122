/*
 * Keeps the player's progress on the device and its copy in the back end's wallet in step. Change
 * events from play mark the service dirty, and Update then routes control by priority: a held-back
 * restore, a sync that did not finish, a due upload, or the first comparison with the cloud. A
 * comparison captures the device, downloads the record and lets CloudConflictPolicy choose between
 * nothing, upload, restore and asking the player. The coroutines share one State and exclude one
 * another through its flags, so those are checked before a flow starts and again after a wait.
 * Preferences hold what must outlive the process: the unfinished sync, the pending upload, and the
 * user and save time last synced. A started data deletion stops new uploads and syncs.
 */
#include "game/services/ProgressSyncService.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "api/ApiException.h"
#include "api/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/core/DataManager.h"
#include "game/core/SceneRouteState.h"
#include "game/services/CloudConflictPolicy.h"
#include "game/services/CloudSaveConflictPopup.h"
#include "game/services/PreferenceTracker.h"
#include "game/services/SocialLoginLog.h"
#include "game/services/SocialLoginPanelController.h"
#include "game/services/SocialLoginService.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/AuthorizedCall.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/privacy/LocalDataWiper.h"

namespace game {
namespace {

using Decision = CloudConflictPolicy::Decision;

// State of the process rather than of the component, so it is there before the service object
// exists and stays when that object is destroyed.
struct Statics {
    // -1 = not read from the preferences yet, 0 = nothing open, 1 = an unfinished sync for the
    // same user, 2 = one for a different user.
    int pendingSyncState = -1;
    // Tells RestoreFromCloud that the next scene is already on its way, so progress applied now
    // may come too late for it.
    bool startupSceneLoading = false;
    bool dataDeletionStarted = false;
    // When set, it is the answer of IsStartupCheckPending whatever the real state is.
    std::optional<bool> startupCheckOverride;
};

Statics& G() {
    static Statics s;
    return s;
}

// Unscaled time, so debounce, retry and timeout deadlines run on while the game's time scale is
// zero.
float Now() { return engine::Time::unscaledTime(); }
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
std::string ActiveSceneName() { return engine::SceneManager::GetActiveScene().name(); }

// A level counts as playable here; IsRestoreMoment is the stricter test that also rules levels
// out.
bool IsPlayableScene(const std::string& scene) {
    return scene != ProgressSyncService::StartingSceneName && scene != SceneRouteState::watchingAdSceneName;
}

// A moment at which the restored progress can be shown: a playable scene that is not a level,
// so that nothing is reloaded under a level or an ad.
bool IsRestoreMoment() {
    const engine::Scene scene = engine::SceneManager::GetActiveScene();
    if (!IsPlayableScene(scene.name())) return false;
    // With no hook installed no scene counts as a level, and being playable is enough.
    const auto& holdsLevel = ProgressSyncService::sceneHoldsLevel();
    return !(holdsLevel && holdsLevel(scene));
}

// An exception counts as not signed in, so the checks that poll this from Update just try again
// later.
bool IsAuthenticated() {
    try {
        return kit::ZelvoApi::AuthenticationService().IsAuthenticated();
    } catch (const std::exception&) {
        return false;
    }
}

// No back end, no user, an empty id and an exception all give nullopt. RememberSynced then erases
// the sync mark instead of storing one that belongs to nobody.
std::optional<std::string> CurrentUserId() {
    try {
        auto auth = kit::ApiUtil::Authentication();
        if (!auth || !auth->HasUser()) return std::nullopt;
        const api::Guid id = auth->User().Id;
        if (id.IsEmpty()) return std::nullopt;
        return id.ToString();
    } catch (const std::exception& e) {
        SocialLoginLog::Warning(std::string("[ProgressSync] Could not read the current user: std::exception: ") + e.what());
        return std::nullopt;
    }
}

// User and save time are written or deleted as a pair, so a time can't end up beside another
// user's id. If either is absent or empty, both keys go and the next comparison starts without a
// known common state.
void RememberSynced(const std::optional<std::string>& userId, const std::optional<std::string>& savedAt) {
    if (userId && !userId->empty() && savedAt && !savedAt->empty()) {
        engine::PlayerPrefs::SetString(ProgressSyncService::SyncedUserPrefsKey, *userId);
        engine::PlayerPrefs::SetString(ProgressSyncService::SyncedAtPrefsKey, *savedAt);
    } else {
        engine::PlayerPrefs::DeleteKey(ProgressSyncService::SyncedUserPrefsKey);
        engine::PlayerPrefs::DeleteKey(ProgressSyncService::SyncedAtPrefsKey);
    }
    // Saving here also puts on disk the cleared pending-upload flag, which both
    // UploadSnapshotAsync and ApplyRestore set just before calling this.
    engine::PlayerPrefs::Save();
}

std::optional<std::string> SyncedAtFor(const std::optional<std::string>& userId) {
    // A mark left by another account counts as none: after a sync as user A, asking for user B
    // gives nullopt although a time is stored.
    if (!userId || userId->empty() || *userId != engine::PlayerPrefs::GetString(ProgressSyncService::SyncedUserPrefsKey))
        return std::nullopt;
    std::string at = engine::PlayerPrefs::GetString(ProgressSyncService::SyncedAtPrefsKey);
    if (at.empty()) return std::nullopt;
    return at;
}

// Throws instead of returning null, so an absent back end takes the same failure path as a failed
// request.
std::shared_ptr<kit::Authentication> Account() {
    auto auth = kit::ApiUtil::Authentication();
    if (!auth) throw std::runtime_error("the back end is not set up");
    return auth;
}

// The token goes onto the configuration before the request is made, so the API object must come
// from here for each authorized call.
std::shared_ptr<api::gameapi::WalletRestControllerApi> Wallet(const std::string& token) {
    auto api = kit::ApiUtil::WalletApi();
    api->GetConfiguration()->AccessToken = token;
    return api;
}

std::string ErrorText(const std::exception& e) { return std::string("std::exception: ") + e.what(); }

// The file holds just the user id, and its existence is the mark that a delete is owed. A write
// error is logged and not passed on, so the deletion request itself still goes ahead.
void WritePendingCloudDelete(const std::optional<std::string>& userId) {
    try {
        std::ofstream out(ProgressSyncService::PendingCloudDeletePath(), std::ios::trunc);
        out << userId.value_or("");
        // Flushed by hand because the stream's destructor would swallow a write error.
        if (!out.flush()) throw std::runtime_error("the file could not be written");
    } catch (const std::exception& e) {
        SocialLoginLog::Warning(std::string("[ProgressSync] Pending cloud delete could not be saved: ") + e.what());
    }
}

void ClearPendingCloudDelete() {
    std::error_code ec;
    // A file that is already gone sets no error code, so clearing twice is harmless and logs
    // nothing.
    std::filesystem::remove(ProgressSyncService::PendingCloudDeletePath(), ec);
    if (ec) SocialLoginLog::Warning("[ProgressSync] Pending cloud delete could not be cleared: " + ec.message());
}

// True means the cloud holds no copy any more. Failures are logged and returned as false, so
// callers decide whether to repeat. The reason is taken by value because the coroutine runs on
// after the caller's argument may be gone.
engine::Task<bool> TryDeleteCloudProgressAsync(std::string reason) {
    try {
        auto auth = Account();
        auto remove = [auth] {
            kit::AuthorizedCall(*auth, [](const std::string& token) {
                Wallet(token)->DeleteValue(std::string(ProgressSyncService::WalletKey));
                return 0;
            });
        };
        auto pending = kit::OffMainThread(remove);
        co_await pending;
        SocialLoginLog::Log("[ProgressSync] Cloud progress deleted (" + reason + ").");
        co_return true;
    } catch (const api::ApiExceptionBase& e) {
        // Not found is the wanted end state, so a repeat of a delete that had already worked
        // counts as success.
        if (e.ErrorCode == 404) {
            SocialLoginLog::Log("[ProgressSync] No cloud progress to delete (" + reason + ").");
            co_return true;
        }
        SocialLoginLog::Warning("[ProgressSync] Cloud progress delete failed (" + reason + "): ApiException: " + e.what());
    } catch (const std::exception& e) {
        SocialLoginLog::Warning("[ProgressSync] Cloud progress delete failed (" + reason + "): " + ErrorText(e));
    }
    co_return false;
}

// True: the sync may go on.
engine::Task<bool> ResolvePendingCloudDeleteAsync(std::optional<std::string> userId) {
    const auto path = ProgressSyncService::PendingCloudDeletePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) co_return true;
    std::string text;
    {
        std::ifstream in(path);
        if (!in) {
            SocialLoginLog::Warning("[ProgressSync] Pending cloud delete could not be read: the file cannot be opened");
            co_return true;
        }
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    const auto first = text.find_first_not_of(" \t\r\n");
    // Trimmed so that a stray line end does not make the comparison with the user id fail.
    text = first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (text.empty()) {
        ClearPendingCloudDelete();
        co_return true;
    }
    // The delete is owed by another account and can't be done with this one's token. The mark
    // stays for that user, and this user's sync is not held up.
    if (!userId || userId->empty() || *userId != text) co_return true;
    const bool deleted = co_await TryDeleteCloudProgressAsync("pending data deletion");
    // The mark is kept and the sync stops here; going on would compare with, and perhaps restore,
    // progress the player asked to delete.
    if (!deleted) co_return false;
    ClearPendingCloudDelete();
    co_return true;
}

}  // namespace

struct ProgressSyncService::State {
    // A cloud record with the user it was loaded for, so that the sync mark written later names
    // that user even when the answer or the restore comes much later.
    struct PendingChoice {
        ProgressSnapshot cloud;
        std::optional<std::string> userId;
    };
    // The device has progress that is not uploaded. PendingUploadPrefsKey carries the same fact
    // across a restart.
    bool dirty = false;
    // Set while a cloud record is written to the device, so the change events this raises are not
    // taken for play and sent back up.
    bool suppressDirty = false;
    bool uploading = false;
    bool syncInProgress = false;
    // Zero means due at once, which is how a change left over from the last run goes up without a
    // new debounce.
    float uploadDueAt = 0;
    // The gate for uploads: until the cloud has been compared, CanUpload refuses, so an old device
    // can't overwrite newer progress.
    bool cloudChecked = false;
    // Earliest time for the next comparison, shared by the first check and the retry so that
    // failures do not repeat on every frame.
    float nextCloudCheckAt = 0;
    std::optional<engine::DateTime> pausedAtUtc;
    // Set while the player is being asked; it blocks uploads and further syncs until
    // ResolveConflictAsync clears it.
    std::optional<PendingChoice> choice;
    // Progress was restored while the next scene was loading; Update reloads "Home" at the first
    // playable scene.
    bool homeReloadPending = false;
    // A restore that came during a level or an ad, shown once that is over.
    std::optional<PendingChoice> deferredRestore;
    bool startupDeleteChecked = false;
    // True once CreationStep has run to its end; before that the listener ids below are not valid
    // and must not be removed.
    bool subscribed = false;
    engine::Event<>::Id coinAdded{}, coinRemoved{}, gemAdded{}, gemRemoved{};
    engine::Event<int32_t>::Id reachedLevel{};
    engine::Event<engine::Scene, engine::LoadSceneMode>::Id sceneLoaded{};
};

// The service's asynchronous flows; each is owned by the service and ends with it.
struct ProgressSyncService::Flows {
    using Self = engine::Ref<ProgressSyncService>;

    static void MarkDirty(ProgressSyncService& svc) {
        State& s = *svc.s_;
        // Unlinked players have no cloud copy to keep up to date, so their changes are not
        // recorded as pending.
        if (s.suppressDirty || !IsLinked()) return;
        s.dirty = true;
        // Every change moves the deadline on, so a quick run of coins leads to one upload after
        // the last of them, not one per coin.
        s.uploadDueAt = Now() + UploadDebounceSeconds;
        engine::PlayerPrefs::SetInt(PendingUploadPrefsKey, 1);
    }

    // Leaves out uploading and syncInProgress, which the callers test themselves. An open choice
    // or a deferred restore forbids an upload because the device still holds progress that may be
    // about to be replaced.
    static bool CanUpload(const ProgressSyncService& svc) {
        const State& s = *svc.s_;
        return !SyncPending() && s.cloudChecked && !s.choice && !s.deferredRestore && !SocialLoginService::IsBusy() &&
               IsLinked() && IsAuthenticated();
    }

    // Gives nullopt when there is no usable record: not found, null or blank, unreadable, or
    // rejected by Sanitize. Any other request error is thrown, since treating a lost connection as
    // an empty cloud could lead to an upload over a good copy.
    static engine::Task<std::optional<ProgressSnapshot>> LoadCloudSnapshotAsync(Self self) {
        auto auth = Account();
        auto read = [auth] {
            return kit::AuthorizedCall(*auth, [](const std::string& token) {
                return Wallet(token)->GetValue(std::string(WalletKey));
            });
        };
        api::Json value;
        bool missing = false;
        try {
            auto pending = kit::OffMainThread(read);
            value = co_await pending;
        } catch (const api::ApiExceptionBase& e) {
            if (e.ErrorCode != 404) throw;
            missing = true;
        }
        if (missing) co_return std::nullopt;
        std::optional<std::string> text = ToJsonString(value);
        if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) co_return std::nullopt;
        try {
            co_return Sanitize(ProgressSnapshot::FromJson(*text));
        } catch (const std::exception& e) {
            SocialLoginLog::Warning(std::string("[ProgressSync] Cloud snapshot parse failed: ") + e.what());
        }
        co_return std::nullopt;
    }

    // The last look before a debounced or pause upload. Request errors pass through to
    // UploadLocalCoreAsync, which then sends nothing and tries again later.
    static engine::Task<bool> CloudChangedSinceLastSyncAsync(Self self, std::string reason) {
        auto load = LoadCloudSnapshotAsync(self);
        std::optional<ProgressSnapshot> cloud = co_await load;
        if (!cloud || cloud->LooksLikeFreshInstall()) co_return false;
        const std::optional<std::string> synced = SyncedAtFor(CurrentUserId());
        // Compared for equality, not for which is later, so clocks that differ between devices do
        // not matter. If this device last synced stamp A and the cloud holds B, someone else wrote
        // B, even if B reads as earlier.
        if (cloud->savedAtUtc == synced) co_return false;
        SocialLoginLog::Log("[ProgressSync] Cloud changed on another device (cloud=" + cloud->savedAtUtc.value_or("") +
                            ", synced=" + synced.value_or("none") + "); not overwriting it, comparing again (" + reason + ").");
        co_return true;
    }

    static engine::Task<> UploadSnapshotAsync(ProgressSnapshot snapshot, std::string reason) {
        // Must come before ToJson: the time remembered below has to be the very one in the
        // uploaded text, or the next check would take our own upload for another device's.
        snapshot.MarkSavedNow();
        auto body = std::make_shared<api::JsonObject>();
        (*body)[std::string(WalletKey)] = api::Json::Parse(snapshot.ToJson());
        auto auth = Account();
        auto write = [auth, body] {
            return kit::AuthorizedCall(*auth, [&body](const std::string& token) { return Wallet(token)->UpdateData(body); });
        };
        auto pending = kit::OffMainThread(write);
        co_await pending;
        // Reached after the request has succeeded. If it throws, the flag stays 1 and a restart
        // still knows there is something to upload.
        engine::PlayerPrefs::SetInt(PendingUploadPrefsKey, 0);
        RememberSynced(CurrentUserId(), snapshot.savedAtUtc);
        SocialLoginLog::Log("[ProgressSync] Uploaded (" + reason + "): " + snapshot.Summary());
    }

    // Does not throw for a failed request: it logs, sets dirty again and sets a new deadline. The
    // check is skipped where the cloud has just been compared or the player has decided; repeating
    // it there would find the known difference and refuse.
    static engine::Task<> UploadLocalCoreAsync(Self self, std::string reason, bool checkCloud) {
        State& s = *self->s_;
        if (s.uploading || DataDeletionStarted()) co_return;
        // A snapshot taken before the unlock store is ready could lack pets and hints and would
        // replace a fuller record.
        if (!PreferenceTracker::UnlockStoreReady()) {
            SocialLoginLog::Error("[ProgressSync] Unlock store not ready; skipping upload (" + reason + ").");
            co_return;
        }
        s.uploading = true;
        try {
            bool changed = false;
            if (checkCloud) {
                auto check = CloudChangedSinceLastSyncAsync(self, reason);
                changed = co_await check;
            }
            if (changed) {
                // Nothing is sent. Clearing cloudChecked closes the upload gate and makes Update
                // compare again without delay, and dirty stays true so the policy learns that this
                // device changed too.
                s.cloudChecked = false;
                s.dirty = true;
                s.nextCloudCheckAt = 0;
            } else if (!DataDeletionStarted()) {
                // Cleared before the capture, not after the upload: a coin earned while the
                // request runs sets it again and gets its own upload.
                s.dirty = false;
                auto upload = UploadSnapshotAsync(ProgressSnapshot::CaptureLocal(), reason);
                co_await upload;
            }
        } catch (const std::exception& e) {
            s.dirty = true;
            s.uploadDueAt = Now() + UploadDebounceSeconds;
            SocialLoginLog::Warning("[ProgressSync] Upload failed (" + reason + "): " + e.what());
        }
        s.uploading = false;
    }

    // Makes device and cloud equal in the service's books too: no change is pending, and the
    // cloud's own save time becomes the last synced one, so the next upload check finds no foreign
    // change.
    static void ApplyRestore(ProgressSyncService& svc, const ProgressSnapshot& cloud, const std::optional<std::string>& userId) {
        State& s = *svc.s_;
        s.suppressDirty = true;
        try {
            cloud.ApplyToLocal();
        } catch (...) {
            // Without this a failed restore would leave change tracking off for good. The rethrow
            // keeps the caller from counting the restore as done.
            s.suppressDirty = false;
            throw;
        }
        s.suppressDirty = false;
        s.dirty = false;
        engine::PlayerPrefs::SetInt(PendingUploadPrefsKey, 0);
        RememberSynced(userId, cloud.savedAtUtc);
    }

    // Reloads what the player sees on the restored progress: the scene with the sign-in panel
    // open (the panel opens again after the reload), else "Home". A win or lose screen goes to
    // "Home" all the same: loaded again, it would count its level won on the restored progress.
    static void ShowRestored(const ProgressSnapshot& cloud) {
        const std::string active = ActiveSceneName();
        const bool reopen = PanelOpenIn(active) && active != "NextLevelWin" && active != "NextLevelLose";
        const std::string scene = reopen ? active : std::string("Home");
        // Set before the load because OnSceneLoadedReopenPanel reads it when the scene arrives;
        // passing false also drops an earlier request.
        SocialLoginService::SetReopenPanelAfterRestore(reopen);
        SocialLoginLog::Log("[ProgressSync] Cloud progress restored: " + cloud.Summary() + ". Loading " + scene + " scene.");
        engine::SceneManager::LoadScene(scene);
    }

    // The panel must be active and belong to the named scene itself; one living in another loaded
    // scene does not count.
    static bool PanelOpenIn(const std::string& scene) {
        const SocialLoginPanelController* panel = SocialLoginPanelController::Find();
        return panel && panel->gameObject()->activeInHierarchy() && panel->gameObject()->scene().name() == scene;
    }

    // The active scene decides how. In the starting scene the record is applied without a reload,
    // during a level or an ad it is held in memory, and elsewhere it is applied and shown at once.
    static void RestoreFromCloud(ProgressSyncService& svc, const ProgressSnapshot& cloud, const std::optional<std::string>& userId) {
        State& s = *svc.s_;
        if (DataDeletionStarted()) {
            SocialLoginLog::Log("[ProgressSync] Data deletion started; cloud progress not restored.");
            return;
        }
        const std::string scene = ActiveSceneName();
        if (scene == StartingSceneName) {
            ApplyRestore(svc, cloud, userId);
            // The scene being loaded may have read the old progress already, so "Home" is loaded
            // once more when it opens.
            if (G().startupSceneLoading) {
                s.homeReloadPending = true;
                SocialLoginLog::Log("[ProgressSync] Cloud progress restored during loading after the wait: " + cloud.Summary() +
                                    ". Home reloads when it opens.");
            } else {
                SocialLoginLog::Log("[ProgressSync] Cloud progress restored during loading: " + cloud.Summary() + ".");
            }
            return;
        }
        if (!IsRestoreMoment()) {
            // Nothing is written to the device yet. While the record waits here CanUpload is
            // false, so progress from the level in play can't replace it in the cloud; Update
            // applies it later.
            s.deferredRestore = State::PendingChoice{cloud, userId};
            SocialLoginLog::Log("[ProgressSync] Cloud progress is restored once the level or the ad is over: " + cloud.Summary() + ".");
            return;
        }
        ApplyRestore(svc, cloud, userId);
        ShowRestored(cloud);
    }

    // True when the conflict was settled at once.
    static bool AskPlayer(Self self, const ProgressSnapshot& local, std::optional<ProgressSnapshot> cloud,
                          const std::optional<std::string>& userId, const std::string& reason) {
        if (DataDeletionStarted()) return false;
        // An account without a usable record is shown as a fresh start, so the player can see that
        // choosing it means beginning again.
        ProgressSnapshot account = cloud ? *cloud : ProgressSnapshot::CreateFresh();
        auto onChoice = [self](bool keepDevice) {
            // The popup may outlive the service, so the reference is tested before it is used.
            if (self) engine::Forget(ResolveConflictAsync(self, keepDevice), "conflict choice");
        };
        if (!CloudSaveConflictPopup::Show(local, account, onChoice)) {
            SocialLoginLog::Warning("[ProgressSync] Conflict popup unavailable; the further progress wins.");
            // A tie goes to the device: with the account at level 13 and the device at 12 the
            // account is restored, with both at 12 the device is uploaded.
            if (account.reachedLevel > local.reachedLevel) RestoreFromCloud(*self, account, userId);
            else engine::Forget(UploadLocalCoreAsync(self, reason, false), "upload");
            return true;
        }
        // Stored after Show has returned, and ResolveConflictAsync does nothing without it, so the
        // answer has to arrive later than the Show call. The false below leaves the sync marked
        // unfinished; if the app is closed with the question open, the comparison runs again at
        // the next start.
        self->s_->choice = State::PendingChoice{std::move(account), userId};
        SocialLoginLog::Log("[ProgressSync] Progress differs (" + reason + "); asking the player.");
        return false;
    }

    static engine::Task<> ResolveConflictAsync(Self self, bool keepDevice) {
        State& s = *self->s_;
        // Makes a second answer, or one arriving while a sync runs, do nothing.
        if (!s.choice || s.syncInProgress) co_return;
        if (DataDeletionStarted()) {
            s.choice.reset();
            co_return;
        }
        s.syncInProgress = true;
        bool completed = false;
        // A copy that belongs to this coroutine, so what is restored does not depend on State
        // after a wait.
        const State::PendingChoice choice = *s.choice;
        try {
            SocialLoginLog::Log(std::string("[ProgressSync] Player chose ") + (keepDevice ? "this device" : "the account") + ".");
            if (keepDevice) {
                // A failed upload does not throw here. It leaves dirty set, and the debounced path
                // takes over the repeat.
                auto upload = UploadLocalCoreAsync(self, "conflict, player kept this device", false);
                co_await upload;
            } else {
                RestoreFromCloud(*self, choice.cloud, choice.userId);
            }
            completed = true;
        } catch (const std::exception& e) {
            SocialLoginLog::Error("[ProgressSync] Applying the player's choice failed: " + ErrorText(e));
        }
        // Cleared on failure as well, or no sync could ever start again. The pending state then
        // stays at 1 or 2, and TryRetryPendingSync compares anew.
        s.choice.reset();
        if (completed) {
            SetPendingSyncState(0);
            s.cloudChecked = true;
        }
        s.syncInProgress = false;
    }

    // Steps of one sync; true when it completed.
    static engine::Task<bool> SyncStepsAsync(Self self, bool sameUser, std::string reason) {
        State& s = *self->s_;
        // Each false from these steps leaves the pending state set, which is what makes Update try
        // again.
        if (!PreferenceTracker::UnlockStoreReady()) {
            SocialLoginLog::Error("[ProgressSync] Unlock store not ready; postponing sign-in sync (will retry).");
            co_return false;
        }
        const float waitStart = Now();
        // An upload in flight would change the cloud copy under the comparison. The wait is
        // bounded, so a request that hangs delays the sync instead of blocking it for good.
        while (s.uploading) {
            if (Now() - waitStart > InFlightUploadWaitTimeoutSeconds) {
                SocialLoginLog::Warning("[ProgressSync] In-flight upload did not finish in time; aborting sign-in sync (will retry).");
                co_return false;
            }
            co_await engine::Yield();
        }
        // Comes before the download so that a copy the player asked to delete is never compared or
        // restored.
        auto resolve = ResolvePendingCloudDeleteAsync(CurrentUserId());
        const bool mayGoOn = co_await resolve;
        if (!mayGoOn) {
            SocialLoginLog::Warning("[ProgressSync] Deleted progress is still in the cloud; postponing sync (" + reason + ").");
            co_return false;
        }
        ProgressSnapshot local = ProgressSnapshot::CaptureLocal();
        auto load = LoadCloudSnapshotAsync(self);
        std::optional<ProgressSnapshot> cloud = co_await load;
        // The download takes time, and a deletion may have begun meanwhile; deciding now could
        // bring back what is being removed.
        if (DataDeletionStarted()) {
            SocialLoginLog::Log("[ProgressSync] Data deletion started; sync dropped (" + reason + ").");
            co_return false;
        }
        const bool cloudHasProgress = cloud && !cloud->LooksLikeFreshInstall();
        const std::optional<std::string> userId = CurrentUserId();
        // For a different user the old mark says nothing about this device's progress, so the
        // policy is told there was no common state.
        const std::optional<std::string> syncedAt = sameUser ? SyncedAtFor(userId) : std::nullopt;
        // The flag covers changes that an earlier run recorded and did not get to upload; dirty
        // alone covers this run.
        const bool localChanged = s.dirty || engine::PlayerPrefs::GetInt(PendingUploadPrefsKey, 0) == 1;
        // Parts missing from the record would leave the device's values as they are. When the
        // account changes, those belong to the previous player, so they are filled with empty
        // ones: user B does not inherit user A's pets.
        if (!sameUser && cloudHasProgress) {
            if (!cloud->unlocks) cloud->unlocks = UnlockState::CreateEmpty();
            if (!cloud->accountPrefs) cloud->accountPrefs = AccountPrefs{};
        }
        const Decision decision = CloudConflictPolicy::Decide(local, cloud, sameUser, syncedAt, localChanged);
        SocialLoginLog::Log("[ProgressSync] Sync (" + reason + "). sameUser=" + TrueFalse(sameUser) +
                            " syncedAt=" + syncedAt.value_or("none") + " localChanged=" + TrueFalse(localChanged) +
                            " local=(" + local.Summary() + ") cloud=(" + (cloud ? cloud->Summary() : std::string("none")) +
                            ") -> " + CloudConflictPolicy::Name(decision));
        switch (decision) {
            case Decision::Nothing:
                // Both sides agree already, so the cloud's save time is noted; otherwise the next
                // upload check would report a change by another device.
                if (cloudHasProgress) RememberSynced(userId, cloud->savedAtUtc);
                co_return true;
            case Decision::UploadLocal: {
                auto upload = UploadLocalCoreAsync(self, reason, false);
                // Counts as done even if the request fails, because the upload sets dirty again
                // and is repeated on its own.
                co_await upload;
                co_return true;
            }
            case Decision::RestoreCloud:
                // With no cloud progress to restore, the device is set back to a fresh start.
                RestoreFromCloud(*self, cloudHasProgress ? *cloud : ProgressSnapshot::CreateFresh(), userId);
                co_return true;
            case Decision::AskPlayer:
                co_return AskPlayer(self, local, cloudHasProgress ? cloud : std::nullopt, userId, reason);
        }
        co_return false;
    }

    // The one entry to a sync, for sign-in, launch check and retry alike. A second call while one
    // runs or the player is being asked is dropped, not queued.
    static engine::Task<> SyncWithCloudAsync(Self self, bool sameUser, std::string reason) {
        State& s = *self->s_;
        if (DataDeletionStarted()) co_return;
        if (s.syncInProgress || s.choice) {
            SocialLoginLog::Warning("[ProgressSync] Sync already in progress or waiting for the player; ignoring (" + reason + ").");
            co_return;
        }
        s.syncInProgress = true;
        // Saved before the work starts, so a sync cut off by closing the app is taken up again
        // with the right kind of user: 1 for the same, 2 for another.
        SetPendingSyncState(sameUser ? 1 : 2);
        bool completed = false;
        try {
            auto steps = SyncStepsAsync(self, sameUser, reason);
            completed = co_await steps;
        } catch (const std::exception& e) {
            SocialLoginLog::Error("[ProgressSync] Sync failed (" + reason + "): " + ErrorText(e));
        }
        // Pending state and gate change together; after a failure the state stays and the retry
        // path takes over from the first check.
        if (completed) {
            SetPendingSyncState(0);
            s.cloudChecked = true;
        }
        s.syncInProgress = false;
    }

    static void TryCheckCloud(ProgressSyncService& svc) {
        State& s = *svc.s_;
        if (!IsLinked()) {
            // Without a linked account there is nothing to compare, and the check counts as done.
            s.cloudChecked = true;
            return;
        }
        if (Now() < s.nextCloudCheckAt || s.uploading || SocialLoginService::IsBusy() || !IsAuthenticated()) return;
        const std::string scene = ActiveSceneName();
        // The starting scene is allowed here, unlike in the retry, so the first comparison can
        // finish before "Home" opens. An ad scene is not.
        if (!IsPlayableScene(scene) && scene != StartingSceneName) return;
        // Set before the sync starts, so a failure that returns at once still waits out the
        // interval.
        s.nextCloudCheckAt = Now() + CloudCheckRetrySeconds;
        engine::Forget(SyncWithCloudAsync(Self(&svc), true, "launch or return"), "cloud sync");
    }

    static void TryRetryPendingSync(ProgressSyncService& svc) {
        State& s = *svc.s_;
        if (s.uploading || SocialLoginService::IsBusy() || Now() < s.nextCloudCheckAt) return;
        // The account was unlinked after the sync broke off, so there is nothing left to finish.
        if (!IsLinked()) {
            SetPendingSyncState(0);
            return;
        }
        if (!IsAuthenticated() || !IsPlayableScene(ActiveSceneName())) return;
        // The saved state decides, not the current user: 2 keeps the stricter handling of a
        // different account through any number of retries.
        const bool sameUser = PendingSyncState() != 2;
        s.nextCloudCheckAt = Now() + CloudCheckRetrySeconds;
        SocialLoginLog::Log(std::string("[ProgressSync] Previous sign-in sync incomplete; retrying (sameUser=") +
                            TrueFalse(sameUser) + ").");
        engine::Forget(SyncWithCloudAsync(Self(&svc), sameUser, "retry of an incomplete sync"), "cloud sync");
    }

    // An unfinished delete of the cloud copy is finished at the start, linked or not (a linked
    // player's sync does it before it compares).
    static void ResolvePendingDeleteAtStart(ProgressSyncService& svc) {
        State& s = *svc.s_;
        // The flag is set below once all conditions hold, so this is asked again on each Update
        // until the player is authenticated, and then no more.
        if (s.startupDeleteChecked || IsLinked() || DataDeletionStarted() || !IsAuthenticated()) return;
        s.startupDeleteChecked = true;
        std::error_code ec;
        if (!std::filesystem::exists(PendingCloudDeletePath(), ec)) return;
        // The reference is a parameter and not a capture: parameters are kept in the coroutine's
        // frame, while captures would die with the lambda object at the end of this function.
        auto resolve = [](Self self) -> engine::Task<> {
            auto pending = ResolvePendingCloudDeleteAsync(CurrentUserId());
            co_await pending;
        };
        engine::Forget(resolve(Self(&svc)), "pending cloud delete");
    }

    static void OnSceneLoadedReopenPanel(engine::Scene, engine::LoadSceneMode) {
        if (!SocialLoginService::ReopenPanelAfterRestore()) return;
        // Cleared before the search, so one restore reopens the panel at most once, even if the
        // loaded scene has none.
        SocialLoginService::SetReopenPanelAfterRestore(false);
        if (SocialLoginPanelController* panel = SocialLoginPanelController::Find()) panel->Show();
        else SocialLoginLog::Log("[ProgressSync] Panel not found in reloaded scene; nothing to reopen.");
    }
};

// Constructor and destructor are defined here because State is a complete type only in this
// source, and the unique_ptr needs that to destroy it.
ProgressSyncService::ProgressSyncService() : s_(std::make_unique<State>()) {}
ProgressSyncService::~ProgressSyncService() = default;

void ProgressSyncService::Describe(engine::TypeBuilder<ProgressSyncService>&) {}
ENGINE_REGISTER_COMPONENT(ProgressSyncService);

// The file names a cloud delete that is still owed. Wiped with the other local data, the
// unfinished delete would be forgotten.
void ProgressSyncService::KeepPendingDeleteAcrossWipe() { kit::LocalDataWiper::KeepAcrossWipe(std::string(PendingCloudDeleteFileName)); }

void ProgressSyncService::Init() {
    // Drops the cached value, so the next question reads the preference again even when the
    // service already exists.
    G().pendingSyncState = -1;
    if (Instance()) return;
    engine::GameObject::Create("ProgressSyncService")->AddComponent<ProgressSyncService>();
}

bool ProgressSyncService::CreationStep() {
    // Nothing below may run for an object the base refuses; it would add a second set of
    // listeners.
    if (!SocialLoginSingleton::CreationStep()) return false;
    engine::DontDestroyOnLoad(gameObject());
    PreferenceTracker::Attach();
    State& s = *s_;
    engine::Ref<ProgressSyncService> self(this);
    // The listener looks the service up on each event, so an event raised after its destruction
    // does nothing.
    auto mark = [self] {
        if (ProgressSyncService* svc = self.tryGet()) Flows::MarkDirty(*svc);
    };
    s.coinAdded = PreferenceTracker::CoinAddedEvent.AddListener(mark);
    s.coinRemoved = PreferenceTracker::CoinRemovedEvent.AddListener(mark);
    s.gemAdded = PreferenceTracker::GemAddedEvent.AddListener(mark);
    s.gemRemoved = PreferenceTracker::GemRemovedEvent.AddListener(mark);
    s.reachedLevel = PreferenceTracker::ReachedLevelIncreasedEvent.AddListener([mark](int32_t) { mark(); });
    // Takes up a change from an earlier run. The upload still waits for the cloud comparison, as
    // cloudChecked starts out false.
    if (IsLinked() && engine::PlayerPrefs::GetInt(PendingUploadPrefsKey, 0) == 1) s.dirty = true;
    s.sceneLoaded = engine::SceneManager::sceneLoaded().AddListener(&Flows::OnSceneLoadedReopenPanel);
    s.subscribed = true;
    return true;
}

void ProgressSyncService::DestructionStep() {
    // Both tests are needed: an object that was refused, or whose creation broke off, has no
    // listener ids to give back.
    if (IsInstance() && s_->subscribed) {
        State& s = *s_;
        PreferenceTracker::CoinAddedEvent.RemoveListener(s.coinAdded);
        PreferenceTracker::CoinRemovedEvent.RemoveListener(s.coinRemoved);
        PreferenceTracker::GemAddedEvent.RemoveListener(s.gemAdded);
        PreferenceTracker::GemRemovedEvent.RemoveListener(s.gemRemoved);
        PreferenceTracker::ReachedLevelIncreasedEvent.RemoveListener(s.reachedLevel);
        engine::SceneManager::sceneLoaded().RemoveListener(s.sceneLoaded);
        s.subscribed = false;
    }
    SocialLoginSingleton::DestructionStep();
}

// The order is the priority: progress already restored or waiting is shown first, and each of
// those branches returns because a scene load is under way. Of the last three branches at most one
// starts a flow per frame.
void ProgressSyncService::Update() {
    State& s = *s_;
    PreferenceTracker::Attach();
    if (s.homeReloadPending && IsPlayableScene(ActiveSceneName())) {
        s.homeReloadPending = false;
        SocialLoginLog::Log("[ProgressSync] Showing the progress restored during loading.");
        engine::SceneManager::LoadScene("Home");
        return;
    }
    if (s.deferredRestore && !s.syncInProgress && IsRestoreMoment()) {
        // Moved out and cleared before it is applied, so the same restore can't run again on the
        // next frame.
        State::PendingChoice restore = std::move(*s.deferredRestore);
        s.deferredRestore.reset();
        if (DataDeletionStarted()) return;
        Flows::ApplyRestore(*this, restore.cloud, restore.userId);
        Flows::ShowRestored(restore.cloud);
        return;
    }
    Flows::ResolvePendingDeleteAtStart(*this);
    if (s.syncInProgress || s.choice) return;
    // An unfinished sync goes before uploads and the first check, and SyncPending also keeps
    // CanUpload false until it is settled.
    if (SyncPending()) {
        Flows::TryRetryPendingSync(*this);
    } else if (s.cloudChecked) {
        if (s.dirty && !s.uploading && Now() >= s.uploadDueAt && Flows::CanUpload(*this))
            engine::Forget(UploadLocalAsync("debounced change"), "upload");
    } else {
        Flows::TryCheckCloud(*this);
    }
}

void ProgressSyncService::OnApplicationPause(bool paused) {
    State& s = *s_;
    if (paused) {
        s.pausedAtUtc = engine::WallClock::UtcNow();
        // Does not wait for the debounce, because the app may not come back to the foreground.
        if (s.dirty && !s.uploading && !s.syncInProgress && Flows::CanUpload(*this))
            engine::Forget(UploadLocalAsync("app pause"), "upload");
        return;
    }
    // Measured with the wall clock, since the game's own time may stand still in the background.
    // After a long absence another device may have played, so the gate is closed until the cloud
    // has been compared; after a short one uploads simply go on.
    if (s.pausedAtUtc && !s.choice && IsLinked() &&
        (engine::WallClock::UtcNow() - *s.pausedAtUtc).TotalSeconds() >= ResumeCheckAfterSeconds) {
        SocialLoginLog::Log("[ProgressSync] Back after a long pause; comparing with the cloud again.");
        s.cloudChecked = false;
        s.nextCloudCheckAt = 0;
    }
    s.pausedAtUtc.reset();
}

// True while a linked player's first comparison is still open. A question to the player or a
// started deletion ends it, as neither will be settled by waiting for the check.
bool ProgressSyncService::IsStartupCheckPending() {
    if (G().startupCheckOverride) return *G().startupCheckOverride;
    ProgressSyncService* svc = Instance();
    return svc && IsLinked() && !svc->s_->cloudChecked && !svc->s_->choice && !DataDeletionStarted();
}

void ProgressSyncService::MarkStartupSceneLoading() { G().startupSceneLoading = true; }
bool ProgressSyncService::startupSceneLoading() { return G().startupSceneLoading; }

// Read from the preferences once and then cached, as Update asks for it again and again; any
// negative value means not read yet.
int ProgressSyncService::PendingSyncState() {
    if (G().pendingSyncState < 0) G().pendingSyncState = engine::PlayerPrefs::GetInt(SyncPendingPrefsKey, 0);
    return G().pendingSyncState;
}

void ProgressSyncService::SetPendingSyncState(int value) {
    G().pendingSyncState = value;
    engine::PlayerPrefs::SetInt(SyncPendingPrefsKey, value);
    // Saved at once, so the mark survives the app being killed in the middle of a sync.
    engine::PlayerPrefs::Save();
}

// Linked means a provider is stored on this device; it does not mean the session is valid, which
// IsAuthenticated tests.
bool ProgressSyncService::IsLinked() { return !SocialLoginService::LinkedProvider().empty(); }

bool ProgressSyncService::DataDeletionStarted() { return G().dataDeletionStarted; }
void ProgressSyncService::SetDataDeletionStarted(bool value) { G().dataDeletionStarted = value; }

std::filesystem::path ProgressSyncService::PendingCloudDeletePath() {
    return engine::Application::persistentDataPath() / std::string(PendingCloudDeleteFileName);
}

// Order matters: the flag first stops new uploads and syncs, then the mark goes to disk so that a
// crash or failure is made good later, and then the running work is given time to end. Throws if
// the copy can't be shown to be gone.
engine::Task<> ProgressSyncService::DeleteCloudProgressAsync() {
    SetDataDeletionStarted(true);
    WritePendingCloudDelete(CurrentUserId());
    auto busy = [] {
        ProgressSyncService* svc = Instance();
        return svc && (svc->s_->uploading || svc->s_->syncInProgress);
    };
    const float start = Now();
    while (busy() && Now() - start < DeletionIdleWaitSeconds) co_await engine::Yield();
    for (int attempt = 1; attempt <= CloudDeleteAttempts; ++attempt) {
        auto remove = TryDeleteCloudProgressAsync("data deletion request");
        // The result is followed by a second look at running work, because the wait above may have
        // ended by timeout.
        if (co_await remove) {
            // An upload still under way could put the copy back: the delete is not done until
            // it is repeated, so the mark stays and the deletion reports a failure.
            if (busy()) {
                SocialLoginLog::Warning("[ProgressSync] An upload was still in flight; the cloud delete is repeated at the next sync of this user.");
                throw std::runtime_error("an upload of the progress was still under way");
            }
            ClearPendingCloudDelete();
            co_return;
        }
        // The pause grows with each attempt, 1000 after the first and 2000 after the second, and
        // there is none after the last.
        if (attempt < CloudDeleteAttempts) co_await engine::Delay(attempt * 1000);
    }
    SocialLoginLog::Warning("[ProgressSync] Cloud progress could not be deleted; it is retried at the next sync of this user.");
    throw std::runtime_error("the cloud progress could not be deleted");
}

// Failures are not thrown to the caller; they stay in the pending state and are retried. Whether
// the identity was linked before changes just the logged reason.
engine::Task<> ProgressSyncService::SyncAfterSignInAsync(bool wasLinked, bool sameUser) {
    auto sync = Flows::SyncWithCloudAsync(engine::Ref<ProgressSyncService>(this), sameUser,
                                          wasLinked ? "sign-in, identity was linked" : "sign-in");
    co_await sync;
}

// False means the upload was still running at the time limit; nothing is cancelled.
engine::Task<bool> ProgressSyncService::WaitForUploadIdleAsync() {
    const float start = Now();
    while (s_->uploading) {
        if (Now() - start > InFlightUploadWaitTimeoutSeconds) co_return false;
        co_await engine::Yield();
    }
    co_return true;
}

// The checked way to upload, used for debounced changes and app pause. A running sync does its own
// uploading, so this steps aside.
engine::Task<> ProgressSyncService::UploadLocalAsync(std::string reason) {
    if (s_->syncInProgress) co_return;
    auto upload = Flows::UploadLocalCoreAsync(engine::Ref<ProgressSyncService>(this), reason, true);
    co_await upload;
}

// The wallet may hand the record back as an object, as a string, or as a string holding quoted
// JSON. An object is dumped to text, {"a":1} in a string is returned as it is, and "{\"a\":1}"
// with its own quotes is unwrapped once.
std::optional<std::string> ProgressSyncService::ToJsonString(const api::Json& value) {
    if (value.IsNull()) return std::nullopt;
    if (!value.IsString()) return value.Dump();
    const std::string raw = value.AsString();
    const auto first = raw.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return raw;
    const std::string trimmed = raw.substr(first, raw.find_last_not_of(" \t\r\n") - first + 1);
    // The size test keeps a lone quote character, which is both front and back, from being taken
    // for a quoted text.
    if (trimmed.size() > 1 && trimmed.front() == '"' && trimmed.back() == '"') {
        try {
            // If it does not parse, the raw text is returned below, and FromJson in the caller
            // reports the error.
            return nlohmann::json::parse(trimmed).get<std::string>();
        } catch (const std::exception&) {
        }
    }
    return raw;
}

// Checks a downloaded record and brings it within what this game holds, so that what is
// applied is whole and sound: the reached level within the level order, no negative counter,
// pet forms and selections the pets have, hints under level numbers.
std::optional<ProgressSnapshot> ProgressSyncService::Sanitize(std::optional<ProgressSnapshot> snapshot) {
    if (!snapshot) return std::nullopt;
    ProgressSnapshot& s = *snapshot;
    // A record from a newer game version may mean things this one can't read, so it is dropped
    // whole instead of being applied in part.
    if (s.schemaVersion > ProgressSnapshot::CurrentSchemaVersion) {
        SocialLoginLog::Warning("[ProgressSync] Cloud snapshot has newer schema (" + std::to_string(s.schemaVersion) + " > " +
                                std::to_string(ProgressSnapshot::CurrentSchemaVersion) + "); ignoring.");
        return std::nullopt;
    }
    if (s.reachedLevel < 1) {
        SocialLoginLog::Warning("[ProgressSync] Cloud snapshot implausible (" + s.Summary() + "); ignoring.");
        return std::nullopt;
    }
    // Zero stands for an unknown level order; the upper limits are then left out, because clamping
    // to zero would destroy the progress.
    int orderCount = 0;
    try {
        orderCount = DataManager::GetLevelOrderCount();
    } catch (const std::exception&) {
    }
    // With 300 levels in the order, a record that reached 320 is brought down to 300.
    if (orderCount > 0) s.reachedLevel = std::min(s.reachedLevel, orderCount);
    s.currentLevel = std::max(1, s.currentLevel);
    if (orderCount > 0) s.currentLevel = std::min(s.currentLevel, orderCount);
    s.coinCount = std::max(0, s.coinCount);
    s.gemCount = std::max(0, s.gemCount);
    s.hammerCount = std::max(0, s.hammerCount);
    s.activeActionLevel = std::max(1, s.activeActionLevel);
    if (!s.socialRewards) s.socialRewards = SocialRewardFlags{};
    if (s.unlocks) {
        // Forms run from 0 to 6; a selection may also be -1 for none.
        constexpr int32_t LastForm = 6;
        auto isPet = [](const std::string& name) {
            for (PlayerData::PetType pet : PlayerData::AllPets)
                if (PlayerData::PetName(pet) == name) return true;
            return false;
        };
        UnlockState& u = *s.unlocks;
        if (u.unlockedPets) {
            std::erase_if(*u.unlockedPets, [&](const auto& e) { return !isPet(e.first); });
            // An absent list stays absent and is not turned into an empty one, as the two are
            // different in the record.
            for (auto& [name, forms] : *u.unlockedPets)
                if (forms) std::erase_if(*forms, [](int32_t f) { return f < 0 || f > LastForm; });
        }
        if (u.selectedPets) {
            std::erase_if(*u.selectedPets, [&](const auto& e) { return !isPet(e.first); });
            // A bad selection becomes none and the entry stays: 7 turns into -1, while 6 is kept.
            for (auto& [name, index] : *u.selectedPets)
                if (index < -1 || index > LastForm) index = -1;
        }
        if (u.hintsOpened) {
            std::erase_if(*u.hintsOpened, [](const auto& e) {
                const std::string& name = e.first;
                // Nine digits at most, so stoi below can't overflow: 999999999 still fits in an
                // int. Together with the digit test this means it can't throw; "0" is then removed
                // and "12" stays.
                if (name.empty() || name.size() > 9) return true;
                for (char c : name)
                    if (c < '0' || c > '9') return true;
                return std::stoi(name) < 1;
            });
            for (auto& [name, hints] : *u.hintsOpened)
                if (hints) std::erase_if(*hints, [](int32_t h) { return h < 0; });
        }
    }
    return snapshot;
}

bool ProgressSyncService::cloudChecked() const { return s_->cloudChecked; }
bool ProgressSyncService::dirty() const { return s_->dirty; }
bool ProgressSyncService::uploading() const { return s_->uploading; }
bool ProgressSyncService::syncInProgress() const { return s_->syncInProgress; }
bool ProgressSyncService::choicePending() const { return s_->choice.has_value(); }
// Covers both a restore not yet applied and one applied but not yet shown.
bool ProgressSyncService::restorePending() const { return s_->deferredRestore.has_value() || s_->homeReloadPending; }

// Passing nullopt removes the override and brings the real answer back.
void ProgressSyncService::SetStartupCheckPending(std::optional<bool> pending) { G().startupCheckOverride = pending; }

// Returned by reference so that other code can install the test. The static is made on first use,
// so it can be set at any point of the start-up.
std::function<bool(const engine::Scene&)>& ProgressSyncService::sceneHoldsLevel() {
    static std::function<bool(const engine::Scene&)> holdsLevel;
    return holdsLevel;
}

void ProgressSyncService::ResetForTests() {
    // Destroyed first, while the event sources and ids are still as they were, so that
    // DestructionStep can take its listeners away before the trackers are reset.
    if (ProgressSyncService* s = Instance()) engine::DestroyImmediate(s->gameObject());
    SetInstance(nullptr);
    G() = Statics{};
    PreferenceTracker::ResetForTests();
    CloudSaveConflictPopup::ResetForTests();
}

}  // namespace game
