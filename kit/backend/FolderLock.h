#pragma once
// An exclusive lock on a file of a data folder, shared by every process of that folder: sessions
// started together take turns where one would otherwise undo the other (two registrations, two
// refreshes of a refresh token that serves once). Waiting ends when the program ends.
#include <string>

namespace kit {

class FolderLock {
public:
    // Blocks until the lock is held (at once for an empty folder, or a folder this process cannot
    // write that holds no lock file: nothing to share, see engine/io/LockFile.h); throws when the
    // program is ending meanwhile or the lock file cannot be opened.
    FolderLock(const std::string& folder, const std::string& name);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace kit
