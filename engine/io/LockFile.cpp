#include "engine/io/LockFile.h"

#include <fcntl.h>

#include <cerrno>

namespace engine {

int OpenLockFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM)) return fd;
    const int error = errno;
    const int readOnly = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (readOnly >= 0) return readOnly;
    if (errno == ENOENT) return kNoLockFile;
    errno = error;  // why it could not be made is the reason to tell
    return -1;
}

}  // namespace engine
