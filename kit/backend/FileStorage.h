#pragma once
// The account files in one folder. Every write goes to a temporary file in the same folder, is
// flushed to disk and renamed over the old file, so a crash leaves the old or the new file whole.
// One lock serialises every operation on the folder. While the files are kept in memory, what is
// written (and deleted) stays in the process and the folder's files are only read. A folder this
// process may not write (a read-only folder or mount) turns that on at its first refused change,
// said once in the log: the session signs in all the same and the folder is untouched.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "kit/backend/ILogger.h"

namespace kit {

class FileStorage {
public:
    FileStorage(const std::string& dataDirectory, std::shared_ptr<ILogger> logger);

    std::string ReadData(const std::string& fileName) const;  // empty when missing or unreadable
    void WriteData(const std::string& fileName, const std::string& data);
    void DeleteFile(const std::string& fileName);
    bool Exists(const std::string& fileName) const;
    void Copy(const std::string& from, const std::string& to);  // throws when `from` is missing
    // Renames `from` over `to` (both in the folder) in one step.
    void Replace(const std::string& from, const std::string& to);

    // From now on, or no longer, every storage keeps its writes in memory, over the files as they
    // are: for a session whose back end keeps its accounts in memory, so that the account it
    // registers there does not replace the one the folder's back end knows. Either starts afresh.
    static void KeepInMemory(bool keep);
    static bool KeptInMemory();

    const std::string& Directory() const { return _dataDirectory; }
    std::recursive_mutex& Lock() const { return _lock; }

private:
    std::string Path(const std::string& fileName) const;
    void WriteAtomically(const std::string& fileName, const std::string& data);
    // The content kept in memory for a file (none: a deleted one), or false when none is kept.
    bool KeptContent(const std::string& fileName, std::optional<std::string>& content) const;
    void Keep(const std::string& fileName, std::optional<std::string> content);
    // True when the folder refused a change for want of the right to write: the files are kept in
    // memory from then on.
    bool KeepsAfterRefusal(const std::error_code& refusal) const;

    std::string _dataDirectory;
    std::shared_ptr<ILogger> _logger;
    mutable std::recursive_mutex _lock;
};

}  // namespace kit
