#pragma once
// The account files in one folder. Every write goes to a temporary file in the same folder, is
// flushed to disk and renamed over the old file, so a crash leaves the old or the new file whole.
// One lock serialises every operation on the folder. In a folder this process may not write (a
// read-only folder or mount) the files change in memory for the session from the first refused
// change on, said once in the log: the session signs in all the same and the folder is untouched.
#include <map>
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

    const std::string& Directory() const { return _dataDirectory; }
    std::recursive_mutex& Lock() const { return _lock; }

private:
    std::string Path(const std::string& fileName) const;
    void WriteAtomically(const std::string& fileName, const std::string& data);
    // True when the folder refused a change for want of the right to write: from then on the
    // changes are kept in memory.
    bool KeptInMemory(const std::error_code& refusal);
    const std::optional<std::string>* Kept(const std::string& fileName) const;

    std::string _dataDirectory;
    std::shared_ptr<ILogger> _logger;
    mutable std::recursive_mutex _lock;
    bool _unwritable = false;
    std::map<std::string, std::optional<std::string>> _kept;  // nullopt: deleted for the session
};

}  // namespace kit
