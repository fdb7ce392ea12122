#pragma once
// The player's right to have their data deleted: the back end is asked first, then the game
// deletes what it keeps elsewhere (its hook, waited for at most GameHookTimeout), the outside
// SDKs forget the device and everything stored locally is erased. A mark set as soon as the back
// end accepted makes the local erase finish at the next start when the run is cut short; a second
// mark, carried over every erase, repeats the game's deletion until it succeeds.
// Main thread only.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "api/Guid.h"
#include "engine/tasks/Task.h"

namespace kit {

class ZelvoPrivacy {
public:
    static constexpr std::string_view LogPrefix = "[ZelvoSdkCheck] Privacy: ";
    static constexpr std::chrono::seconds DefaultGameHookTimeout{15};

    // Replaceable steps; the defaults talk to the back end and the SDKs.
    static std::function<engine::Task<api::Guid>()> CreateDeletionRequest;
    static std::function<void()> EraseThirdPartyData;
    // The folder to erase; none: the app's data folder.
    static std::optional<std::filesystem::path> DataRoot;
    static std::optional<std::string> UserIdOverride;
    static std::chrono::milliseconds GameHookTimeout;

    // The signed-in account's id as GUID text; none without one (or on any failure).
    static std::optional<std::string> UserId();
    static void CopyUserIdToClipboard();
    // One deletion at a time: a call while one runs gets the same task. True when the back end
    // accepted the request and the local erase ran; false when the request failed, and then
    // nothing was touched.
    static engine::Task<bool> DeleteMyDataAsync();
    static void RestartApp();

    // The game's deletion of what it keeps elsewhere (the cloud copy of the progress).
    static const std::function<engine::Task<>()>& DeleteGameDataAsync();
    static void SetDeleteGameDataAsync(std::function<engine::Task<>()> hook);

    // At the start of the program, before the first scene: finishes an erase that a cut-short
    // run left pending, and repeats a game deletion that has not succeeded yet once the back end
    // has started.
    static void FinishPendingDeletionAtStart();
    // The game's deletion again when its mark is set; answers whether it succeeded.
    static engine::Task<bool> RepeatPendingGameDataDeletionAsync();

    static engine::Task<api::Guid> CreateDeletionRequestOnBackend();
    static void EraseThirdPartyDataOnDevice();

    static void ResetForTests();

private:
    static engine::Task<bool> RunDeletionAsync();
    static engine::Task<bool> TrackedDeletionAsync();
    static engine::Task<bool> RunGameHookAsync();
};

}  // namespace kit
