/*
 * Serves the account files from two layers: an in-memory map shared by the whole process, and the
 * folder on disk beneath it. Reads ask the map first and fall through to the disk when it has no
 * entry. Changes go to the disk until the in-memory mode is on, whether through KeepInMemory or a
 * refused change, and to the map from then on. Each file operation holds the storage's own lock
 * for its whole length and takes the map's mutex just briefly inside it; keep that order.
 */
#include "kit/backend/FileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <system_error>

namespace kit {
namespace {

// Must be called while errno still holds the failure. The generic category matters:
// KeepsAfterRefusal accepts no other.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path);
}

// The files kept in memory, by path: their content, none for one deleted.
struct Kept {
    std::mutex mutex;
    bool on = false;
    std::map<std::string, std::optional<std::string>> files;
};

// One instance for every FileStorage in the process. Entries are keyed by full path, so storages
// on different folders do not mix.
Kept& KeptFiles() {
    static Kept kept;
    return kept;
}

bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

FileStorage::FileStorage(const std::string& dataDirectory, std::shared_ptr<ILogger> logger)
    : _dataDirectory(dataDirectory), _logger(std::move(logger)) {
    // An empty string counts as blank too, since all_of is true for an empty range.
    if (Blank(dataDirectory)) throw std::invalid_argument("Data directory cannot be null or empty. (Parameter 'dataDirectory')");
    if (!std::filesystem::is_directory(dataDirectory))
        throw std::runtime_error("The specified data directory does not exist: " + dataDirectory);
}

std::string FileStorage::Path(const std::string& fileName) const { return (std::filesystem::path(_dataDirectory) / fileName).string(); }

// Clearing in both directions means that turning the mode off drops what was written in memory,
// and the folder's files show through again.
void FileStorage::KeepInMemory(bool keep) {
    std::lock_guard lock(KeptFiles().mutex);
    KeptFiles().on = keep;
    KeptFiles().files.clear();
}

bool FileStorage::KeptInMemory() {
    std::lock_guard lock(KeptFiles().mutex);
    return KeptFiles().on;
}

// False means "look on disk", either because the mode is off or because this file was not touched
// since it began. A file deleted in memory returns true with no content, which hides the copy
// still on disk.
bool FileStorage::KeptContent(const std::string& fileName, std::optional<std::string>& content) const {
    std::lock_guard lock(KeptFiles().mutex);
    if (!KeptFiles().on) return false;
    auto it = KeptFiles().files.find(Path(fileName));
    if (it == KeptFiles().files.end()) {
        content = std::nullopt;
        return false;
    }
    content = it->second;
    return true;
}

void FileStorage::Keep(const std::string& fileName, std::optional<std::string> content) {
    std::lock_guard lock(KeptFiles().mutex);
    KeptFiles().files[Path(fileName)] = std::move(content);
}

// Only EACCES, EROFS and EPERM count as a refusal; a full disk (ENOSPC), for instance, returns
// false and stays an error for the caller. The log line appears just for the call that turns the
// mode on.
bool FileStorage::KeepsAfterRefusal(const std::error_code& refusal) const {
    const int code = refusal.value();
    if (refusal.category() != std::generic_category() || (code != EACCES && code != EROFS && code != EPERM)) return false;
    std::lock_guard lock(KeptFiles().mutex);
    if (!KeptFiles().on) {
        KeptFiles().on = true;
        _logger->Log("The data folder " + _dataDirectory + " cannot be written (" + refusal.message() +
                     "): the account files change in memory for this session");
    }
    return true;
}

bool FileStorage::Exists(const std::string& fileName) const {
    std::lock_guard lock(_lock);
    std::optional<std::string> kept;
    if (KeptContent(fileName, kept)) return kept.has_value();
    return std::filesystem::exists(Path(fileName));
}

// A missing file, an unreadable one and an empty one all give ""; callers that need to tell a
// missing file apart ask Exists.
std::string FileStorage::ReadData(const std::string& fileName) const {
    std::lock_guard lock(_lock);
    std::optional<std::string> kept;
    if (KeptContent(fileName, kept)) return kept.value_or("");
    const auto path = Path(fileName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return "";
    try {
        if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("not a file");
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error(std::strerror(errno));
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& e) {
        _logger->LogError("Error reading file " + fileName + ": " + e.what());
        return "";
    }
}

void FileStorage::WriteAtomically(const std::string& fileName, const std::string& data) {
    const auto path = Path(fileName);
    // Kept in the same folder because rename cannot cross file systems. O_TRUNC below empties a
    // temporary file left by an earlier crash.
    const auto temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) Fail("cannot create", temp);
    size_t done = 0;
    while (done < data.size()) {
        // write may take fewer bytes than asked: with 10 bytes and a first result of 4, `done` is
        // 4 and the next call asks for the other 6. An interrupted call is simply repeated.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(temp.c_str());
            Fail("cannot write", temp);
        }
        done += static_cast<size_t>(n);
    }
    // Flushed before the rename; otherwise a crash could leave the final name on content that
    // never reached the disk.
    if (::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(temp.c_str());
        Fail("cannot flush", temp);
    }
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        Fail("cannot replace", path);
    }
    // The rename itself reaches the disk with the folder.
    int dir = ::open(_dataDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is not an error here, as the new file is already in place.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void FileStorage::WriteData(const std::string& fileName, const std::string& data) {
    std::lock_guard lock(_lock);
    if (KeptInMemory()) return Keep(fileName, data);
    try {
        WriteAtomically(fileName, data);
    } catch (const std::system_error& e) {
        // A refusal is answered by keeping the same data in memory, so the caller sees success;
        // other failures propagate.
        if (!KeepsAfterRefusal(e.code())) throw;
        Keep(fileName, data);
    }
}

void FileStorage::DeleteFile(const std::string& fileName) {
    std::lock_guard lock(_lock);
    if (KeptInMemory()) return Keep(fileName, std::nullopt);
    std::error_code ec;
    // Removing a file that does not exist sets no error, so it passes silently. Other failures are
    // logged, not thrown.
    std::filesystem::remove(Path(fileName), ec);
    if (ec && KeepsAfterRefusal(ec)) Keep(fileName, std::nullopt);
    else if (ec) _logger->LogError("Error deleting file " + fileName + ": " + ec.message());
}

// Calls Exists, ReadData and WriteData with the lock already held, which is why the lock is
// recursive. On the disk path, WriteData may itself switch to memory.
void FileStorage::Copy(const std::string& from, const std::string& to) {
    std::lock_guard lock(_lock);
    if (KeptInMemory()) {
        if (!Exists(from)) throw std::runtime_error("Could not find file '" + Path(from) + "'.");
        return Keep(to, ReadData(from));
    }
    const auto source = Path(from);
    if (!std::filesystem::exists(source)) throw std::runtime_error("Could not find file '" + source + "'.");
    std::ifstream in(source, std::ios::binary);
    if (!in) Fail("cannot read", source);
    WriteData(to, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

void FileStorage::Replace(const std::string& from, const std::string& to) {
    std::lock_guard lock(_lock);
    if (!KeptInMemory()) {
        if (::rename(Path(from).c_str(), Path(to).c_str()) == 0) return;
        // errno is captured at once, before another call can change it. A refusal falls through to
        // the in-memory steps below; a missing source (ENOENT) throws.
        const std::error_code refusal(errno, std::generic_category());
        if (!KeepsAfterRefusal(refusal)) throw std::system_error(refusal, "cannot replace " + Path(to));
    }
    if (!Exists(from)) throw std::runtime_error("cannot replace " + Path(to));
    // `from` may still be a file on disk, which ReadData finds through the map. Marking it deleted
    // afterwards imitates the rename.
    Keep(to, ReadData(from));
    Keep(from, std::nullopt);
}

}  // namespace kit
