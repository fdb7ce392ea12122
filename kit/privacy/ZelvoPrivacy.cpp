/*
 * Runs a data deletion as one chain of coroutines: the back end's request, the game's hook, the
 * outside SDKs, then the local erase. DeleteMyDataAsync shares the running task through a static
 * state, TrackedDeletionAsync empties that slot at the end, and RunDeletionAsync does the steps in
 * order. Only a failed request stops the chain with false; a failing hook or SDK step is logged
 * and the erase goes on. LocalDataWiper keeps the marks that FinishPendingDeletionAtStart reads in
 * a later run, where the hook may have to wait for the back end's start event.
 */
#include "kit/privacy/ZelvoPrivacy.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/io/Application.h"
#include "kit/analytics/ZelvoFirebaseService.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/AuthorizedCall.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/core/KitErrors.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/privacy/AppRestarter.h"
#include "kit/privacy/LocalDataWiper.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Clipboard.h"
#include "platform/ConsentInformation.h"

namespace kit {
namespace {

struct ZelvoPrivacyState {
    // Valid only while a deletion is unfinished.
    engine::Task<bool> running;
    std::function<engine::Task<>()> gameHook;
    // Set while a listener waits for the back end to start; it keeps a second one from being
    // added.
    std::optional<KitEvent<>::Id> repeatOnStart;
};

ZelvoPrivacyState& zelvoPrivacyState() {
    static ZelvoPrivacyState s;
    return s;
}

std::string Line(std::string_view text) { return std::string(ZelvoPrivacy::LogPrefix) + std::string(text); }

void Info(std::string_view text) { ZelvoLogger::Log(Line(text)); }
void Error(std::string_view text) { ZelvoLogger::LogError(Line(text)); }

// One forget or reset call of an outside SDK, on its own so that the others still run.
void EraseStep(std::string_view name, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Error(fmt::format("third party erase step failed: {} {}", name, e.what()));
    }
}

std::filesystem::path Root() {
    return ZelvoPrivacy::DataRoot ? *ZelvoPrivacy::DataRoot : engine::Application::persistentDataPath();
}

// Starts the game's deletion now if the back end is up, or else once its start event fires. It
// does nothing without the mark, so it can be called at every start.
void RepeatWhenBackendStarted() {
    if (!LocalDataWiper::IsGameDataPending()) return;
    bool started = false;
    try {
        started = ZelvoApi::IsInitialized();
    } catch (const std::exception&) {
    }
    if (started) {
        engine::Forget([]() -> engine::Task<> { co_await ZelvoPrivacy::RepeatPendingGameDataDeletionAsync(); }(),
                       "game data deletion");
        return;
    }
    if (zelvoPrivacyState().repeatOnStart) return;
    zelvoPrivacyState().repeatOnStart = ZelvoApi::OnInitialized.Add([] {
        // The listener works once: it removes itself and empties the slot before calling again, so
        // that the second pass can add a new listener if the back end still does not report itself
        // as started.
        if (zelvoPrivacyState().repeatOnStart) ZelvoApi::OnInitialized.Remove(*zelvoPrivacyState().repeatOnStart);
        zelvoPrivacyState().repeatOnStart.reset();
        RepeatWhenBackendStarted();
    });
}

}  // namespace

std::function<engine::Task<api::Guid>()> ZelvoPrivacy::CreateDeletionRequest = ZelvoPrivacy::CreateDeletionRequestOnBackend;
std::function<void()> ZelvoPrivacy::EraseThirdPartyData = ZelvoPrivacy::EraseThirdPartyDataOnDevice;
std::optional<std::filesystem::path> ZelvoPrivacy::DataRoot;
std::optional<std::string> ZelvoPrivacy::UserIdOverride;
std::chrono::milliseconds ZelvoPrivacy::GameHookTimeout = ZelvoPrivacy::DefaultGameHookTimeout;

std::optional<std::string> ZelvoPrivacy::UserId() {
    if (UserIdOverride) return UserIdOverride;
    try {
        auto authentication = ApiUtil::Authentication();
        // No account, no user, an empty id and an exception all end in the same answer, nullopt,
        // so callers have one case to handle.
        if (!authentication || !authentication->HasUser()) return std::nullopt;
        const api::Guid id = authentication->User().Id;
        if (id.IsEmpty()) return std::nullopt;
        std::string text = id.ToString();
        if (text.empty()) return std::nullopt;
        return text;
    } catch (...) {
        return std::nullopt;
    }
}

void ZelvoPrivacy::CopyUserIdToClipboard() {
    // Without an id the clipboard keeps what it held.
    if (auto id = UserId()) platform::Clipboard::SetText(*id);
}

engine::Task<bool> ZelvoPrivacy::DeleteMyDataAsync() {
    if (zelvoPrivacyState().running.valid()) return zelvoPrivacyState().running;
    engine::Task<bool> task = TrackedDeletionAsync();
    // A deletion that finishes without suspending has already emptied the slot inside
    // TrackedDeletionAsync. Storing its task here would fill the slot again, and every later call
    // would get that old result instead of a new deletion.
    if (!task.IsCompleted()) zelvoPrivacyState().running = task;
    return task;
}

// Forgets the running deletion from inside it, so that the task's state outlives the reset.
engine::Task<bool> ZelvoPrivacy::TrackedDeletionAsync() {
    bool result = false;
    try {
        result = co_await RunDeletionAsync();
    } catch (...) {
        // An exception can get this far, for instance when clearing the preferences fails in Wipe.
        // The slot is emptied on this path too, or later calls would keep receiving the failed
        // task.
        zelvoPrivacyState().running = {};
        throw;
    }
    zelvoPrivacyState().running = {};
    co_return result;
}

engine::Task<bool> ZelvoPrivacy::RunDeletionAsync() {
    api::Guid id;
    try {
        if (!CreateDeletionRequest) throw InvalidOperationError("no deletion request step");
        // Nothing local has changed up to here, so a failure leaves the player's data and marks as
        // they were.
        id = co_await CreateDeletionRequest();
    } catch (const std::exception& e) {
        Error(std::string("deletion request failed: ") + e.what());
        co_return false;
    }
    Info(fmt::format("deletion request created id={}", id.ToString()));
    // Set only after the back end accepted, and before the hook, whose wait can last for seconds
    // in which the app may be closed.
    LocalDataWiper::MarkPending();

    if (zelvoPrivacyState().gameHook) {
        // Marked before the hook starts, so a run that ends in the middle of it still leaves the
        // mark. The hook's answer is not used here: on failure or timeout the mark simply stays
        // for a later start.
        LocalDataWiper::MarkGameDataPending();
        co_await RunGameHookAsync();
    }
    try {
        if (EraseThirdPartyData) EraseThirdPartyData();
    } catch (const std::exception& e) {
        Error(std::string("third party erase step failed: ") + e.what());
    }
    LocalDataWiper::Wipe(Root());
    // Wipe has just removed this mark with the other preferences. Setting it again makes the next
    // start erase once more, which covers whatever this process writes before it ends.
    LocalDataWiper::MarkPending();
    co_return true;
}

// The game's hook, waited for at most GameHookTimeout. Its mark is cleared only when it
// succeeded, also when that happens after the wait ended.
engine::Task<bool> ZelvoPrivacy::RunGameHookAsync() {
    engine::Task<> hook;
    try {
        hook = zelvoPrivacyState().gameHook();
    } catch (const std::exception& e) {
        Error(std::string("game data delete failed: ") + e.what());
        co_return false;
    }
    // A hook that returns an empty task is treated as finished successfully.
    if (!hook.valid()) hook = engine::CompletedTask();
    const auto timeout = GameHookTimeout;
    // Named before the await: g++ 12 cannot keep a braced list in a coroutine frame.
    std::vector<engine::Task<>> racers;
    // The order matters: the hook has index 0, so any other index from WhenAny means that the
    // delay ended first.
    racers.push_back(hook);
    racers.push_back(engine::Delay(static_cast<int>(timeout.count())));
    auto race = engine::WhenAny(std::move(racers));
    const int first = co_await race;
    if (first != 0) {
        // The cast drops fractions: a timeout of 1500 ms is logged as 1s.
        Error(fmt::format("game data delete timed out after {}s, continuing",
                          std::chrono::duration_cast<std::chrono::seconds>(timeout).count()));
        // The continuation is attached to the hook's own task, so holding the state by a shared
        // pointer in it would make the state keep itself alive. The weak pointer avoids that
        // cycle.
        std::weak_ptr<engine::detail::TaskState<void>> late = hook.state();
        hook.ContinueWith([late] {
            auto st = late.lock();
            if (!st) return;
            st->observed = true;
            // A late success clears the mark, while a late error leaves it for another attempt.
            // The deletion itself has moved on by then and does not wait for this.
            if (!st->error) LocalDataWiper::ClearGameDataPending();
        });
        co_return false;
    }
    try {
        // The race only tells that the hook ended; Result brings out an exception it ended with,
        // so that a failure does not clear the mark.
        hook.Result();
    } catch (const std::exception& e) {
        Error(std::string("game data delete failed: ") + e.what());
        co_return false;
    }
    LocalDataWiper::ClearGameDataPending();
    co_return true;
}

void ZelvoPrivacy::RestartApp() { AppRestarter::Restart(); }

const std::function<engine::Task<>()>& ZelvoPrivacy::DeleteGameDataAsync() { return zelvoPrivacyState().gameHook; }
void ZelvoPrivacy::SetDeleteGameDataAsync(std::function<engine::Task<>()> hook) {
    zelvoPrivacyState().gameHook = std::move(hook);
}

void ZelvoPrivacy::FinishPendingDeletionAtStart() {
    // The erase comes first and carries the game deletion's mark over, so the call after it still
    // finds the mark.
    LocalDataWiper::OnBeforeSceneLoad();
    RepeatWhenBackendStarted();
}

engine::Task<bool> ZelvoPrivacy::RepeatPendingGameDataDeletionAsync() {
    // With the mark set but no hook registered the answer is false and the mark stays, so the game
    // has to set its hook before the back end starts for the repeat to happen in this run.
    if (!LocalDataWiper::IsGameDataPending() || !zelvoPrivacyState().gameHook) co_return false;
    Info("repeating the game data delete of an earlier deletion");
    co_return co_await RunGameHookAsync();
}

engine::Task<api::Guid> ZelvoPrivacy::CreateDeletionRequestOnBackend() {
    auto authentication = ApiUtil::Authentication();
    // The exception reaches RunDeletionAsync, which logs it and answers false before anything is
    // erased.
    if (!authentication || !ZelvoApi::AuthenticationService().IsAuthenticated()) throw InvalidOperationError("not authenticated");
    // Captures the authentication by value, because the call runs off the main thread and must not
    // refer to this coroutine's locals.
    auto create = [authentication] {
        return AuthorizedCall(*authentication, [](const std::string& token) {
            auto api = ApiUtil::DeletionRequestApi();
            // The token is the one AuthorizedCall passes in for this invocation, so it is set
            // inside the callback and not once outside.
            api->GetConfiguration()->AccessToken = token;
            return api->CreateDeletionRequest();
        });
    };
    auto pending = OffMainThread(create);
    auto answer = co_await pending;
    // Without an answer there is no id to report, so this counts as a failed request and the
    // deletion stops.
    if (!answer) throw std::runtime_error("the deletion request was answered without data");
    co_return answer->Id;
}

void ZelvoPrivacy::EraseThirdPartyDataOnDevice() {
    EraseStep("Attribution.GdprForgetMe", [] { platform::Attribution::GdprForgetMe(); });
    // Analytics is reset only when Firebase is running; otherwise the step is logged as skipped
    // and the consent reset still follows.
    if (ZelvoFirebaseService::IsInitialized())
        EraseStep("Analytics.ResetAnalyticsData", [] { platform::Analytics::ResetAnalyticsData(); });
    else
        Info("third party erase step skipped: Analytics.ResetAnalyticsData, Firebase is not initialized");
    EraseStep("ConsentInformation.Reset", [] { platform::ConsentInformation::Reset(); });
}

void ZelvoPrivacy::ResetForTests() {
    // The listener must go before the state is replaced, because the id needed to remove it is
    // stored there.
    if (zelvoPrivacyState().repeatOnStart) ZelvoApi::OnInitialized.Remove(*zelvoPrivacyState().repeatOnStart);
    zelvoPrivacyState() = ZelvoPrivacyState{};
    CreateDeletionRequest = CreateDeletionRequestOnBackend;
    EraseThirdPartyData = EraseThirdPartyDataOnDevice;
    DataRoot.reset();
    UserIdOverride.reset();
    GameHookTimeout = DefaultGameHookTimeout;
}

}  // namespace kit
