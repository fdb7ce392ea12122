/*
 * Holds an flock on a file in the data folder for as long as this process keeps its descriptor
 * open. The descriptor and the refused flag are process-wide statics, so taking, releasing and
 * asking work without an object. The lock decides who owns the folder; the process id in the file
 * only serves the message.
 */
#include "app/DataFolderSession.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/io/LockFile.h"

namespace app {
namespace {

// -1 means that no lock is held.
int& HeldFd() {
    static int fd = -1;
    return fd;
}
bool& RefusedStart() {
    static bool refused = false;
    return refused;
}

// The holder writes its process id into the file, so that a refused start can name it.
std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    const std::string pid = n > 0 ? std::string(text, static_cast<size_t>(n)) : "";
    // "4711\n" gives 4711; an empty or unreadable file gives no digits, and the holder is then
    // named without an id.
    const size_t end = pid.find_first_not_of("0123456789");
    const std::string digits = pid.substr(0, end);
    return digits.empty() ? "another game process" : "another game process (pid " + digits + ")";
}

void WriteHolder(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, so that no tail of a longer old id remains. A failure is ignored, as it costs
    // only the name in a message.
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
}

}  // namespace

std::optional<std::string> DataFolderSession::Take(const std::filesystem::path& folder) {
    // Asked again, the process keeps what it has: flock treats a second open of the file as
    // another holder, so it would be refused by its own lock.
    if (HeldFd() >= 0) return std::nullopt;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path path = folder / kFileName;
    const int fd = engine::OpenLockFile(path.string());
    // Counts as taken although no descriptor is kept, so Release has nothing to do afterwards.
    if (fd == engine::kNoLockFile) return std::nullopt;
    if (fd < 0) return fmt::format("the data folder's session lock {} cannot be opened: {}", path.string(), std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since the calls that build the message may change errno.
        const int error = errno;
        std::string why = error == EWOULDBLOCK
                              ? fmt::format("the data folder {} is in use by {}: a second game on it would write back "
                                            "its own copy of the save over what the other earns, so this one does not "
                                            "start. Close the other first, or give this one another data folder",
                                            folder.string(), HolderOf(fd))
                              : fmt::format("the data folder's session lock {} cannot be taken: {}", path.string(), std::strerror(error));
        ::close(fd);
        return why;
    }
    // Written only once the lock is won, so a refused process never overwrites the holder's id.
    WriteHolder(fd);
    HeldFd() = fd;
    return std::nullopt;
}

bool DataFolderSession::TakeForStart(const std::filesystem::path& folder) {
    const std::optional<std::string> why = Take(folder);
    if (!why) return true;
    std::fprintf(stderr, "puzzle: %s\n", why->c_str());
    RefusedStart() = true;
    return false;
}

bool DataFolderSession::Refused() { return RefusedStart(); }

void DataFolderSession::Release() {
    if (HeldFd() < 0) return;
    ::close(HeldFd());  // closing releases the lock
    // Lets a later Take start anew and keeps a second Release from closing a reused descriptor
    // number.
    HeldFd() = -1;
}

}  // namespace app
