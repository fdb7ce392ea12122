// The account files: sealed tokens, the fallback user, the provider file, backups, and writes
// that a crash (kill -9) never leaves half done.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "kit/backend/TokenManager.h"
#include "kit/backend/UserManager.h"
#include "platform/SecureKeyStore.h"
#include "loopback/LoopbackAccounts.h"
#include "kit/backend/RecordingLogger.h"

namespace {

using api::authserver::model::TokenResponse;
using api::authserver::model::User;
using loopback::LoopbackAccounts;

class AccountFilesTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("accounts-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::shared_ptr<test::RecordingLogger> log = std::make_shared<test::RecordingLogger>();
    std::shared_ptr<kit::FileStorage> storage;
    std::shared_ptr<kit::TokenManager> tokens;
    std::shared_ptr<kit::UserManager> users;

    void SetUp() override {
        std::filesystem::create_directories(dir);
        platform::SecureKeyStore::SetFolder(dir);
        storage = std::make_shared<kit::FileStorage>(dir.string(), log);
        tokens = std::make_shared<kit::TokenManager>(storage, log, [] { return std::make_shared<api::authserver::TokenControllerApi>(); });
        users = std::make_shared<kit::UserManager>(storage, log);
    }
    void TearDown() override {
        kit::FileStorage::KeepInMemory(false);
        platform::SecureKeyStore::ResetForTests();
        std::filesystem::remove_all(dir);
    }
    std::string File(const std::string& name) const {
        std::ifstream in(dir / name);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void Put(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
    static std::string Jwt(long long exp) { return LoopbackAccounts::MakeJwt("key", {{"exp", exp}}); }
};

TEST_F(AccountFilesTest, TheTokenFileIsSealedAtRestAndThePlainFormIsStillRead) {
    tokens->SaveTokenResponse(TokenResponse("access-1", "refresh-1"));
    const std::string stored = File("tokenData.dat");
    EXPECT_EQ(stored.rfind(platform::SecureKeyStore::Prefix, 0), 0u);
    EXPECT_EQ(stored.find("access-1"), std::string::npos);
    EXPECT_EQ(std::filesystem::status(dir / "tokenData.dat").permissions() & std::filesystem::perms::group_read,
              std::filesystem::perms::none);
    EXPECT_EQ(tokens->AccessToken(), "access-1");
    EXPECT_EQ(tokens->Tokens().RefreshToken, "refresh-1");

    Put("tokenData.dat", "{\n  \"access_token\": \"old-plain\",\n  \"refresh_token\": \"r\"\n}");
    EXPECT_EQ(tokens->AccessToken(), "old-plain");
    Put("tokenData.dat", "null");
    EXPECT_TRUE(tokens->Tokens().AccessToken.empty());
    EXPECT_FALSE(log->Has("Failed to deserialize"));
    for (const char* bad : {"{not json", "ZKS1:AAAA"}) {
        Put("tokenData.dat", bad);
        EXPECT_FALSE(tokens->IsAuthenticated()) << bad;
    }
    EXPECT_TRUE(log->Has("error: Failed to deserialize token data: "));
}

TEST_F(AccountFilesTest, ExpiryReadsTheExpClaimAndAnythingUnreadableIsExpired) {
    const auto now = std::chrono::system_clock::now();
    const long long second = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    EXPECT_FALSE(kit::TokenData::IsExpired(now, Jwt(second + 60)));
    EXPECT_TRUE(kit::TokenData::IsExpired(now, Jwt(second))) << "expires at its own second";
    EXPECT_TRUE(kit::TokenData::IsExpired(now, LoopbackAccounts::MakeJwt("key", {{"sub", "x"}})));
    EXPECT_FALSE(kit::TokenData::IsExpired(now, LoopbackAccounts::MakeJwt("key", {{"exp", std::to_string(second + 60)}})));
    for (const char* bad : {"", "not-a-jwt", "a.b", "a.!!!.c", "a.b.c.d"}) EXPECT_TRUE(kit::TokenData::IsExpired(now, bad)) << bad;
}

TEST_F(AccountFilesTest, NoFilesMeansNoAccountAndTheDefaultUser) {
    EXPECT_FALSE(tokens->IsAuthenticated());
    EXPECT_TRUE(tokens->IsTokenExpired());
    EXPECT_TRUE(tokens->IsRefreshTokenExpired());
    EXPECT_NO_THROW(tokens->EnsureValidToken()) << "nothing to refresh, no call";
    const User user = users->CurrentUser();
    EXPECT_TRUE(user.Id.IsEmpty());
    EXPECT_EQ(user.DeviceId, "user-device-id");
    EXPECT_FALSE(users->HasUser());
    Put("user.dat", "null");
    EXPECT_FALSE(users->HasUser());
    EXPECT_TRUE(log->Has("warning: Deserialized user is null, returning default user."));
    Put("user.dat", "{}");
    EXPECT_FALSE(users->HasUser());
    Put("user.dat", "{\"id\":");
    EXPECT_EQ(users->CurrentUser().Username, "username");
    EXPECT_TRUE(log->Has("error: Failed to deserialize user data: "));
}

TEST_F(AccountFilesTest, TheProviderFileNamesOneOfThreeProvidersByNameOrNumber) {
    using P = kit::UserManager::Provider;
    // A device that never linked has no file: none, and nothing to report.
    EXPECT_FALSE(users->StoredSocialProvider().has_value());
    EXPECT_FALSE(log->Has("Unexpected error getting user data")) << log->All();
    const std::vector<std::pair<const char*, std::optional<P>>> cases = {
        {"FACEBOOK", P::FACEBOOK}, {"1", P::FACEBOOK}, {"0", P::GOOGLE}, {"2", P::APPLE}, {"APPLE", P::APPLE},
        {"facebook", std::nullopt}, {"3", std::nullopt}, {"-1", std::nullopt}, {"42", std::nullopt}, {"", std::nullopt}};
    for (const auto& [text, expected] : cases) {
        Put("socialProvider.dat", text);
        EXPECT_EQ(users->GetSocialProvider(), expected) << text;
        EXPECT_EQ(users->StoredSocialProvider(), expected) << text;
    }
    EXPECT_TRUE(log->Has("warning: Unexpected error getting user data: no provider is stored"));
    users->SaveUserWithSocialProvider(User(api::Guid::NewGuid(), "u"), P::GOOGLE);
    EXPECT_EQ(File("socialProvider.dat"), "GOOGLE");
}

TEST_F(AccountFilesTest, BackupsSkipMissingFilesAndRestoreWhatWasThere) {
    EXPECT_NO_THROW(tokens->Backup()) << "no token file: nothing to back up";
    EXPECT_FALSE(std::filesystem::exists(dir / "backupTokenData.dat"));
    tokens->SaveTokenResponse(TokenResponse("a1", "r1"));
    users->SaveUser(User(api::Guid::NewGuid(), "first"));
    tokens->Backup();
    users->Backup();
    tokens->SaveTokenResponse(TokenResponse("a2", "r2"));
    users->SaveUser(User(api::Guid::NewGuid(), "second"));
    tokens->Restore();
    users->Restore();
    EXPECT_EQ(tokens->AccessToken(), "a1");
    EXPECT_EQ(users->CurrentUser().Username, "first");
    tokens->ClearTokens();
    users->ClearUserData();
    tokens->ClearTokens();  // missing files: nothing logged
    EXPECT_FALSE(log->Has("Error deleting"));
}

TEST_F(AccountFilesTest, ASessionThatKeepsThemInMemoryLeavesTheFolderAccountAsItWas) {
    tokens->SaveTokenResponse(TokenResponse("folder-access", "folder-refresh"));
    users->SaveUser(User(api::Guid::NewGuid(), "folder"));
    const std::string tokenFile = File("tokenData.dat"), userFile = File("user.dat");

    kit::FileStorage::KeepInMemory(true);
    EXPECT_EQ(tokens->AccessToken(), "folder-access") << "the folder's files are still read";
    tokens->ClearTokens();
    EXPECT_FALSE(tokens->IsAuthenticated()) << "a deletion holds for the session";
    tokens->SaveTokenResponse(TokenResponse("session-access", "session-refresh"));
    users->SaveUser(User(api::Guid::NewGuid(), "session"));
    tokens->Backup();
    tokens->Restore();
    EXPECT_EQ(tokens->AccessToken(), "session-access");
    EXPECT_EQ(users->CurrentUser().Username, "session");
    EXPECT_EQ(File("tokenData.dat"), tokenFile);
    EXPECT_EQ(File("user.dat"), userFile);
    EXPECT_FALSE(std::filesystem::exists(dir / "backupTokenData.dat"));

    kit::FileStorage::KeepInMemory(false);
    EXPECT_EQ(tokens->AccessToken(), "folder-access") << "the next session finds the folder's account";
    EXPECT_EQ(users->CurrentUser().Username, "folder");
}

TEST_F(AccountFilesTest, ReadAndDeleteFailuresAreLoggedAndLoseNothing) {
    EXPECT_THROW(kit::FileStorage("  ", log), std::invalid_argument);
    EXPECT_THROW(kit::FileStorage((dir / "absent").string(), log), std::runtime_error);
    std::filesystem::create_directory(dir / "user.dat");  // unreadable as a file
    EXPECT_EQ(storage->ReadData("user.dat"), "");
    EXPECT_TRUE(log->Has("error: Error reading file user.dat"));
    EXPECT_THROW(storage->WriteData("user.dat", "{}"), std::system_error) << "write failures reach the caller";
}

// A helper process writes account A and account B in turn until it is killed at a random moment:
// afterwards each file holds one of the two accounts whole.
TEST_F(AccountFilesTest, KillNineWhileWritingLeavesTheOldOrTheNewAccountWhole) {
    const TokenResponse tokenA("access-A", "refresh-A"), tokenB("access-B", "refresh-B");
    const User userA(api::Guid::NewGuid(), "alice", "device-a"), userB(api::Guid::NewGuid(), "bob", "device-b");
    tokens->SaveTokenResponse(tokenA);  // also makes the device key before any child runs
    users->SaveUser(userA);
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                tokens->SaveTokenResponse(i % 2 ? tokenA : tokenB);
                users->SaveUser(i % 2 ? userA : userB);
            }
        }
        ::usleep(std::uniform_int_distribution<int>(200, 20000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string access = tokens->AccessToken();
        EXPECT_TRUE(access == "access-A" || access == "access-B") << "round " << round << ": '" << access << "'";
        const std::string refresh = tokens->Tokens().RefreshToken;
        EXPECT_EQ(refresh, access == "access-A" ? "refresh-A" : "refresh-B");
        const User user = users->CurrentUser();
        EXPECT_TRUE(user.Id == userA.Id || user.Id == userB.Id) << "round " << round << ": a new anonymous account";
    }
    EXPECT_FALSE(log->Has("error:")) << log->All();
}

}  // namespace
