#include "platform/SecureKeyStore.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/io/Application.h"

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

std::filesystem::path KeyPath(const std::string& alias) {
    std::string safe;
    for (char c : alias) safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    auto folder = Folder().value_or(engine::Application::persistentDataPath()) / ".keystore";
    return folder / (safe + ".key");
}

// The key of an alias, made (and stored owner-only, atomically) on first use.
std::vector<unsigned char> Key(const std::string& alias) {
    std::lock_guard lock(Mutex());
    const auto path = KeyPath(alias);
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (key.size() == kKeySize) return key;
    key.assign(kKeySize, 0);
    if (RAND_bytes(key.data(), kKeySize) != 1) throw std::runtime_error("the key store could not make a key");
    std::filesystem::create_directories(path.parent_path());
    chmod(path.parent_path().c_str(), 0700);
    const auto temp = path.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::write(fd, key.data(), key.size()) != static_cast<ssize_t>(key.size()) || ::fsync(fd) != 0) {
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("the key store could not keep its key");
    }
    ::close(fd);
    std::filesystem::rename(temp, path);
    return key;
}

std::string Base64(const std::vector<unsigned char>& bytes) {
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

bool SecureKeyStore::IsSealed(const std::string& text) { return text.rfind(Prefix, 0) == 0; }

std::string SecureKeyStore::Seal(const std::string& alias, const std::string& plain) {
    const auto key = Key(alias);
    std::vector<unsigned char> out(kIvSize + kTagSize + plain.size());
    RAND_bytes(out.data(), kIvSize);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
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
    if (!bytes || bytes->size() < kIvSize + kTagSize) return std::nullopt;
    const auto key = Key(alias);
    std::string plain(bytes->size() - kIvSize - kTagSize, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(), bytes->data()) == 1 &&
              EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &len, bytes->data() + kIvSize + kTagSize,
                                static_cast<int>(plain.size())) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, bytes->data() + kIvSize) == 1 &&
              EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + len, &len) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    return plain;
}

void SecureKeyStore::ResetForTests() {
    std::lock_guard lock(Mutex());
    Folder().reset();
}

}  // namespace platform
