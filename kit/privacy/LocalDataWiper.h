#pragma once
// The local half of a data deletion: erases every preference and everything in the app's data
// folder, and keeps the marks that make an interrupted deletion finish at the next start.
#include <filesystem>
#include <string>
#include <string_view>

namespace kit {

class LocalDataWiper {
public:
    // 1 while a local erase is pending.
    static constexpr std::string_view PendingKey = "com.zelvo.privacy.pendingWipe";
    // 1 while the game's own deletion (the cloud copy) has not succeeded. The erase carries it
    // over, so that a failed cloud deletion is repeated at a later start.
    static constexpr std::string_view GameDataPendingKey = "com.zelvo.privacy.pendingGameDataDelete";

    // Erases when the mark is set; answers whether it did.
    static bool WipeIfPending(const std::filesystem::path& root);
    // Clears the preferences (a failure escapes) and deletes every entry of `root`; the
    // preference store's own files are cleared through the store, never deleted under it.
    static void Wipe(const std::filesystem::path& root);
    static void MarkPending();

    static bool IsGameDataPending();
    static void MarkGameDataPending();
    static void ClearGameDataPending();

    // A file at the root of the data folder that every erase leaves (a mark that must outlive
    // the erase, as the game's unfinished cloud delete does).
    static void KeepAcrossWipe(std::string fileName);

    // Once per start, before the first scene: a pending erase of the app's data folder.
    static bool OnBeforeSceneLoad();
};

}  // namespace kit
