/*
 * Clears the preferences and then walks the data folder, deleting entry by entry while leaving out
 * the preference store's files and the registered file names. Two integer marks in the preferences
 * steer it: one asks for a local erase, the other records an unfinished game deletion and is
 * written back after the clearing. Single entries that cannot be deleted are logged and skipped,
 * so one failure does not stop the rest.
 */
#include "kit/privacy/LocalDataWiper.h"

#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "kit/core/ZelvoLogger.h"

namespace kit {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view Prefix = "[ZelvoSdkCheck] Privacy: ";

// The preference store's file when it is a file: deleting it under the open store would lose
// every later write of this run, the pending mark among them.
std::optional<fs::path> StoreFile() {
    // A store of another kind has no file to protect, and the folder is then wiped without that
    // exception.
    auto* sqlite = dynamic_cast<engine::SqlitePreferenceStore*>(&engine::PlayerPrefs::Store());
    if (!sqlite) return std::nullopt;
    return sqlite->file();
}

bool IsStoreFile(const fs::path& entry, const fs::path& store) {
    if (entry.parent_path() != store.parent_path()) return false;
    const std::string name = entry.filename().string(), base = store.filename().string();
    // SQLite keeps its log, shared memory and journal beside the database: for "prefs.db" the name
    // "prefs.db-wal" is spared too, while "prefs.db.bak" is not.
    return name == base || name == base + "-wal" || name == base + "-shm" || name == base + "-journal";
}

// Whether `folder` holds `store` somewhere below it.
bool Holds(const fs::path& folder, const fs::path& store) {
    // Climbs from the store's folder: for /data/a/b/prefs.db it compares /data/a/b, /data/a and
    // /data, then stops at the root. The comparison is by path text, so both paths must be spelled
    // alike.
    for (fs::path p = store.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
        if (p == folder) return true;
    return false;
}

void DeleteEntry(const fs::path& entry) {
    std::error_code ec;
    fs::remove_all(entry, ec);
    if (ec) ZelvoLogger::LogError(std::string(Prefix) + "could not delete " + entry.filename().string() + ": " + ec.message());
}

std::set<std::string>& KeptFiles() {
    static std::set<std::string> kept;
    return kept;
}

// Files first, then folders, each on its own; the store's files and the kept files stay.
void WipeFolder(const fs::path& folder, const std::optional<fs::path>& store, bool top) {
    // Entries are collected before anything is deleted, as changing a folder during its iteration
    // gives unspecified results.
    std::vector<fs::path> files, folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // A link to a folder counts as a file, so the link itself is removed and its target is
        // never entered.
        const bool isFolder = !entry.is_symlink() && entry.is_directory();
        (isFolder ? folders : files).push_back(entry.path());
    }
    for (const fs::path& file : files) {
        // Kept names count only directly under the root; a file of the same name in a subfolder is
        // deleted.
        if (top && KeptFiles().count(file.filename().string())) continue;
        if (!store || !IsStoreFile(file, *store)) DeleteEntry(file);
    }
    for (const fs::path& sub : folders) {
        // A folder above the store cannot be removed whole, so it is emptied around the store's
        // files.
        if (store && Holds(sub, *store)) WipeFolder(sub, store, false);
        else DeleteEntry(sub);
    }
}

// The store names the file as it was given; compare in the folder's terms.
std::optional<fs::path> StoreFileIn(const fs::path& root) {
    auto store = StoreFile();
    if (!store) return std::nullopt;
    std::error_code ec;
    const fs::path canonicalRoot = fs::weakly_canonical(root, ec);
    const fs::path canonicalStore = fs::weakly_canonical(*store, ec);
    if (ec) return store;
    // Rebuilds the store's path below `root` as the caller spelled it, since the directory
    // iterator yields paths in that spelling. With root /data/files and a store at
    // /data/files/db/prefs.db, the relative part is db/prefs.db. A relative path that begins with
    // ".." means the store lies outside the folder and needs no protection.
    const fs::path relative = canonicalStore.lexically_relative(canonicalRoot);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return root / relative;
}

}  // namespace

bool LocalDataWiper::WipeIfPending(const fs::path& root) {
    if (engine::PlayerPrefs::GetInt(PendingKey, 0) != 1) return false;
    Wipe(root);
    return true;
}

void LocalDataWiper::Wipe(const fs::path& root) {
    // Read before DeleteAll, which removes this mark with everything else. PendingKey is not
    // written back, so a caller that wants another erase at the next start must set it again.
    const bool gameDataPending = IsGameDataPending();
    engine::PlayerPrefs::DeleteAll();
    if (gameDataPending) engine::PlayerPrefs::SetInt(GameDataPendingKey, 1);
    engine::PlayerPrefs::Save();
    try {
        std::error_code ec;
        if (fs::is_directory(root, ec)) WipeFolder(root, StoreFileIn(root), true);
        ZelvoLogger::Log(std::string(Prefix) + "local data wiped");
    } catch (const std::exception& e) {
        ZelvoLogger::LogError(std::string(Prefix) + "could not wipe '" + root.string() + "': " + e.what());
    }
}

// The names live in process memory only, so each run must register them before an erase, including
// the one in OnBeforeSceneLoad.
void LocalDataWiper::KeepAcrossWipe(std::string fileName) { KeptFiles().insert(std::move(fileName)); }

void LocalDataWiper::MarkPending() {
    engine::PlayerPrefs::SetInt(PendingKey, 1);
    engine::PlayerPrefs::Save();
}

bool LocalDataWiper::IsGameDataPending() { return engine::PlayerPrefs::GetInt(GameDataPendingKey, 0) == 1; }

void LocalDataWiper::MarkGameDataPending() {
    engine::PlayerPrefs::SetInt(GameDataPendingKey, 1);
    engine::PlayerPrefs::Save();
}

void LocalDataWiper::ClearGameDataPending() {
    // Spares a write to storage when there is no mark to remove.
    if (!engine::PlayerPrefs::HasKey(GameDataPendingKey)) return;
    engine::PlayerPrefs::DeleteKey(GameDataPendingKey);
    engine::PlayerPrefs::Save();
}

bool LocalDataWiper::OnBeforeSceneLoad() { return WipeIfPending(engine::Application::persistentDataPath()); }

}  // namespace kit
