#pragma once
// Preferences in one SQLite file. Every change is its own committed transaction in a WAL
// journal, so a crash keeps every change made before it and never leaves a half-written
// store. Values are cached in memory, so reads cost no query.
//
// A file that cannot be read as a store (not a database, corrupt, unreadable) is renamed to
// "<name>.damaged-<UTC yyyyMMddHHmmss>" (its journal files alongside), never deleted; the
// error names both paths and the store starts empty. A file that is only unavailable for
// now (locked, read-only, disk full, I/O error) is left as it is and this session's changes
// stay in memory.
#include <filesystem>
#include <memory>

#include "engine/io/PreferenceStore.h"

namespace engine {

class SqlitePreferenceStore : public PreferenceStore {
public:
    explicit SqlitePreferenceStore(std::filesystem::path file);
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
    // Writes again whatever a failed write left behind and checkpoints the journal into the file.
    void Save() override;

    const std::filesystem::path& file() const;
    // False when the file could not be used: changes then live for this session only.
    bool persistent() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
