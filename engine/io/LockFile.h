#pragma once
// Opens a file that processes of one folder lock (flock) to take turns. A folder this process
// may not write (a read-only folder or mount) still shares a lock file that is there: it is
// opened read-only, which flock allows. Without one there is nothing to share, as this process
// can write nothing there: the caller goes on without the lock.
#include <string>

namespace engine {

// Not a descriptor: the folder cannot be written and holds no lock file.
constexpr int kNoLockFile = -2;

// The descriptor (made 0600 when missing), kNoLockFile, or -1 with errno set.
int OpenLockFile(const std::string& path);

}  // namespace engine
