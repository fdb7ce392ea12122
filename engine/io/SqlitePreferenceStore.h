#pragma once
// Preferences in one SQLite file. Changes are committed at a Save, and at a frame's end together
// with those of the frames before it at most once a commit spacing (a second), in one
// transaction in a WAL journal, without a disk sync: a crash keeps everything committed before
// it and never leaves a half-written store. On a thread of the store's own the journal is synced
// after a Save (within a second; what was saved then lasts a power cut) and
// copied into the file whenever it has grown to 1 MB, after which that thread starts it over, so
// that it never grows with the session and no sync waits on the thread that commits. Values are
// cached in memory, so reads cost no query, and no write waits: when another process holds the
// file's lock, changes stay in memory and are written (all at once) at a later frame or Save
// once it lets go.
//
// The file is fully checked when it opens. A file that can be read but not written (a
// read-only file, folder or mount, a journal link that leads nowhere) is read, and this
// session's changes stay in memory; Unkept() then says why. Only a file that cannot be read
// as a store (not a database, corrupt, unreadable) is renamed to
// "<name>.damaged-<UTC yyyyMMddHHmmss>" (its journal files alongside), never deleted; the
// error names both paths and the store starts empty. A row that cannot be read as a value is
// kept, as text, under "<key>_malformed_backup" before anything can replace it.
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/io/PreferenceStore.h"

namespace engine {

class SqlitePreferenceStore : public PreferenceStore {
public:
    static constexpr std::chrono::milliseconds kCommitSpacing{1000};

    explicit SqlitePreferenceStore(std::filesystem::path file, std::chrono::milliseconds commitSpacing = kCommitSpacing);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // The store file in the application's data folder.
    static std::filesystem::path DefaultFile();

    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    // Commits what is pending (or, after a failed write, everything) and has the journal synced
    // on the store's own thread.
    void Save() override;
    void Poll() override;
    void Close() override;
    std::optional<std::string> Unkept() const override;

    const std::filesystem::path& file() const;
    // False when the file could not be used for writing: changes then live for this session only.
    bool persistent() const;
    // The file was read but cannot be written.
    bool readOnly() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
