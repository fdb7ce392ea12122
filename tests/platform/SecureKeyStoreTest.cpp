// The key store's key file: one key per folder however many processes start on it together, and
// a damaged key file moved aside with a line, never overwritten in silence.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/SecureKeyStore.h"

namespace {

namespace fs = std::filesystem;
using platform::SecureKeyStore;

constexpr const char* kAlias = "token key";

class SecureKeyStoreTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("keystore-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));

    void SetUp() override {
        fs::create_directories(dir);
        SecureKeyStore::SetFolder(dir);
    }
    void TearDown() override {
        SecureKeyStore::ResetForTests();
        fs::remove_all(dir);
    }
    fs::path KeyFile() const { return dir / ".keystore" / "token_key.key"; }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> KeystoreFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir / ".keystore")) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Two processes, released together on a fresh folder, each seal a text: both texts open with
// the one key left in the folder. Each round starts on a new folder.
TEST_F(SecureKeyStoreTest, TwoProcessesStartedTogetherOnAFreshFolderShareOneKey) {
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        const fs::path folder = dir / std::to_string(round);
        fs::create_directories(folder);
        SecureKeyStore::SetFolder(folder);
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (int child = 0; child < 2; ++child) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(gate[1]);
                char byte;
                while (::read(gate[0], &byte, 1) < 0 && errno == EINTR) {
                }
                bool ok = false;
                try {
                    std::ofstream(folder / ("sealed" + std::to_string(child))) << SecureKeyStore::Seal(kAlias, "child");
                    ok = true;
                } catch (...) {
                }
                ::_exit(ok ? 0 : 1);
            }
            children.push_back(pid);
        }
        ::close(gate[0]);
        ::close(gate[1]);  // releases both at once
        for (pid_t pid : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        for (int child = 0; child < 2; ++child)
            EXPECT_EQ(SecureKeyStore::Open(kAlias, Read(folder / ("sealed" + std::to_string(child)))), "child") << child;
        EXPECT_FALSE(fs::exists(folder / ".keystore" / "token_key.key.damaged"));
    }
}

// A key file of the wrong size is moved aside (a second one beside the first, never over it)
// and named in an error line; the new key is kept and serves from then on.
TEST_F(SecureKeyStoreTest, ADamagedKeyFileIsMovedAsideWithALine) {
    const std::string sealed = SecureKeyStore::Seal(kAlias, "before");
    const std::vector<std::string> damaged = {"short", ""};
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        std::ofstream(KeyFile(), std::ios::binary | std::ios::trunc) << damaged[i];
        engine::LogCapture logs;
        const std::string after = SecureKeyStore::Seal(kAlias, "after");
        EXPECT_TRUE(logs.Contains("is damaged (" + std::to_string(damaged[i].size()) + " bytes, not 32)",
                                  engine::LogType::Error));
        EXPECT_TRUE(logs.Contains("moved aside", engine::LogType::Error));
        const fs::path aside = KeyFile().string() + (i == 0 ? ".damaged" : ".damaged-2");
        EXPECT_EQ(Read(aside), damaged[i]);
        EXPECT_EQ(fs::file_size(KeyFile()), 32u);
        EXPECT_EQ(SecureKeyStore::Open(kAlias, after), "after");
        EXPECT_EQ(SecureKeyStore::Open(kAlias, sealed), std::nullopt) << "sealed with the key that is gone";
    }
    EXPECT_EQ(KeystoreFiles(), (std::vector<std::string>{"token_key.key", "token_key.key.damaged",
                                                         "token_key.key.damaged-2", "token_key.key.lock"}));
}

}  // namespace
