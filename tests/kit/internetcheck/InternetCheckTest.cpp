// The offline gate's configuration, the monitor's spacing of connectivity requests and the
// gate's arming, with a scripted reachability, probe and clock.
#include <memory>
#include <string>
#include <vector>

#include "kit/internetcheck/InternetCheckConfig.h"
#include "kit/internetcheck/InternetCheckRunner.h"
#include "kit/internetcheck/InternetConnectionMonitor.h"
#include "kit/internetcheck/InternetGate.h"
#include "support/EngineTest.h"

namespace kit::internetcheck {
namespace {

struct Parsed {
    const char* json;
    int limit;
    float interval, urlInterval;
    int timeout;
    bool enabled, defaultUrl;
};
void PrintTo(const Parsed& p, std::ostream* os) { *os << p.json; }

class InternetCheckConfigTest : public ::testing::TestWithParam<Parsed> {
protected:
    void SetUp() override { InternetCheckConfigParser::Reset(); }
};

TEST_P(InternetCheckConfigTest, TheRemoteTextIsReadAndSanitised) {
    const Parsed& p = GetParam();
    InternetCheckConfig c = InternetCheckConfigParser::Parse(p.json);
    EXPECT_EQ(c.Enabled, p.enabled);
    EXPECT_EQ(c.OfflineLevelLimit, p.limit);
    EXPECT_FLOAT_EQ(c.CheckIntervalSeconds, p.interval);
    EXPECT_FLOAT_EQ(c.UrlVerifyIntervalSeconds, p.urlInterval);
    EXPECT_EQ(c.RequestTimeoutSeconds, p.timeout);
    EXPECT_EQ(c.VerificationUrl == InternetCheckConfig::DefaultVerificationUrl(), p.defaultUrl) << c.VerificationUrl;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InternetCheckConfigTest,
    ::testing::Values(Parsed{"", 10, 3, 60, 10, false, true}, Parsed{"null", 10, 3, 60, 10, false, true},
                      Parsed{"{not json", 10, 3, 60, 10, false, true},
                      Parsed{R"({"ENABLED": true, "OfflineLevelLimit": 4})", 4, 3, 60, 10, true, true},
                      Parsed{R"({"offlineLevelLimit": -5, "checkIntervalSeconds": 0, "requestTimeoutSeconds": 0})", 0, 3, 60, 10, false, true},
                      Parsed{R"({"checkIntervalSeconds": 5, "urlVerifyIntervalSeconds": 1})", 10, 5, 5, 10, false, true},
                      Parsed{R"({"verificationUrl": "ftp://probe.test/x"})", 10, 3, 60, 10, false, true},
                      Parsed{R"({"verificationUrl": "/generate_204"})", 10, 3, 60, 10, false, true},
                      Parsed{R"({"verificationUrl": "http://probe.test/ok", "enabled": null})", 10, 3, 60, 10, false, false},
                      Parsed{R"({"enabled": "yes"})", 10, 3, 60, 10, false, true}));

TEST(InternetCheckConfigParserTest, ABrokenTextWarnsAndTheSameTextIsParsedOnce) {
    engine::LogCapture logs;
    InternetCheckConfigParser::Reset();
    const std::string broken = "{\"enabled\": tru";
    EXPECT_FALSE(InternetCheckConfigParser::FromJson(broken).Enabled);
    EXPECT_FALSE(InternetCheckConfigParser::FromJson(broken).Enabled);
    EXPECT_EQ(logs.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(logs.Contains("Failed to parse InternetCheckConfig JSON, using default values."));
    EXPECT_TRUE(InternetCheckConfigParser::FromJson(R"({"enabled": true})").Enabled);
}

// A probe whose answer the test gives.
// A probe whose answer the test gives; its aborts are counted outside it, since the monitor
// releases an aborted probe at once.
struct ScriptedProbe : IInternetProbe {
    explicit ScriptedProbe(int& aborts) : aborts(aborts) {}
    bool done = false, success = false;
    int& aborts;
    bool IsDone() const override { return done; }
    bool IsSuccess() const override { return success; }
    void Abort() override { ++aborts; }
};

class InternetMonitorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InternetConnectionMonitor::Reset();
        InternetConnectionMonitor::ReachabilityProbe = [this] { return reachable; };
        InternetConnectionMonitor::TimeProvider = [this] { return now; };
        InternetConnectionMonitor::ProbeFactory = [this](const std::string&, int) {
            auto probe = std::make_unique<ScriptedProbe>(aborts);
            last = probe.get();
            ++sent;
            return probe;
        };
    }
    void TearDown() override {
        InternetConnectionMonitor::Reset();
        EngineTest::TearDown();
    }
    // Ticks every half second until a request goes out; answers the seconds waited.
    double SecondsUntilTheNextRequest() {
        int before = sent;
        double from = now;
        for (int i = 0; i < 200 && sent == before; ++i) {
            InternetConnectionMonitor::Tick();
            if (sent == before) now += 0.5;
        }
        return now - from;
    }
    void Answer(bool success) {
        last->done = true;
        last->success = success;
        InternetConnectionMonitor::PumpPendingProbe();
    }
    bool reachable = true;
    double now = 100;
    int sent = 0, aborts = 0;
    ScriptedProbe* last = nullptr;
};

// Failures back off 6, 12, 24, then 30 s (from the second one on); a success spaces the
// requests by the verify interval; losing the network forgets the failures.
TEST_F(InternetMonitorTest, RequestsBackOffAfterFailuresAndSpaceOutWhileConnected) {
    InternetCheckConfig config;
    config.VerifyWithUrl = true;
    InternetConnectionMonitor::Configure(config.Sanitize());
    std::vector<double> waits;
    for (int failure = 0; failure < 6; ++failure) {
        waits.push_back(SecondsUntilTheNextRequest());
        Answer(false);
        EXPECT_EQ(InternetConnectionMonitor::Status(), ConnectionStatus::Disconnected);
    }
    EXPECT_EQ(waits, (std::vector<double>{0, 0, 6, 12, 24, 30}));
    EXPECT_EQ(SecondsUntilTheNextRequest(), 30);
    Answer(true);
    EXPECT_EQ(InternetConnectionMonitor::Status(), ConnectionStatus::Connected);
    EXPECT_EQ(SecondsUntilTheNextRequest(), 60);
    InternetConnectionMonitor::Tick();
    EXPECT_EQ(sent, 8) << "no second request while one is in flight";
    reachable = false;
    InternetConnectionMonitor::Tick();
    EXPECT_EQ(aborts, 1) << "the request in flight is aborted when the network goes";
    EXPECT_EQ(InternetConnectionMonitor::ConsecutiveFailures(), 0);
    EXPECT_EQ(InternetConnectionMonitor::Status(), ConnectionStatus::Disconnected);
}

struct CountingPresenter : IInternetCheckPresenter {
    bool showing = false;
    int shows = 0;
    std::function<void()> retry;
    bool IsShowing() const override { return showing; }
    void ShowBlocking(std::function<void()> onRefresh) override {
        retry = std::move(onRefresh);
        if (!showing) ++shows;
        showing = true;
    }
    void SetBusy(bool) override {}
    void Hide() override { showing = false; }
};

class InternetGateTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InternetGate::Reset();
        InternetCheckRunner::Reset();
        InternetConnectionMonitor::Reset();
        InternetConnectionMonitor::ReachabilityProbe = [this] { return reachable; };
    }
    void TearDown() override {
        InternetGate::Reset();
        InternetConnectionMonitor::Reset();
        EngineTest::TearDown();
    }
    void Init() {
        InternetGateBindings b;
        b.Config = [this] { return std::optional<InternetCheckConfig>(config); };
        b.ReachedLevelNo = [this] { return level; };
        b.Presenter = &presenter;
        InternetGate::Init(std::move(b));
    }
    InternetCheckConfig config;
    int level = 10;
    bool reachable = true;
    CountingPresenter presenter;
};

// The limit is strict (10 does not arm, 11 does); once armed a lower level keeps it armed and
// only a disabled configuration disarms, hiding the popup.
TEST_F(InternetGateTest, ArmsPastTheLimitAndDisarmsOnlyWhenDisabled) {
    config.Enabled = true;
    Init();
    EXPECT_FALSE(InternetGate::IsArmed());
    EXPECT_FALSE(InternetCheckRunner::IsRunning());
    level = 11;
    InternetGate::Reevaluate();
    EXPECT_TRUE(InternetGate::IsArmed());
    EXPECT_TRUE(InternetCheckRunner::IsRunning());
    reachable = false;
    Seconds(3.1);
    EXPECT_TRUE(presenter.showing);
    level = 3;
    InternetGate::Reevaluate();
    EXPECT_TRUE(InternetGate::IsArmed());
    config.Enabled = false;
    InternetGate::Reevaluate();
    EXPECT_FALSE(InternetGate::IsArmed());
    EXPECT_FALSE(presenter.showing);
    EXPECT_FALSE(InternetCheckRunner::IsRunning());
}

TEST_F(InternetGateTest, InitWithoutItsRequiredBindingsOrTwiceIsAnError) {
    InternetGate::Init({});
    EXPECT_FALSE(InternetGate::IsInitialized());
    EXPECT_TRUE(logs().Contains("InternetGate --> Init requires Config, ReachedLevelNo and Presenter."));
    Init();
    Init();
    EXPECT_TRUE(InternetGate::IsInitialized());
    EXPECT_TRUE(logs().Contains("InternetGate --> Already initialized!"));
}

}  // namespace
}  // namespace kit::internetcheck
