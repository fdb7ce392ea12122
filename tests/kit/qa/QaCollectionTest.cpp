// QA messages: their ids, the bounded buffer, and the engine errors captured while QA logging
// is on.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "kit/KitServicesTest.h"
#include "kit/qa/LogBuffer.h"
#include "kit/qa/LogDeliveryService.h"
#include "kit/qa/QaLogMessage.h"
#include "kit/qa/RemoteConfigSnapshotMessage.h"
#include "kit/qa/Ulid.h"
#include "kit/qa/ZelvoLoggingCollector.h"
#include "kit/qa/ZelvoQaLog.h"
#include "kit/qa/QaMonitor.h"
#include "kit/core/ZelvoThirdPartyInitiator.h"
#include "engine/time/Time.h"
#include "kit/core/ZelvoConfig.h"

namespace {

using kit::LogDeliveryService;
using kit::ZelvoLoggingCollector;

class QaCollectionTest : public test::KitServicesTest {
protected:
    void SetUp() override {
        KitServicesTest::SetUp();
        LogDeliveryService::InitializeOnLoad();
    }
    static size_t Buffered() { return LogDeliveryService::Instance().Buffer().Count(); }
};

TEST_F(QaCollectionTest, UlidsAreSortableBase32AndDifferWithinOneMillisecond) {
    const uint8_t zeros[16] = {};
    EXPECT_EQ(kit::Ulid::FromParts(0, zeros), std::string(26, '0'));
    EXPECT_EQ(kit::Ulid::FromParts(1469918176385ull, zeros).substr(0, 10), "01ARYZ6S41");
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i) ids.insert(kit::Ulid::NewId());
    EXPECT_EQ(ids.size(), 1000u);
    const std::string a = kit::Ulid::NewId(), b = kit::Ulid::NewId();
    ASSERT_EQ(a.size(), 26u);
    EXPECT_EQ(a.find_first_not_of(kit::Ulid::Alphabet), std::string::npos);
    EXPECT_LE(a.substr(0, 10), b.substr(0, 10)) << "time first, so ids sort by creation";
}

TEST_F(QaCollectionTest, TwoProcessesMakeDifferentIds) {
    kit::Ulid::NewId();  // the parent's generator is seeded before the forks
    auto childId = [] {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        std::fflush(nullptr);  // nothing buffered is written twice
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const std::string id = kit::Ulid::NewId();
            (void)!write(fds[1], id.data(), id.size());
            _exit(0);
        }
        close(fds[1]);
        char buffer[27] = {};
        EXPECT_EQ(read(fds[0], buffer, 26), 26);
        close(fds[0]);
        waitpid(pid, nullptr, 0);
        return std::string(buffer);
    };
    const std::string first = childId(), second = childId();
    EXPECT_NE(first.substr(10), second.substr(10));
}

TEST_F(QaCollectionTest, TheBufferDropsOrdinaryMessagesPastItsLimitButKeepsSnapshots) {
    kit::LogBuffer buffer;
    for (size_t i = 0; i < kit::LogBuffer::MaxMessages + 1; ++i)
        buffer.AddMessage(std::make_shared<kit::QaLogMessage>("TEST", "qa", "INFO", "m"));
    EXPECT_EQ(buffer.Count(), kit::LogBuffer::MaxMessages);
    buffer.AddMessage(std::make_shared<kit::RemoteConfigSnapshotMessage>("0", kit::LogData{}, kit::LogData{}));
    EXPECT_EQ(buffer.Count(), kit::LogBuffer::MaxMessages + 1);
    EXPECT_EQ(buffer.GetAndClearSessionMessages().size(), kit::LogBuffer::MaxMessages + 1);
    EXPECT_EQ(buffer.Count(), 0u);
}

TEST_F(QaCollectionTest, EngineErrorsAreCapturedOnceEachUpToAHundredWhileQaLoggingIsOn) {
    engine::Log::SetProblemOutputEnabled(false);
    engine::Log::Error("before QA logging");
    EXPECT_EQ(Buffered(), 0u);
    LogDeliveryService::Instance().SetLoggingEnabled(true);
    engine::Log::Error("same error");
    engine::Log::Error("same error");
    engine::Log::Warning("a warning");
    engine::Log::Info("a line");
    engine::Log::Error("[ZelvoSdkCheck] the kit's own line");
    EXPECT_EQ(Buffered(), 1u);
    for (int i = 0; i < 120; ++i) engine::Log::Error("error " + std::to_string(i));
    EXPECT_EQ(Buffered(), 100u) << "the 101st distinct error is not recorded";
    ZelvoLoggingCollector::SetErrorCaptureEnabled(false);
    ZelvoLoggingCollector::SetErrorCaptureEnabled(true);
    ZelvoLoggingCollector::OnEngineLog("long", std::string(5000, 's'), engine::LogType::Exception);
    auto messages = LogDeliveryService::Instance().Buffer().Count();
    EXPECT_EQ(messages, 101u) << "switching capture off forgets what was sent";
    engine::Log::SetProblemOutputEnabled(false);
}

TEST_F(QaCollectionTest, CredentialsInEngineErrorsNeverReachAQaMessage) {
    LogDeliveryService::Instance().SetLoggingEnabled(true);
    ZelvoLoggingCollector::OnEngineLog(
        "GET https://api.example/v1/x?id=7&key=ABC123&token=t0k failed; Authorization: Bearer eyJhbGciOi.payload.sig",
        "at Call (url ?refresh_token=r1)\n", engine::LogType::Error);
    auto messages = const_cast<kit::LogBuffer&>(LogDeliveryService::Instance().Buffer()).GetAndClearSessionMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->Description(),
              "GET https://api.example/v1/x?id=7&key=***&token=*** failed; Authorization: Bearer ***");
    EXPECT_EQ(messages[0]->Data.at("stackTrace"), kit::RemoteValue(std::string("at Call (url ?refresh_token=***)\n")));
}

TEST_F(QaCollectionTest, SwitchingOffForgetsTheBufferAndTheStoredSwitch) {
    LogDeliveryService::Instance().SetLoggingEnabled(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("com.zelvo.qaTestLogsEnabled"), 1);
    ZelvoLoggingCollector::LogSdkInitFailure("adjust", "no token");
    EXPECT_EQ(Buffered(), 1u);
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] adjust SDK init: FAILED - no token", engine::LogType::Error));
    LogDeliveryService::Instance().SetLoggingEnabled(false);
    EXPECT_EQ(Buffered(), 0u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("com.zelvo.qaTestLogsEnabled"));
    ZelvoLoggingCollector::LogSdkInitSuccess("adjust");
    EXPECT_EQ(Buffered(), 0u);
}

}  // namespace

namespace {

using kit::LogDeliveryService;
using kit::ZelvoLoggingCollector;

class QaRecordsTest : public test::KitServicesTest {
protected:
    void SetUp() override {
        KitServicesTest::SetUp();
        LogDeliveryService::InitializeOnLoad();
        LogDeliveryService::Instance().SetLoggingEnabled(true);
        kit::ZelvoConfig::Instance().ZelvoLoggerLogLevel = kit::ZelvoLogger::LogLevel::Warning;
    }
    std::vector<std::shared_ptr<const kit::LogMessage>> Take() {
        return const_cast<kit::LogBuffer&>(LogDeliveryService::Instance().Buffer()).GetAndClearSessionMessages();
    }
    std::vector<std::string> Types() {
        std::vector<std::string> out;
        for (const auto& m : Take()) out.push_back(m->LogType);
        return out;
    }
};

TEST_F(QaRecordsTest, AStartUpStillRunningAfterThirtySecondsIsReportedOnceWithItsWaitingSteps) {
    ZelvoLoggingCollector::OnStartupBegin({"Firebase", "Ads"});
    kit::SdkInitResult done{"Firebase", kit::SdkInitializationState::Completed, 0.25, nullptr};
    kit::ZelvoThirdPartyInitiator::OnSdkInitialized.Invoke(done);
    kit::SdkInitResult running{"Ads", kit::SdkInitializationState::Initializing, 0, nullptr};
    kit::ZelvoThirdPartyInitiator::OnSdkInitialized.Invoke(running);
    auto steps = Take();
    ASSERT_EQ(steps.size(), 1u) << "only finished steps";
    EXPECT_EQ(steps[0]->Description(), "Firebase completed in 250ms");
    Seconds(31);
    auto stalled = Take();
    ASSERT_EQ(stalled.size(), 1u);
    EXPECT_EQ(stalled[0]->LogType, "STARTUP_STALLED");
    EXPECT_EQ(stalled[0]->Description(), "Startup not finished after 30s, waiting: Firebase, Ads")
        << "steps the scheduler does not know count as waiting";

    ZelvoLoggingCollector::OnStartupBegin({"Firebase"});
    kit::InitializationResult result;
    result.TotalDuration = 1.25;
    ZelvoLoggingCollector::OnStartupComplete(&result);
    Seconds(31);
    std::vector<std::string> startup;
    for (const auto& m : Take())
        if (m->Category() == "startup") startup.push_back(m->Description());
    EXPECT_EQ(startup, std::vector<std::string>{"Startup finished in 1.2s, failed: none"}) << "a finished start-up reports no stall";
}

TEST_F(QaRecordsTest, SnapshotsNumberTheFetchesAndAFailedFetchKeepsTheEarlierValues) {
    ZelvoLoggingCollector::LogRemoteConfigSnapshot(std::nullopt, true);
    EXPECT_TRUE(Take().empty()) << "no before values yet";
    EXPECT_TRUE(logs().Contains("RemoteConfig snapshot skipped: no before values (success=True)"));
    ZelvoLoggingCollector::OnRemoteConfigDefaultsLoaded();
    ZelvoLoggingCollector::OnRemoteConfigLoggingEnabled();
    ZelvoLoggingCollector::LogRemoteConfigSnapshot(std::nullopt, false);
    ZelvoLoggingCollector::LogRemoteConfigSnapshot(std::nullopt, true);
    auto messages = Take();
    ASSERT_EQ(messages.size(), 2u);
    auto* first = dynamic_cast<const kit::RemoteConfigSnapshotMessage*>(messages[0].get());
    auto* second = dynamic_cast<const kit::RemoteConfigSnapshotMessage*>(messages[1].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->fetchId, "0");
    EXPECT_TRUE(first->afterFetch.empty());
    EXPECT_FALSE(first->beforeFetch.empty());
    EXPECT_EQ(second->fetchId, "1");
    EXPECT_EQ(second->beforeFetch, first->beforeFetch) << "the failed fetch kept the earlier values";
    EXPECT_FALSE(second->afterFetch.empty());
}

TEST_F(QaRecordsTest, TheMonitorBeatsEverySixtyUnscaledSecondsAndTellsPauses) {
    ASSERT_NE(kit::QaMonitor::Instance(), nullptr);
    engine::Time::setTimeScale(0);
    Seconds(59);
    EXPECT_TRUE(Take().empty());
    Seconds(1.1);
    auto beat = Take();
    ASSERT_EQ(beat.size(), 1u);
    EXPECT_EQ(beat[0]->LogType, "HEARTBEAT");
    EXPECT_NE(beat[0]->Description().find("fps=60 "), std::string::npos) << beat[0]->Description();
    engine::Time::setTimeScale(1);
    engine().SetPaused(true);
    engine().SetPaused(false);
    EXPECT_EQ(Types(), (std::vector<std::string>{"APP_PAUSED", "APP_RESUMED"}));
    ZelvoLoggingCollector::LogAppResumed(75.26);
    auto resumed = Take();
    EXPECT_EQ(resumed[0]->Description(), "App resumed after 75s");
    EXPECT_EQ(resumed[0]->Data.at("pausedSeconds"), kit::RemoteValue(75.3));
    LogDeliveryService::Instance().SetLoggingEnabled(false);
    Frames(1);
    EXPECT_EQ(kit::QaMonitor::Instance(), nullptr);
}

TEST_F(QaRecordsTest, TheGamesMessagesNeedAnEventNameAndAnalyticsCallsAreRecorded) {
    kit::ZelvoQaLog::Log("", "nothing");
    const kit::LogData data{{"level", int64_t(7)}};
    kit::ZelvoQaLog::Warning("LEVEL_STUCK", "no move for a minute", &data);
    kit::ZelvoFirebaseService::LogEvent("c_level_win", std::vector<kit::EventParameter>{{"level", int64_t(3)}, {"", int64_t(1)}});
    auto messages = Take();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]->Category(), "game");
    EXPECT_EQ(messages[0]->Severity(), "WARN");
    EXPECT_EQ(messages[0]->Data, data);
    EXPECT_EQ(messages[1]->LogType, "ANALYTICS_EVENT");
    EXPECT_EQ(messages[1]->Severity(), "WARN") << "analytics is not up";
    EXPECT_EQ(messages[1]->Data, (kit::LogData{{"level", int64_t(3)}, {"firebaseReady", false}})) << "unnamed parameters dropped";
}

}  // namespace
