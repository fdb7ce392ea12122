// The back-end facade's start-up and services against the loopback back end, driven by the
// engine's frames as the game runs them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "api/authserver/model/SocialLoginRequest.h"
#include "engine/io/Application.h"
#include "kit/backend/BackendTest.h"
#include "kit/backend/ApiUtil.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/ZelvoApi.h"
#include "kit/qa/LogMessage.h"
#include "platform/SecureKeyStore.h"
#include "loopback/LoopbackBackend.h"
#include "support/SocialTokens.h"

namespace {


using ZelvoApiTest = test::BackendTest;
using test::FakeFetcher;

// Follows one account from registration through two progress records to a social link. The three
// counters are subscribed before start-up so that they see its events.
TEST_F(ZelvoApiTest, AFreshDeviceRegistersAndALevelWinSendsItsProgressRecord) {
    int created = 0, initialised = 0, authenticated = 0;
    kit::ZelvoApi::ServicesCreated.Add([&] { ++created; });
    kit::ZelvoApi::OnInitialized.Add([&] { ++initialised; });
    kit::ZelvoApi::AuthenticationService().AddAuthenticated([&] { ++authenticated; });
    ASSERT_TRUE(StartUp());
    kit::ZelvoApi::Init(fetcher);  // a second call starts nothing
    EXPECT_TRUE(kit::ZelvoApi::IsInitialized());
    // Read after both Init calls, so a second start-up would show as a 2 in one of the counts.
    EXPECT_EQ(std::make_tuple(created, initialised, authenticated), std::make_tuple(1, 1, 1));
    EXPECT_EQ(Count("/v1/users"), 1u);
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Backend request: name=registration adIds=included"));
    int late = 0;
    kit::ZelvoApi::AuthenticationService().AddAuthenticated([&] { ++late; });
    EXPECT_EQ(late, 1) << "a late subscriber is called at once";

    kit::ZelvoApi::ProgressService().SendLevelCompleteEventAsync(12);
    // The record is sent in the background, so the test waits for its arrival before it reads
    // entry 0.
    ASSERT_TRUE(WaitFor([&] { return server.Posted("/v2/progress").size() == 1; }));
    const auto [account, body] = server.Posted("/v2/progress")[0];
    // The body is compared as exact text, member order included. The version is read from the
    // application, so the check does not depend on a fixed number.
    EXPECT_EQ(body, R"({"levelType":"TYPE_1","platform":"ANDROID","level":12,"network":"Organic Net","campaign":"spring",)"
                    R"("channel":"tracker-7","deviceId":"adjust-device-1","vendorAdId":"gaid-1","appVersion":")" +
                        engine::Application::version() + "\"}");
    EXPECT_EQ(account, kit::ApiUtil::Authentication()->User().Id.ToString());

    // Changed after start-up, so the permission has to be looked up for each record: the next one
    // goes to the other path, without the ad id.
    fetcher->adIdsAllowed = false;
    kit::ZelvoApi::ProgressService().SendLevelCompleteEventAsync(13);
    ASSERT_TRUE(WaitFor([&] { return server.Posted("/v2/progress/without-ad-ids").size() == 1; }));
    EXPECT_EQ(server.Posted("/v2/progress/without-ad-ids")[0].second.find("vendorAdId"), std::string::npos);
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Backend request: name=progress adIds=excluded"));

    // After a social link the next record goes to the linked account.
    kit::BackendWorkers::JoinAll();
    auto linked = kit::ApiUtil::Authentication()->LinkSocialUser(std::make_shared<api::authserver::model::SocialLoginRequest>(
        api::authserver::model::SocialLoginRequest::ProviderEnum::GOOGLE, test::GoogleIdToken(server, "g")));
    kit::ZelvoApi::ProgressService().SendLevelCompleteEventAsync(14);
    ASSERT_TRUE(WaitFor([&] { return server.Posted("/v2/progress/without-ad-ids").size() == 2; }));
    // Entry 0 on this path is the level 13 record from before the link; entry 1 is the one sent
    // after it.
    EXPECT_EQ(server.Posted("/v2/progress/without-ad-ids")[1].first, linked.Id.ToString());
}

TEST_F(ZelvoApiTest, WithTheBackEndDownTheRunGoesOnAndAuthenticatesOnceItAnswers) {
    server.SetAvailable(false);
    // The retry limits are set before start-up, so that authentication against a dead server gives
    // up within a few milliseconds.
    kit::ZelvoApi::AuthenticationService().MaxRetries = 2;
    kit::ZelvoApi::AuthenticationService().InitialDelayMs = 1;
    int authenticated = 0;
    kit::ZelvoApi::AuthenticationService().AddAuthenticated([&] { ++authenticated; });
    // Start-up succeeds without the server: the services exist, and the missing account is visible
    // only through IsAuthenticated and the log.
    ASSERT_TRUE(StartUp());
    EXPECT_TRUE(kit::ZelvoApi::IsServicesCreated());
    EXPECT_FALSE(kit::ZelvoApi::AuthenticationService().IsAuthenticated());
    EXPECT_TRUE(logs().Contains("Authenticated : False"));
    kit::ZelvoApi::ProgressService().SendLevelCompleteEventAsync(3);
    EXPECT_TRUE(logs().Contains("Cannot run SendLevelCompleteEventAsync. Authentication is not completed."));

    server.SetAvailable(true);
    // The regained connection starts authentication again. The subscriber from before the failed
    // attempt is still registered and is called once, on success.
    kit::ZelvoApi::OnConnectionRegained();
    ASSERT_TRUE(WaitFor([] { return kit::ZelvoApi::AuthenticationService().IsAuthenticated(); }));
    EXPECT_EQ(authenticated, 1);
    EXPECT_TRUE(kit::ApiUtil::Authentication()->HasUser());
    kit::ZelvoApi::OnApplicationResume();  // authenticated: nothing more
    Frames(3);
    // Joining the workers first means that a request started by the resume call would be included
    // in the count.
    kit::BackendWorkers::JoinAll();
    EXPECT_EQ(Count("/v1/users"), 2u) << "one failed registration (not retried), then the one that made the account";
}

TEST_F(ZelvoApiTest, QaSessionsNeedAnAccountAndCarryTheDeviceId) {
    server.SetAvailable(false);
    // Keeps the failing start-up short.
    kit::ZelvoApi::AuthenticationService().MaxRetries = 1;
    ASSERT_TRUE(StartUp());
    // Without an account the task must still complete, as faulted; a caller waiting for it would
    // otherwise hang.
    auto none = kit::ZelvoApi::TestService().CreateSessionAsync();
    ASSERT_TRUE(WaitFor([&] { return none.IsCompleted(); }));
    EXPECT_TRUE(none.IsFaulted());
    server.SetAvailable(true);
    EXPECT_EQ(Count("/v1/eventlog/session"), 0u) << "nothing sent under the placeholder device id";

    // Here the resume call brings authentication back, where the test above uses the regained
    // connection.
    kit::ZelvoApi::OnApplicationResume();
    ASSERT_TRUE(WaitFor([] { return kit::ZelvoApi::AuthenticationService().IsAuthenticated(); }));
    auto session = kit::ZelvoApi::TestService().CreateSessionAsync();
    ASSERT_TRUE(WaitFor([&] { return session.IsCompleted(); }));
    // The service keeps the id of the session it created, and the task's result is the same id as
    // text.
    EXPECT_EQ(kit::ZelvoApi::TestService().SessionId().ToString(), session.Result());
    const auto posted = server.Posted("/v1/eventlog/session");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_NE(posted[0].second.find(R"("deviceId":"adjust-device-1")"), std::string::npos);
    EXPECT_NE(posted[0].second.find(R"("vendorId":"gaid-1")"), std::string::npos);
    // The ordered JSON type keeps members as they were sent; the plain type sorts its keys and
    // would hide a change of order.
    const auto info = nlohmann::ordered_json::parse(posted[0].second).at("deviceInfo");
    std::vector<std::string> keys;
    for (const auto& [key, value] : info.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"device_model", "device_ram", "device_type", "os_version", "processor_type",
                                              "processor_count", "graphics_device", "graphics_memory"}));
    // These three must be JSON integers: a number sent in quotes would fail here.
    for (const char* number : {"device_ram", "processor_count", "graphics_memory"})
        EXPECT_TRUE(info[number].is_number_integer()) << number;
}

// Has a severity of its own and one integer and one boolean value, to check how ToRequest converts
// them.
struct WarningMessage : kit::LogMessage {
    WarningMessage() : kit::LogMessage("ad_load_failed", {{"attempt", int64_t{2}}, {"ok", false}}) {}
    std::string Severity() const override { return "WARN"; }
};

TEST_F(ZelvoApiTest, QaLogsGoInBatchesOfAHundredAndARejectedBatchChecksThePairing) {
    ASSERT_TRUE(StartUp());
    auto& qa = kit::ZelvoApi::TestService();
    std::vector<std::shared_ptr<const kit::LogMessage>> messages;
    // 250 messages make two full batches and a rest: 100 + 100 + 50.
    for (int i = 0; i < 250; ++i) messages.push_back(std::make_shared<kit::LogMessage>("event", kit::LogData{{"n", int64_t{i}}}));
    qa.SendLogs(messages);
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] 250 logs dropped (no session)"));
    // Neither this empty list nor the dropped messages may leave a request behind, since the sizes
    // below cover everything posted to the path.
    qa.SendLogs({});
    auto session = qa.CreateSessionAsync();
    ASSERT_TRUE(WaitFor([&] { return session.IsCompleted(); }));

    qa.SendLogs(messages);
    kit::BackendWorkers::JoinAll();
    std::vector<size_t> sizes;
    for (const auto& [account, body] : server.Posted("/v1/qa/logs")) sizes.push_back(nlohmann::json::parse(body).size());
    // Sorted because the order in which the batches arrive is not part of the check.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<size_t>{50, 100, 100}));

    const auto line = qa.ToRequest(WarningMessage(), std::nullopt, "Organic Net");
    // The message says WARN, and the request carries the back end's word for it.
    EXPECT_EQ(line->Severity, "warning");
    EXPECT_EQ(line->SessionId, session.Result());
    EXPECT_EQ(line->DeviceId, "adjust-device-1");
    EXPECT_EQ(line->BuildNumber, "0");
    EXPECT_EQ(line->Metadata->size(), 2u);
    // No country was given, so the member has to be absent, not null.
    EXPECT_EQ(line->ToJson().find("\"country\""), std::string::npos);

    int rejected = 0;
    qa.OnLogsRejected = [&] { ++rejected; };
    // Scripts a 404 as the answer to the log request. One message makes one batch, so the handler
    // must be called once.
    server.Script("POST", "/v1/qa/logs", {404, "not paired"});
    qa.SendLogs({messages[0]});
    kit::BackendWorkers::JoinAll();
    EXPECT_EQ(rejected, 1);
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] 1 logs rejected (404), checking pairing: "));
}

}  // namespace
