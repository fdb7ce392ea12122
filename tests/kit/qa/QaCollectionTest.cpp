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
    engine::Log::SetProblemOutputEnabled(true);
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
