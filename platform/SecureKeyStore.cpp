/*
 * Seals and opens texts with AES-256-GCM under a key per alias, kept in a file. Seal and Open both
 * get the key from Key, which takes the process mutex, then the file lock, and reads the key or
 * makes it. A sealed text is the prefix followed by the Base64 of IV, tag and ciphertext, in that
 * order. The folder is shared under the same mutex, and changing it changes which keys later calls
 * find.
 */
#include "platform/SecureKeyStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/LockFile.h"

namespace platform {
namespace {

constexpr size_t kKeySize = 32, kIvSize = 12, kTagSize = 16;

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::optional<std::filesystem::path>& Folder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// Reads Folder, so the caller must hold Mutex. Each byte of the alias that is no letter or digit
// becomes '_': "user.token" is kept in "user_token.key". The cast is needed because isalnum is
// undefined for negative char values.
std::filesystem::path KeyPath(const std::string& alias) {
    std::string safe;
    for (char c : alias) safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    auto folder = Folder().value_or(engine::Application::persistentDataPath()) / ".keystore";
    return folder / (safe + ".key");
}

// An exclusive lock on a file beside the key, held while the key is read or made: processes of
// one data folder take turns, so a second one reads the key the first made instead of making
// its own (the last rename would win, and texts sealed with the other key could not be opened).
class KeyFileLock {
public:
    explicit KeyFileLock(const std::filesystem::path& path) : fd_(engine::OpenLockFile(path.string())) {
        if (fd_ == engine::kNoLockFile) return;  // a folder that cannot be written: its key is only read
        if (fd_ < 0) throw std::runtime_error("the key store cannot open its lock file " + path.string() + ": " + std::strerror(errno));
        // Blocks until the other holder lets go; a signal may interrupt the wait, which is then
        // taken up again.
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            // The destructor does not run when the constructor throws, so the descriptor is closed
            // by hand. errno is saved first because close may overwrite it.
            const int error = errno;
            ::close(fd_);
            throw std::runtime_error("the key store cannot lock " + path.string() + ": " + std::strerror(error));
        }
    }
    ~KeyFileLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    KeyFileLock(const KeyFileLock&) = delete;
    KeyFileLock& operator=(const KeyFileLock&) = delete;

private:
    int fd_;
};

// A key file of the wrong size is moved aside, never overwritten, and said so: what was sealed
// with it can no longer be opened, and whoever reads the log must learn why.
void SetAside(const std::filesystem::path& path, std::uintmax_t size) {
    std::filesystem::path aside;
    std::error_code ec;
    // Takes the first free name, "x.key.damaged", then "x.key.damaged-2", "x.key.damaged-3", so
    // files set aside earlier are kept. The caller holds the file lock, so another process using
    // this store cannot take the name in between.
    for (int n = 1;; ++n) {
        aside = path.string() + ".damaged";
        if (n > 1) {  // appended in two steps: "-" + text draws g++ 12's false -Wrestrict
            aside += "-";
            aside += std::to_string(n);
        }
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(path, aside);
    engine::Log::ErrorF(
        "The key store's key file {} is damaged ({} bytes, not {}): it is moved aside to {} and a new key is made; "
        "texts sealed with the damaged key cannot be opened",
        path.string(), size, kKeySize, aside.string());
}

std::vector<unsigned char> ReadKey(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("the key store cannot read its key file " + path.string());
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The key is written and synced under a temporary name and only then renamed, so the final path
// never shows a half-written key. A temporary file left by an interrupted run is truncated and
// used again.
void WriteKey(const std::filesystem::path& path, const std::vector<unsigned char>& key) {
    const auto temp = path.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, key.data(), key.size()) != static_cast<ssize_t>(key.size()) || ::fsync(fd) != 0) {
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("the key store could not keep its key");
    }
    ::close(fd);
    std::filesystem::rename(temp, path);
    // Best effort: the key is already in place, so a directory that cannot be opened is no error.
    if (int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);  // the rename itself lasts
        ::close(dir);
    }
}

// The key of an alias, made (and stored owner-only, atomically) on first use.
std::vector<unsigned char> Key(const std::string& alias) {
    // Held for the whole read-or-make, so threads of this process take turns; the file lock below
    // does the same between processes.
    std::lock_guard lock(Mutex());
    const auto path = KeyPath(alias);
    // The lock file lies in this folder too, so the folder must exist before the lock is taken.
    std::filesystem::create_directories(path.parent_path());
    chmod(path.parent_path().c_str(), 0700);
    KeyFileLock fileLock(path.string() + ".lock");
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        // A file that cannot be opened throws here and is not replaced; only a wrong size leads on
        // to a new key.
        auto key = ReadKey(path);
        if (key.size() == kKeySize) return key;
        SetAside(path, key.size());
    }
    std::vector<unsigned char> key(kKeySize, 0);
    if (RAND_bytes(key.data(), kKeySize) != 1) throw std::runtime_error("the key store could not make a key");
    WriteKey(path, key);
    return key;
}

std::string Base64(const std::vector<unsigned char>& bytes) {
    // Four characters for each started group of three bytes: 28 bytes give 4 * (30 / 3) = 40.
    // EVP_EncodeBlock also writes a closing NUL, which falls on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::vector<unsigned char>> Unbase64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> out(3 * text.size() / 4);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes, so these are cut off again: "QQ==" decodes to
    // 3 bytes, and less 2 for the padding leaves the one byte 'A'.
    size_t pad = 0;
    for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

}  // namespace

void SecureKeyStore::SetFolder(std::filesystem::path folder) {
    std::lock_guard lock(Mutex());
    Folder() = std::move(folder);
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool SecureKeyStore::IsSealed(const std::string& text) { return text.rfind(Prefix, 0) == 0; }

std::string SecureKeyStore::Seal(const std::string& alias, const std::string& plain) {
    const auto key = Key(alias);
    // GCM ciphertext is as long as its plain text, so 5 bytes of text need 12 + 16 + 5 = 33.
    std::vector<unsigned char> out(kIvSize + kTagSize + plain.size());
    RAND_bytes(out.data(), kIvSize);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    // The tag exists only after the final step, so it is fetched last, into the gap left between
    // IV and ciphertext.
    bool ok = EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(), out.data()) == 1 &&
              EVP_EncryptUpdate(ctx, out.data() + kIvSize + kTagSize, &len,
                                reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx, out.data() + kIvSize + kTagSize + len, &len) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, out.data() + kIvSize) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) throw std::runtime_error("the key store could not seal the text");
    return Prefix + Base64(out);
}

std::optional<std::string> SecureKeyStore::Open(const std::string& alias, const std::string& sealed) {
    if (!IsSealed(sealed)) return std::nullopt;
    auto bytes = Unbase64(sealed.substr(std::string(Prefix).size()));
    // 28 bytes, an IV and a tag around an empty text, is the least possible; a shorter input would
    // make the subtraction below wrap. Checking before Key also means that a malformed text does
    // not cause a key to be made.
    if (!bytes || bytes->size() < kIvSize + kTagSize) return std::nullopt;
    const auto key = Key(alias);
    std::string plain(bytes->size() - kIvSize - kTagSize, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    // Decrypted bytes are unproven until the final step compares the tag, so the tag is set before
    // it and the text is returned only if every step succeeded. A wrong key or a changed text ends
    // as none, while a failure inside Key still throws.
    bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(), bytes->data()) == 1 &&
              EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &len, bytes->data() + kIvSize + kTagSize,
                                static_cast<int>(plain.size())) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, bytes->data() + kIvSize) == 1 &&
              EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + len, &len) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    return plain;
}

// Forgets only the chosen folder; key files stay on disk.
void SecureKeyStore::ResetForTests() {
    std::lock_guard lock(Mutex());
    Folder().reset();
}

}  // namespace platform
