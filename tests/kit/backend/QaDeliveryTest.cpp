// QA messages delivered to the loopback back end's QA session, and QA logging switched by the
// device's pairing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/backend/BackendTest.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/qa/LogDeliveryService.h"
#include "kit/qa/QaLogMessage.h"
#include "kit/qa/ZelvoLoggingCollector.h"

namespace {

using kit::LogDeliveryService;

// Both paired and loggingEnabled have to be true for logging to run; a case further down pairs the
// device with loggingEnabled false and expects it off.
constexpr const char* kPaired = R"({"paired":true,"ownerName":"qa","deviceAlias":"pixel","loggingEnabled":true})";

// Follows a QA message from AddMessage through the buffer to the batch posted to the back end, and
// the stored switch that pairing answers turn on or off. The delivery service is a single static
// instance, so the order matters: the switch is stored first, InitializeOnLoad reads it, and
// StartUp then brings the pairing check.
class QaDeliveryTest : public test::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPreferenceStore>());
        kit::ThreadDispatcher::Init();
    }
    // Workers are joined before the service and the collector are reset, so that no request still
    // under way touches them afterwards.
    void TearDown() override {
        kit::BackendWorkers::JoinAll();
        LogDeliveryService::ResetForTests();
        kit::ZelvoLoggingCollector::ResetForTests();
        engine::PlayerPrefs::Use(nullptr);
        BackendTest::TearDown();
    }
    // A launch with the stored switch as given, the back end answering the pairing check.
    void Launch(bool storedOn) {
        // When off, the key is left absent instead of set to 0, as on a device that was never
        // paired.
        if (storedOn) engine::PlayerPrefs::SetInt(LogDeliveryService::QaTestLogsEnabledKey, 1);
        LogDeliveryService::InitializeOnLoad();
        ASSERT_TRUE(StartUp());
    }
    static LogDeliveryService& Service() { return LogDeliveryService::Instance(); }
    static void Send(const char* severity, int n = 1) {
        for (int i = 0; i < n; ++i)
            Service().AddMessage(std::make_shared<kit::QaLogMessage>("TEST", "qa", severity, "message " + std::to_string(i)));
    }
    std::vector<size_t> Batches() {
        // Requests are sent on worker threads; joining them first makes sure that a batch already
        // on its way is counted.
        kit::BackendWorkers::JoinAll();
        std::vector<size_t> sizes;
        // Each post carries a JSON array, so its size is the number of messages in that batch.
        for (const auto& [account, body] : server.Posted("/v1/qa/logs")) sizes.push_back(nlohmann::json::parse(body).size());
        return sizes;
    }
};

TEST_F(QaDeliveryTest, APairedDeviceDeliversOrdinaryMessagesWithinASecondAndErrorsNextFrame) {
    server.Script("GET", "/v1/qa/pairing", {200, kPaired});
    // Nothing is stored beforehand, so it is the pairing answer that turns the service on and
    // writes the switch checked below.
    Launch(false);
    ASSERT_TRUE(WaitFor([] { return Service().IsRunning(); }));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LogDeliveryService::QaTestLogsEnabledKey), 1);
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] LogDeliveryService started"));
    // A flush the start itself queued goes out first: on a loaded machine its request may still be
    // on its way after a second, and would then fall among the sends.
    Seconds(1.1);
    ASSERT_TRUE(WaitFor([this] { return !Batches().empty(); })) << "the start's own flush";
    const size_t before = Batches().size();
    // Ten sends at 0.05 s apart take half a second, which stays inside the one-second flush.
    for (int i = 0; i < 10; ++i) {
        Send("INFO");
        Seconds(0.05);
    }
    EXPECT_EQ(Batches().size(), before) << "ordinary messages wait for the flush";
    // This brings the total to about 1.5 s, past the flush, so one new batch holds all ten.
    Seconds(1);
    auto batches = Batches();
    ASSERT_EQ(batches.size(), before + 1);
    EXPECT_EQ(batches.back(), 10u) << "ten messages in one second go out together";
    Send("ERROR");
    // An error does not wait for the flush: one frame is enough, and it travels alone.
    Frames(1);
    batches = Batches();
    ASSERT_EQ(batches.size(), before + 2);
    EXPECT_EQ(batches.back(), 1u);
}

TEST_F(QaDeliveryTest, MessagesFromOtherThreadsReachTheBufferOnTheNextFrame) {
    engine::PlayerPrefs::SetInt(LogDeliveryService::QaTestLogsEnabledKey, 1);
    LogDeliveryService::InitializeOnLoad();  // collecting; the back end is not up in this run
    // The thread has ended before the count is read, so the zero below means that the messages
    // wait for a frame, not that they are still being sent.
    std::thread([] { Send("INFO", 3); }).join();
    EXPECT_EQ(Service().Buffer().Count(), 0u);
    Frames(1);
    EXPECT_EQ(Service().Buffer().Count(), 3u);
}

TEST_F(QaDeliveryTest, PairingAnswersSwitchQaLogging) {
    const struct {
        const char* name;
        loopback::ScriptedAnswer answer;
        bool onAfter;
    } cases[] = {
        {"not paired (404): off, switch and buffer forgotten", {404, R"({"status":404})"}, false},
        {"conflict (409): the switch stays", {409, R"({"status":409})"}, true},
        {"paired with logging disabled: off", {200, R"({"paired":true,"ownerName":"qa","deviceAlias":"pixel","loggingEnabled":false})"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs on a fresh fixture, so the hooks are called by hand; gtest's own TearDown
        // then closes the last one.
        TearDown();
        SetUp();
        server.Script("GET", "/v1/qa/pairing", c.answer);
        // The switch starts on in every case, so a case that expects it on shows that it was kept.
        engine::PlayerPrefs::SetInt(LogDeliveryService::QaTestLogsEnabledKey, 1);
        LogDeliveryService::InitializeOnLoad();
        Send("INFO", 5);
        EXPECT_EQ(Service().Buffer().Count(), 5u) << "a stored switch collects from the start";
        ASSERT_TRUE(StartUp());
        // The answer is read on a worker thread and applied on the main one.
        WaitFor([&] { return !LogDeliveryService::LogDeliveryServiceEnabled() || logs().Contains("Pairing status failed (409)"); });
        EXPECT_EQ(LogDeliveryService::LogDeliveryServiceEnabled(), c.onAfter);
        // Switching off removes the key altogether.
        EXPECT_EQ(engine::PlayerPrefs::HasKey(LogDeliveryService::QaTestLogsEnabledKey), c.onAfter);
        if (!c.onAfter) { EXPECT_EQ(Service().Buffer().Count(), 0u); }
    }
}

TEST_F(QaDeliveryTest, RejectedLogsCheckThePairingAtMostOnceAMinute) {
    // Three answers are scripted, more than the test should use, so a recheck too many would be
    // answered like the others and show up in the count.
    server.Script("GET", "/v1/qa/pairing", {200, kPaired}, 3);
    Launch(false);
    ASSERT_TRUE(WaitFor([] { return Service().IsRunning(); }));
    const size_t checks = Count("/v1/qa/pairing");
    server.Script("POST", "/v1/qa/logs", {403, "{}"}, 2);
    Send("ERROR");
    Frames(1);
    // The rejection arrives on a worker; joining it and then running frames lets the main thread
    // act on it before the next error is sent.
    kit::BackendWorkers::JoinAll();
    Frames(2);
    Send("ERROR");
    Frames(1);
    kit::BackendWorkers::JoinAll();
    Frames(2);
    ASSERT_TRUE(WaitFor([&] { return Count("/v1/qa/pairing") >= checks + 1; }));
    Frames(5);
    // Two rejected posts lead to one more check. Only a few frames pass between them, far less
    // than a minute.
    EXPECT_EQ(Count("/v1/qa/pairing"), checks + 1);
}

TEST_F(QaDeliveryTest, WithQaLoggingOffAFailingCheckIsNotRetried) {
    Launch(false);
    ASSERT_TRUE(WaitFor([this] { return Count("/v1/qa/pairing") >= 1; }));
    Frames(2);
    EXPECT_FALSE(LogDeliveryService::LogDeliveryServiceEnabled());
    // The back end goes away after the first check has settled with logging off, so the check
    // below is the one that fails.
    server.SetAvailable(false);
    auto check = Service().CheckPairingAsync();
    ASSERT_TRUE(WaitFor([&] { return check.IsCompleted(); }));
    // Counted once the failed check is over, so that any increase can come only from a retry.
    const size_t asked = Count("/v1/qa/pairing");
    // Half a minute leaves time for a retry to fall due; the server then comes back, so one sent
    // late would be counted too.
    Seconds(30);
    server.SetAvailable(true);
    Frames(2);
    EXPECT_EQ(Count("/v1/qa/pairing"), asked) << "the failed check was not sent again";
}

}  // namespace
