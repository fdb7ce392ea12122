// The IP check against the loopback back end standing in for the IP-reputation service.
#include <gtest/gtest.h>

#include "kit/backend/BackendWorkers.h"
#include "kit/backend/IpCheckService.h"
#include "kit/backend/RecordingLogger.h"
#include "loopback/LoopbackBackend.h"
#include "support/EngineTest.h"

namespace {

using loopback::LoopbackBackend;

// Runs the IP check end to end over real HTTP requests to a loopback server and compares verdicts,
// request targets and log lines. The server's address reaches the service through the static
// BaseAddress, which every instance shares, so it is set before a service is built and put back
// afterwards.
class IpCheckServiceTest : public test::EngineTest {
protected:
    LoopbackBackend server;
    std::shared_ptr<test::RecordingLogger> log = std::make_shared<test::RecordingLogger>();
    std::unique_ptr<kit::IpCheckService> service;

    void SetUp() override {
        EngineTest::SetUp();
        kit::IpCheckService::BaseAddress = server.BaseUrl();
        service = std::make_unique<kit::IpCheckService>();
        service->SetLogger(log);
    }
    // Workers are joined first, while the service and the server they may still use are alive.
    // BaseAddress then goes back to a host under .invalid, a reserved name that never resolves, so
    // a later test cannot reach this server by accident.
    void TearDown() override {
        kit::BackendWorkers::JoinAll();
        service.reset();
        kit::IpCheckService::BaseAddress = "https://ip-reputation.invalid";
        EngineTest::TearDown();
    }
    // Frames run while the check is out, as the game's would.
    std::shared_ptr<const kit::IpCheckResult> Check(const std::string& address) {
        auto task = service->CheckAsync(address);
        // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(WaitFor([&] { return task.IsCompleted(); }));
        // Result() throws again whatever ended the task, which is how a bad address surfaces as an
        // exception from this helper.
        return task.Result();
    }
};

TEST_F(IpCheckServiceTest, VerdictsFollowDetectionsThenTheNetworkTypeAndAreCached) {
    struct Case {
        const char* body;
        kit::IpOwnerType type;
        bool legitimate;
        int risk;
    };
    // The first row sets both proxy and vpn and expects Proxy, so proxy wins. The last two rows
    // carry no risk figure and expect 50; the last also shows that the status is matched
    // regardless of case and that an unlisted network type is not legitimate.
    const std::vector<Case> cases = {
        {R"({"status":"ok","detections":{"proxy":true,"vpn":true,"risk":80,"confidence":90}})", kit::IpOwnerType::Proxy, false, 80},
        {R"({"status":"ok","detections":{"hosting":true,"risk":60}})", kit::IpOwnerType::Hosting, false, 60},
        {R"({"status":"ok","network":{"type":"wireless","provider":"Carrier"}})", kit::IpOwnerType::Wireless, true, 50},
        {R"({"status":"OK","network":{"type":"Satellite"}})", kit::IpOwnerType::Unknown, false, 50},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string address = "198.51.100." + std::to_string(++n);
        server.Script("GET", "/v3/" + address, {200, c.body});
        // The padding must be trimmed before the address goes into the request path, the result
        // and the cache key.
        auto result = Check("  " + address + " ");
        EXPECT_EQ(result->Type, c.type) << c.body;
        EXPECT_EQ(result->IsLegitimate(), c.legitimate);
        EXPECT_EQ(result->Risk, c.risk);
        EXPECT_TRUE(result->Completed);
        EXPECT_EQ(result->IpAddress, address);
        EXPECT_EQ(server.LastRequest().Target, "/v3/" + address + "?short=1") << "no key part without a key";
        // This compares shared pointers, so the second check must return the very same object, not
        // an equal copy.
        EXPECT_EQ(Check(address), result) << "the cached verdict, without a request";
    }
    // Four cases with two checks each make eight checks, yet only four requests.
    EXPECT_EQ(server.RequestCount(), cases.size());
}

TEST_F(IpCheckServiceTest, UnusableAnswersAndFailuresGiveUnknownAndAreNotCached) {
    // The same address is checked three times in a row; each new script is reached only because
    // the failure before it was not cached.
    server.Script("GET", "/v3/1.2.3.4", {200, R"({"status":"denied"})"});
    auto denied = Check("1.2.3.4");
    EXPECT_EQ(denied->Type, kit::IpOwnerType::Unknown);
    // A refused check reports risk 100, unlike the 50 of an accepted answer that names no risk.
    EXPECT_EQ(denied->Risk, 100);
    EXPECT_EQ(*denied->Error, "IP reputation service answered 200 with status 'denied'.");
    server.Script("GET", "/v3/1.2.3.4", {500, ""});
    EXPECT_EQ(*Check("1.2.3.4")->Error, "IP reputation service answered 500 with no readable body.");
    // A warning status still yields a verdict; its message goes to the log instead of the result's
    // error.
    server.Script("GET", "/v3/1.2.3.4", {200, R"({"status":"warning","message":"slow down","network":{"type":"Business"}})"});
    EXPECT_EQ(Check("1.2.3.4")->Type, kit::IpOwnerType::Business);
    EXPECT_TRUE(log->Has("warning: IP reputation service warning while checking 1.2.3.4: slow down"));
    EXPECT_THROW(Check("not-an-ip"), std::invalid_argument) << "the task carries the caller's error";
    EXPECT_THROW(service->Configure("k", std::chrono::milliseconds(-1)), std::out_of_range);

    // The key is given with spaces around it and must appear trimmed in the query.
    service->Configure(" secret-key ", std::nullopt);
    server.Script("GET", "/v3/5.6.7.8", {200, R"({"status":"ok"})"});
    Check("5.6.7.8");
    EXPECT_EQ(server.LastRequest().Target, "/v3/5.6.7.8?short=1&key=secret-key");
    EXPECT_FALSE(log->Has("secret-key"));
}

TEST_F(IpCheckServiceTest, WithoutAnAddressThePublicOneIsFoundThroughTheRedirect) {
    server.Script("GET", "/v3/", {302, "", "text/plain", {{"Location", "https://service.example/v3/203.0.113.9?x=1"}}});
    server.Script("GET", "/v3/203.0.113.9", {200, R"({"status":"ok","network":{"type":"Residential"}})"});
    auto result = Check("");
    EXPECT_EQ(result->IpAddress, "203.0.113.9");
    EXPECT_EQ(result->Type, kit::IpOwnerType::Residential);

    // An answer without a redirect names no address, so the result has an empty IpAddress and an
    // error. The lookup runs again here although the previous one succeeded.
    server.Script("GET", "/v3/", {200, "{}"});
    auto none = Check("");
    EXPECT_EQ(none->IpAddress, "");
    EXPECT_EQ(*none->Error, "The device's public IP address could not be resolved.");
    EXPECT_TRUE(log->Has("warning: Public IP lookup was not redirected: 200"));
}

TEST_F(IpCheckServiceTest, AStalledServiceNeverHoldsAFrame) {
    // A server of its own, held by pointer so that the test can destroy it while a request is
    // open.
    auto stalled = std::make_unique<LoopbackBackend>();
    stalled->InjectFault(loopback::Fault::Stall);
    kit::IpCheckService::BaseAddress = stalled->BaseUrl();
    kit::IpCheckService slow;
    slow.SetLogger(log);
    auto verdict = slow.IsLegitimateAsync("192.0.2.7");
    Frames(5);
    EXPECT_FALSE(verdict.IsCompleted()) << "the frames went on while the service kept its answer";
    stalled.reset();  // the stalled answer ends as a failure
    ASSERT_TRUE(WaitFor([&] { return verdict.IsCompleted(); }));
    // A check that fails counts as not legitimate.
    EXPECT_FALSE(verdict.Result());
    EXPECT_TRUE(log->Has("IP check for 192.0.2.7 failed: "));
    // The local service is destroyed when this body ends, before TearDown runs, so its workers
    // have to be joined here.
    kit::BackendWorkers::JoinAll();
}

}  // namespace
