// Start-up authentication, refresh and the social link against the loopback back end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "api/gameapi/UserTagRestControllerApi.h"
#include "kit/backend/AuthErrors.h"
#include "kit/backend/Authentication.h"
#include "kit/backend/AuthorizedCall.h"
#include "kit/backend/RecordingLogger.h"
#include "kit/backend/StartRequests.h"
#include "kit/backend/Unanswered.h"
#include "platform/SecureKeyStore.h"
#include "loopback/LoopbackBackend.h"
#include "support/SocialTokens.h"

namespace {

using api::authserver::model::SocialLoginRequest;
using api::authserver::model::UserRegistrationRequest;
using loopback::LoopbackBackend;

class AuthenticationTest : public ::testing::Test {
protected:
    LoopbackBackend server;
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("auth-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::shared_ptr<test::RecordingLogger> log = std::make_shared<test::RecordingLogger>();
    std::vector<int> waits;

    void SetUp() override {
        std::filesystem::create_directories(dir);
        platform::SecureKeyStore::SetFolder(dir);
        api::authserver::Client::SetDefaultBasePath(server.BaseUrl());
        api::authserver::GlobalConfiguration::SetInstance(nullptr);  // made anew with this address
    }
    void TearDown() override {
        api::authserver::Client::SetDefaultBasePath("https://auth.backend.invalid");
        api::authserver::GlobalConfiguration::SetInstance(nullptr);
        platform::SecureKeyStore::ResetForTests();
        std::filesystem::remove_all(dir);
    }
    std::shared_ptr<kit::Authentication> Client() {
        auto auth = std::make_shared<kit::Authentication>("42", dir.string(), log);
        auth->SetSleeper([this](std::chrono::milliseconds d) { waits.push_back(static_cast<int>(d.count())); });
        return auth;
    }
    static std::shared_ptr<UserRegistrationRequest> Request(const std::string& device = "adjust-device-1") {
        return std::make_shared<UserRegistrationRequest>("Pixel 8", "Pixel 8", "14", device, "advertising-id-123456",
                                                         UserRegistrationRequest::PlatformEnum::ANDROID, "idfv-1");
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(dir / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    size_t Count(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : server.Requests()) n += r.Path == path;
        return n;
    }
    // A game-API request as the services send it: the token of the moment, per request.
    void SaveTag(kit::Authentication& auth, const std::string& tag) {
        kit::AuthorizedCall(auth, [&](const std::string& token) {
            auto config = std::make_shared<api::gameapi::Configuration>();
            config->BasePath = server.BaseUrl();
            config->AccessToken = token;
            config->AddApiKeyPrefix("X-GAME-ID", "42");
            return api::gameapi::UserTagRestControllerApi(config).Save(tag);
        });
    }
};

TEST_F(AuthenticationTest, AFreshDeviceRegistersAndAValidTokenMakesNoCall) {
    auto auth = Client();
    int called = 0;
    auth->EnsureAuthenticatedWithRetry(Request(), 5, 1000, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Count("/v1/users"), 1u);
    EXPECT_TRUE(auth->Authenticated());
    EXPECT_TRUE(auth->HasUser());
    EXPECT_TRUE(server.AccountOf(auth->AccessToken()).has_value());
    EXPECT_EQ(auth->User().DeviceId, "adjust-device-1");
    EXPECT_FALSE(log->Has("advertising-id-123456")) << "the advertising id is logged masked";
    EXPECT_FALSE(log->Has("adjust-device-1"));
    EXPECT_TRUE(log->Has("VendorAdId (****3456)"));

    const size_t before = server.RequestCount();
    auto again = Client();  // the next launch
    again->EnsureAuthenticatedWithRetry(Request(), 5, 1000, [&] { ++called; });
    EXPECT_EQ(server.RequestCount(), before);
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(log->Has("AccessToken is valid and user is authenticated successfully, launching..."));
}

TEST_F(AuthenticationTest, AnExpiredTokenIsRefreshedAtStartUp) {
    server.SetAccessTokenLifetime(-5);
    Client()->EnsureAuthenticated(Request(), nullptr);
    server.SetAccessTokenLifetime(3600);
    auto auth = Client();
    const std::string expired = auth->AccessToken();
    auth->EnsureAuthenticated(Request(), nullptr);
    EXPECT_EQ(Count("/token/refresh"), 1u);
    EXPECT_EQ(Count("/v1/users"), 1u);
    EXPECT_NE(auth->AccessToken(), expired);
    EXPECT_TRUE(server.AccountOf(auth->AccessToken()).has_value());
    EXPECT_TRUE(log->Has("warning: Access Token expired, refreshing..."));
}

TEST_F(AuthenticationTest, ATokenExpiringDuringTheRunIsRefreshedOnTheNextRequest) {
    // The back end and the client read one clock, which the test moves on.
    const auto start = std::chrono::system_clock::now();
    auto passed = std::make_shared<std::atomic<int>>(0);  // seconds
    auto clock = [start, passed] { return start + std::chrono::seconds(passed->load()); };
    server.SetClock(clock);
    server.SetAccessTokenLifetime(1);
    auto auth = Client();
    auth->Tokens().SetClock(clock);
    auth->EnsureAuthenticated(Request(), nullptr);
    server.SetAccessTokenLifetime(3600);
    *passed = 2;
    EXPECT_NO_THROW(SaveTag(*auth, "after-expiry"));
    EXPECT_EQ(Count("/token/refresh"), 1u);

    // A token the back end stopped taking: the 401 refreshes once, however many requests meet it.
    server.RevokeToken(auth->AccessToken());
    std::vector<std::thread> requests;
    std::atomic<int> failed{0};
    for (int i = 0; i < 6; ++i)
        requests.emplace_back([&] {
            try {
                SaveTag(*auth, "concurrent");
            } catch (const std::exception&) {
                ++failed;
            }
        });
    for (auto& t : requests) t.join();
    EXPECT_EQ(failed, 0) << "no 401 reaches the caller";
    EXPECT_EQ(Count("/token/refresh"), 2u) << "one refresh for all of them";
}

TEST_F(AuthenticationTest, AnAccountTheBackEndLostIsRegisteredAgainOnTheNextRequestUnlessItIsLinked) {
    auto auth = Client();
    auth->EnsureAuthenticated(Request(), nullptr);
    const auto lost = auth->User().Id;
    server.RevokeToken(auth->AccessToken());
    server.RevokeToken(auth->Tokens().Tokens().RefreshToken);
    kit::StartRequests::Reset();
    EXPECT_NO_THROW(SaveTag(*auth, "after-loss"));
    EXPECT_EQ(kit::StartRequests::Summary(), "registration answered") << "a short run waits for it and tells it";
    kit::StartRequests::Reset();
    EXPECT_EQ(Count("/token/refresh"), 1u);
    EXPECT_EQ(Count("/v1/users"), 2u);
    EXPECT_NE(auth->User().Id, lost);
    EXPECT_TRUE(server.AccountOf(auth->AccessToken()).has_value());
    EXPECT_TRUE(log->Has("registering this device again"));

    // A linked account cannot be made again by the device: it must sign in again.
    auth->LinkSocialUser(std::make_shared<SocialLoginRequest>(SocialLoginRequest::ProviderEnum::GOOGLE, test::GoogleIdToken(server, "g")));
    server.RevokeToken(auth->AccessToken());
    server.RevokeToken(auth->Tokens().Tokens().RefreshToken);
    EXPECT_ANY_THROW(SaveTag(*auth, "linked"));
    EXPECT_EQ(Count("/v1/users"), 2u);
}

TEST_F(AuthenticationTest, ALinkReplacesTheAccountAndLaterRequestsGoToTheNewOne) {
    // Another device linked the identity first: a first-seen identity joins the caller's account.
    std::filesystem::create_directories(dir / "other");
    kit::Authentication other("42", (dir / "other").string(), log);
    other.EnsureAuthenticated(Request("device-2"), nullptr);
    const auto owner = other.User();
    EXPECT_EQ(other.LinkSocialUser(std::make_shared<SocialLoginRequest>(SocialLoginRequest::ProviderEnum::GOOGLE,
                                                                        test::GoogleIdToken(server, "g-token"))).Id,
              owner.Id);

    auto auth = Client();
    auth->EnsureAuthenticated(Request(), nullptr);
    const auto before = auth->User();
    SaveTag(*auth, "before");
    auto linked = auth->LinkSocialUser(std::make_shared<SocialLoginRequest>(SocialLoginRequest::ProviderEnum::GOOGLE, test::GoogleIdToken(server, "g-token")));
    EXPECT_EQ(linked.Id, owner.Id) << "the identity's account replaces the device's";
    EXPECT_EQ(auth->User().Id, linked.Id);
    EXPECT_EQ(auth->Users().GetSocialProvider(), SocialLoginRequest::ProviderEnum::GOOGLE);
    EXPECT_EQ(*server.AccountOf(auth->AccessToken()), linked.Id.ToString());
    SaveTag(*auth, "after");
    auto posted = server.Posted("/v1/user-tags");
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].first, before.Id.ToString());
    EXPECT_EQ(posted[1].first, linked.Id.ToString()) << "records go to the linked account";
    EXPECT_NE(ReadFile("backupUser.dat").find(before.Id.ToString()), std::string::npos) << "the backup holds the account from before";
    EXPECT_TRUE(std::filesystem::exists(dir / "backupTokenData.dat"));
    EXPECT_FALSE(log->Has("g-token"));
    for (const char* leftover : {"tokenData.dat.new", "user.dat.new", "socialProvider.dat.new"})
        EXPECT_FALSE(std::filesystem::exists(dir / leftover));
}

TEST_F(AuthenticationTest, ALinkThatFailsWhileSavingKeepsTheAccountFromBefore) {
    auto auth = Client();
    auth->EnsureAuthenticated(Request(), nullptr);
    const auto before = auth->User();
    const std::string token = auth->AccessToken();
    std::filesystem::create_directory(dir / "socialProvider.dat");  // the last swap step cannot land
    EXPECT_ANY_THROW(auth->LinkSocialUser(std::make_shared<SocialLoginRequest>(SocialLoginRequest::ProviderEnum::GOOGLE, test::GoogleIdToken(server, "a"))));
    EXPECT_EQ(auth->User().Id, before.Id);
    EXPECT_EQ(auth->AccessToken(), token);
    EXPECT_FALSE(std::filesystem::exists(dir / "user.dat.new"));
    EXPECT_NE(ReadFile("backupUser.dat").find(before.Id.ToString()), std::string::npos);

    std::filesystem::remove(dir / "socialProvider.dat");
    server.Script("POST", "/v1/social/link-user", {500, "down"});
    EXPECT_ANY_THROW(auth->LinkSocialUser(std::make_shared<SocialLoginRequest>(SocialLoginRequest::ProviderEnum::GOOGLE, test::GoogleIdToken(server, "a"))));
    EXPECT_EQ(auth->User().Id, before.Id);
    EXPECT_THROW(auth->LinkSocialUser(std::make_shared<SocialLoginRequest>()), std::invalid_argument);
}

// A registration that no back end answered is logged as the error every failed registration is,
// and noted as unanswered, so that a run can tell an unreachable back end apart from a fault.
TEST_F(AuthenticationTest, ARegistrationNoBackEndAnsweredIsAnErrorNotedAsUnanswered) {
    kit::UnansweredRequests::Reset();
    api::authserver::Client::SetDefaultBasePath("http://127.0.0.1:1");
    api::authserver::GlobalConfiguration::SetInstance(nullptr);
    int errors = 0;
    Client()->EnsureAuthenticatedWithRetry(Request(), 1, 1000, nullptr, [&](const std::exception&) { ++errors; });
    EXPECT_EQ(errors, 1);
    std::string line;
    for (const std::string& l : log->Lines())
        if (l.starts_with("error: Anonymous Login Error: ")) line = l;
    ASSERT_FALSE(line.empty()) << log->All();
    EXPECT_TRUE(kit::UnansweredRequests::Take(line)) << "noted as a request with no answer";
    EXPECT_FALSE(kit::UnansweredRequests::Take(line)) << "taken once";
}

TEST_F(AuthenticationTest, AFailedRegistrationEndsItsAttemptWithoutRetriesAndTheNextStartMakesTheAccount) {
    server.SetAvailable(false);
    auto auth = Client();
    int errors = 0;
    EXPECT_NO_THROW(auth->EnsureAuthenticatedWithRetry(Request(), 5, 1000, nullptr, [&](const std::exception&) { ++errors; }));
    EXPECT_TRUE(waits.empty()) << "a failed registration is not retried";
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Count("/v1/users"), 1u);
    EXPECT_TRUE(log->Has("error: Anonymous Login Error: "));
    EXPECT_FALSE(log->Has("EnsureAuthenticated attempt"));
    EXPECT_FALSE(auth->Authenticated());

    server.SetAvailable(true);
    int authenticated = 0;
    auth->EnsureAuthenticatedWithRetry(Request(), 5, 1000, [&] { ++authenticated; });
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(authenticated, 1);
    EXPECT_TRUE(auth->Authenticated());
}

TEST_F(AuthenticationTest, AFailedRefreshIsRetriedAndTheNextAttemptRegistersWithDoublingWaits) {
    server.SetAccessTokenLifetime(-5);
    Client()->EnsureAuthenticated(Request(), nullptr);  // an expired access token is stored
    server.SetAccessTokenLifetime(3600);
    server.Script("POST", "/token/refresh", {503, "down"});
    auto auth = Client();
    auth->EnsureAuthenticatedWithRetry(Request(), 5, 1000, nullptr);
    EXPECT_EQ(waits, (std::vector<int>{1000})) << "the refresh failed once, then the device registered";
    EXPECT_EQ(Count("/v1/users"), 2u);
    EXPECT_TRUE(auth->Authenticated());
}

TEST_F(AuthenticationTest, AFailingCallbackAndALinkedAccountWithoutTokensAreNotRetried) {
    auto auth = Client();
    int calls = 0;
    int errors = 0;
    EXPECT_NO_THROW(auth->EnsureAuthenticatedWithRetry(
        Request(), 5, 1000,
        [&] {
            ++calls;
            throw std::runtime_error("subscriber failed");
        },
        [&](const std::exception&) { ++errors; }));
    EXPECT_EQ(calls, 1) << "Authenticated is raised once";
    EXPECT_EQ(errors, 1) << "a callback failing after the registration goes to onError";
    EXPECT_EQ(Count("/v1/users"), 1u);
    EXPECT_TRUE(waits.empty());

    auth->LinkSocialUser(std::make_shared<SocialLoginRequest>(SocialLoginRequest::ProviderEnum::FACEBOOK, test::FacebookAccessToken(server, "f")));
    auth->Tokens().ClearTokens();
    const size_t before = server.RequestCount();
    try {
        auth->EnsureAuthenticatedWithRetry(Request(), 5, 1000, nullptr);
        FAIL();
    } catch (const kit::SocialLoginStateException& e) {
        EXPECT_STREQ(e.what(), "RefreshToken expired, please login again");
        EXPECT_EQ(e.Provider, SocialLoginRequest::ProviderEnum::FACEBOOK);
    }
    EXPECT_EQ(server.RequestCount(), before);
    EXPECT_TRUE(waits.empty());
}

TEST_F(AuthenticationTest, LogoutRemovesTheAccountAndItsBackups) {
    auto auth = Client();
    auth->EnsureAuthenticated(Request(), nullptr);
    auth->BackupCredentials();
    auth->Logout();
    for (const char* file : {"tokenData.dat", "user.dat", "socialProvider.dat", "backupTokenData.dat", "backupUser.dat"})
        EXPECT_FALSE(std::filesystem::exists(dir / file)) << file;
    EXPECT_FALSE(auth->HasUser());
}

}  // namespace
