#include "kit/backend/FolderLock.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "api/TrafficGate.h"
#include "engine/io/LockFile.h"

namespace kit {

FolderLock::FolderLock(const std::string& folder, const std::string& name) {
    if (folder.empty()) return;  // no folder: nothing is shared
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (std::filesystem::path(folder) / name).string();
    fd_ = engine::OpenLockFile(path);
    if (fd_ == engine::kNoLockFile) return;
    if (fd_ < 0) throw std::runtime_error("the lock file " + path + " cannot be opened: " + std::strerror(errno));
    // Polled rather than blocking, so that a program ending while another holds it is not held.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error != EWOULDBLOCK && error != EINTR) {
            ::close(fd_);
            throw std::runtime_error("the lock file " + path + " cannot be locked: " + std::strerror(error));
        }
        if (api::TrafficGate::Wait(std::chrono::milliseconds(10))) {
            ::close(fd_);
            throw std::runtime_error("the program is ending: the lock " + path + " was not taken");
        }
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace kit
