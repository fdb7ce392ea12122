// Ad-event analytics against the loopback back end: revenue records, the revenue switch, the
// request ids, the payload's enrichment and what is dropped.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "api/gameapi/EventLogRestControllerApi.h"
#include "kit/KitServicesTest.h"
#include "kit/ads/AdAnalyticsCollector.h"
#include "kit/ads/AdAnalyticsConstants.h"
#include "kit/ads/AdAnalyticsService.h"
#include "kit/ads/AdAnalyticsShownMessage.h"
#include "kit/attribution/AdjustAdapter.h"
#include "platform/RemoteConfig.h"
#include "loopback/LoopbackBackend.h"

namespace {

using kit::AdAnalyticsCollector;
using kit::AdAnalyticsService;
using platform::gma::AdValue;
using platform::max::MaxAdInfo;
using loopback::LoopbackBackend;

// Drives ad events through AdAnalyticsCollector and AdAnalyticsService into a LoopbackBackend and
// checks the JSON that arrives there. Ready() installs a backend whose event-log API points at the
// loopback server and then initialises the service, and events logged before that are dropped. The
// collector's log calls build messages which the service posts in the background, so a test reads
// them through Posted(), which waits for the sends first. Both classes are reached through static
// calls, so the fixture resets them around each test.
constexpr const char* kRevenuePath = "/v1/eventlog/index/ad-revenue-cfg";
constexpr const char* kSession = "11111111-2222-3333-4444-555555555555";

class AdAnalyticsTest : public test::KitServicesTest {
protected:
    LoopbackBackend server;
    // Has to stay below server: members are initialised in the order of declaration, and the
    // account is made on that server.
    std::string token = server.NewAccount("device-1");

    void SetUp() override {
        KitServicesTest::SetUp();
        Reset();
        // A revenue record needs a non-empty offer id. Without this line the revenue tests would
        // post nothing.
        kit::AdjustAdapter::SetOfferIdInfo("offer-7");
    }
    void TearDown() override {
        Reset();
        KitServicesTest::TearDown();
    }
    // Runs before and after each test, so neither a state left by an earlier suite nor one left by
    // this test reaches the next.
    static void Reset() {
        AdAnalyticsService::ResetForTests();
        AdAnalyticsCollector::ResetForTests();
    }

    // Services count as created and the subscription answers at once, so InitAsync has nothing to
    // wait for. The API lambda captures the fixture and reads the address and token when it is
    // called, so the backend must not be used after the fixture is gone.
    kit::AdAnalyticsBackend Backend() {
        kit::AdAnalyticsBackend backend;
        backend.IsServicesCreated = [] { return true; };
        backend.WhenServicesCreated = [](std::function<void()> done) { done(); };
        backend.EventLogApi = [this] {
            auto config = std::make_shared<api::gameapi::Configuration>();
            config->BasePath = server.BaseUrl();
            config->AccessToken = token;
            config->AddApiKeyPrefix("X-GAME-ID", "42");
            return std::make_shared<api::gameapi::EventLogRestControllerApi>(config);
        };
        backend.SessionId = [] { return std::string(kSession); };
        return backend;
    }
    void Ready() {
        AdAnalyticsService::SetBackend(Backend());
        // get() blocks until initialisation has ended, so the test's next event is not dropped for
        // coming too early.
        AdAnalyticsService::Instance().InitAsync().get();
        ASSERT_TRUE(AdAnalyticsService::Instance().IsInitialized());
    }
    // Returns the bodies accepted on the path since the server was made, not just the new ones.
    // Counts in a test therefore add up from call to call. A body that is not JSON throws in parse
    // and fails the test.
    std::vector<nlohmann::json> Posted(const std::string& path) {
        AdAnalyticsService::Instance().WaitForSends();
        std::vector<nlohmann::json> bodies;
        for (const auto& [account, body] : server.Posted(path)) bodies.push_back(nlohmann::json::parse(body));
        return bodies;
    }
    static void Remote(const std::string& key, std::string text) {
        platform::RemoteConfig::SetRemoteValue(key, platform::RemoteConfig::Value(std::move(text)));
    }
    // The amount is in millionths of the currency unit. An empty currency is recorded as USD. The
    // value is a local passed by address, so the collector has to read it before the call returns.
    static void AdMobPaid(int64_t micros, const std::string& mediation, const std::string& currency = "") {
        AdValue value{micros, currency, AdValue::PrecisionType::Precise};
        AdAnalyticsCollector::LogAdMobAdRevenue(std::string(kit::AdAnalyticsConstants::AdRevenueIndexName), &value,
                                                "interstitial", mediation, "unit-i", std::string("resp-1"));
    }
};

TEST_F(AdAnalyticsTest, AdMobPaidValuePostsOneRevenueRecordInCurrencyUnits) {
    Ready();
    AdAnalyticsCollector::OnLoadAttempt("admob", "unit-i");
    // The id given out at the load attempt is kept here because the revenue record, made later for
    // the same mediation and unit, must carry the same one.
    const auto requestId = AdAnalyticsCollector::GetRequestId("admob", "unit-i");
    AdMobPaid(1'234'567, "admob");

    const auto bodies = Posted(kRevenuePath);
    ASSERT_EQ(bodies.size(), 1u);
    const auto& b = bodies[0];
    EXPECT_EQ(b["type"], "AD_REVENUE");
    // 1'234'567 micros divided by 1'000'000 gives 1.234567.
    EXPECT_DOUBLE_EQ(b["revenue"].get<double>(), 1.234567);
    EXPECT_EQ(b["currency"], "USD");
    EXPECT_EQ(b["mediation"], "admob");
    EXPECT_EQ(b["adType"], "interstitial");
    // The AdMob call passes no network name, so the record falls back to this word.
    EXPECT_EQ(b["network"], "Unknown");
    EXPECT_EQ(b["adUnit"], "unit-i");
    // The key is sent with an explicit null. It must be in the body, because operator[] on a const
    // json may not be used with a missing key.
    EXPECT_TRUE(b["placement"].is_null());
    EXPECT_EQ(b["revenuePrecision"], "Precise");
    EXPECT_EQ(b["requestId"], *requestId);
    EXPECT_EQ(b["sdkRequestId"], "resp-1");
    EXPECT_EQ(b["offerId"], "offer-7");
    EXPECT_EQ(b["session_id"], kSession);
    EXPECT_TRUE(b.contains("time"));
    EXPECT_EQ(server.LastRequest().Header("Authorization").value_or(""), "Bearer " + token);
    EXPECT_TRUE(logs().Contains("[AdAnalytics] SendAsync: POST OK type=AD_REVENUE adType=interstitial"));
}

TEST_F(AdAnalyticsTest, RevenueSwitchFollowsOfferIdAndRemoteConfigPerMediation) {
    Ready();
    // Only the mediation named here is switched off. One the config does not list, such as
    // admobbackfill, stays on.
    Remote("ad_revenue_event_config", R"({"admob": false})");
    AdMobPaid(1000, "admob");
    AdMobPaid(2000, "admobbackfill", "EUR");
    auto bodies = Posted(kRevenuePath);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["mediation"], "admobbackfill");
    EXPECT_EQ(bodies[0]["currency"], "EUR");
    // A mediation the collector does not know is refused even with an offer id set and no entry
    // against it.
    EXPECT_FALSE(AdAnalyticsCollector::ShouldLogAdRevenue("other"));

    // Without an offer id the switch is off for the known mediations whatever the remote config
    // says, so the 3000 micros below leave the count at the one earlier record.
    kit::AdjustAdapter::SetOfferIdInfo("");
    for (const char* m : {"admob", "admobbackfill", "max"}) EXPECT_FALSE(AdAnalyticsCollector::ShouldLogAdRevenue(m)) << m;
    AdMobPaid(3000, "admobbackfill");
    EXPECT_EQ(Posted(kRevenuePath).size(), 1u);
}

TEST_F(AdAnalyticsTest, MaxRevenueTypeComesFromTheAdFormat) {
    Ready();
    struct Case {
        const char* format;
        const char* type;  // null: nothing recorded
    };
    // The four formats make the expected count run 1, 2, 3, 3: MREC adds nothing.
    const Case cases[] = {{"REWARDED", "rewarded"}, {"INTER", "interstitial"}, {"BANNER", "banner"}, {"MREC", nullptr}};
    size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // MAX gives revenue in currency units already, so 0.0025 must arrive unscaled, unlike
        // AdMob's micros.
        MaxAdInfo info{"max-unit", c.format, "AppLovin", "", "level_end", "cr-1", 0.0025, "exact"};
        AdAnalyticsCollector::LogMaxAdRevenue("ad-revenue-cfg", &info);
        const auto bodies = Posted(kRevenuePath);
        if (c.type) ++expected;
        ASSERT_EQ(bodies.size(), expected);
        // With nothing recorded, back() would still be the record of the previous format, so the
        // field checks are skipped.
        if (!c.type) continue;
        EXPECT_EQ(bodies.back()["adType"], c.type);
        EXPECT_EQ(bodies.back()["mediation"], "max");
        EXPECT_EQ(bodies.back()["network"], "AppLovin");
        EXPECT_DOUBLE_EQ(bodies.back()["revenue"].get<double>(), 0.0025);
        EXPECT_EQ(bodies.back()["placement"], "level_end");
        EXPECT_EQ(bodies.back()["sdkRequestId"], "cr-1");
    }
    // The plain index knows no banners and carries no offer id.
    MaxAdInfo banner{"max-unit", "BANNER", "", "", "", "", 0.001, ""};
    // Leaves no record, which is why the interstitial logged after it is the only body on the
    // plain path.
    AdAnalyticsCollector::LogMaxAdRevenue(&banner);
    MaxAdInfo inter{"max-unit", "INTER", "", "", "", "", 0.001, ""};
    AdAnalyticsCollector::LogMaxAdRevenue(&inter);
    const auto plain = Posted("/v1/eventlog/index");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0]["adType"], "interstitial");
    // An empty network name is treated like a missing one.
    EXPECT_EQ(plain[0]["network"], "Unknown");
    EXPECT_TRUE(plain[0]["offerId"].is_null());
}

// Ready() is not called: request ids live in the collector and work without an initialised
// service.
TEST_F(AdAnalyticsTest, ShownRequestIdIsFrozenAgainstTheNextLoad) {
    EXPECT_FALSE(AdAnalyticsCollector::GetRequestId("max", "u").has_value());
    EXPECT_FALSE(AdAnalyticsCollector::GetLoadDurationMs("max", "u").has_value());
    // An empty ad unit is ignored, so no id is stored under an empty key.
    AdAnalyticsCollector::OnLoadAttempt("max", "");
    EXPECT_FALSE(AdAnalyticsCollector::GetRequestId("max", "").has_value());

    AdAnalyticsCollector::OnLoadAttempt("max", "u");
    const auto first = AdAnalyticsCollector::GetRequestId("max", "u");
    ASSERT_TRUE(first.has_value());
    // The length of a UUID in text form: 32 hex digits and 4 hyphens.
    EXPECT_EQ(first->size(), 36u);
    // Zero is allowed, since the load and this reading can fall within the same millisecond.
    EXPECT_GE(*AdAnalyticsCollector::GetLoadDurationMs("max", "u"), 0);
    // Copies the current id aside for the impression. The load attempt that follows replaces only
    // the current id, so events of the ad on screen can still be tied to the load that brought it.
    AdAnalyticsCollector::FreezeImpressionRequestId("max", "u");
    AdAnalyticsCollector::OnLoadAttempt("max", "u");
    EXPECT_NE(*AdAnalyticsCollector::GetRequestId("max", "u"), *first);
    EXPECT_EQ(*AdAnalyticsCollector::GetImpressionRequestId("max", "u"), *first);
    EXPECT_FALSE(AdAnalyticsCollector::GetRequestId("admob", "u").has_value());  // keyed per mediation
}

TEST_F(AdAnalyticsTest, ContextFillsOnlyMissingKeysWithRealValues) {
    Ready();
    // Of these five entries only acquisition_network may reach the payload. The empty text and the
    // null count as no value, and type and mediation are already set by the event, which the
    // context must not overwrite.
    AdAnalyticsService::ContextProvider = [] {
        api::JsonObject context;
        context["acquisition_network"] = api::Json::String("Organic");
        context["acquisition_campaign"] = api::Json::String("");
        context["empty"] = api::Json();
        context["type"] = api::Json::String("HIJACK");
        context["mediation"] = api::Json::String("HIJACK");
        return std::optional<api::JsonObject>(context);
    };
    AdAnalyticsCollector::LogInterstitialDisplayFailed("max", "u", std::string("net"), std::string("boom"));
    const auto bodies = Posted("/v1/eventlog/index");
    ASSERT_EQ(bodies.size(), 1u);
    const auto& b = bodies[0];
    EXPECT_EQ(b["type"], "AD_FAILED");
    EXPECT_EQ(b["mediation"], "max");
    EXPECT_EQ(b["acquisition_network"], "Organic");
    EXPECT_FALSE(b.contains("acquisition_campaign"));
    EXPECT_FALSE(b.contains("empty"));
}

TEST_F(AdAnalyticsTest, EventsBeforeReadinessOrWithTheSwitchOffAreDropped) {
    // Dropped for good, not queued: the check at the end still finds nothing posted after the
    // service has become ready.
    AdMobPaid(1000, "admob");
    EXPECT_TRUE(logs().Contains("[AdAnalytics] LogEvent: dropped (not initialized) type=AD_REVENUE"));
    Ready();
    // Set after initialisation and still obeyed, so the switch is asked when an event is logged
    // and not just at the start.
    AdAnalyticsService::LoggingEnabledGetter = [] { return false; };
    AdMobPaid(1000, "admob");
    EXPECT_TRUE(logs().Contains("[AdAnalytics] LogEvent: dropped (kill switch off) type=AD_REVENUE"));
    AdAnalyticsService::Instance().LogEvent(nullptr);
    EXPECT_TRUE(logs().Contains("[AdAnalytics] LogEvent: dropped (null message)"));
    EXPECT_TRUE(Posted(kRevenuePath).empty());
}

TEST_F(AdAnalyticsTest, InitWaitsForServicesOpensASessionAndFailsSoftly) {
    auto backend = Backend();
    // Hands the service's callback over to the test. Waiting on its future also covers a
    // subscription made from another thread.
    std::promise<std::function<void()>> subscribed;
    std::atomic<bool> servicesUp = false;
    std::atomic<bool> sessionMade = false;
    backend.IsServicesCreated = [&] { return servicesUp.load(); };
    backend.WhenServicesCreated = [&](std::function<void()> done) { subscribed.set_value(std::move(done)); };
    // Answers a different id once CreateSession has run. The log line checked below carries the
    // new one, so the service has to read the id again after creating the session.
    backend.SessionId = [&] { return std::string(sessionMade ? kSession : "00000000-0000-0000-0000-000000000000"); };
    backend.CreateSession = [&] { sessionMade = true; };
    AdAnalyticsService::SetBackend(backend);
    auto ready = AdAnalyticsService::Instance().InitAsync();
    auto created = subscribed.get_future().get();
    // The future must still be pending after 50 ms, because nobody has called the callback yet.
    EXPECT_EQ(ready.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    // The flag goes up before the callback runs, so both ways of asking agree that the services
    // exist when initialisation goes on.
    servicesUp = true;
    created();
    ready.get();
    EXPECT_TRUE(AdAnalyticsService::Instance().IsInitialized());
    EXPECT_TRUE(sessionMade);
    EXPECT_TRUE(logs().Contains(std::string("[AdAnalytics] InitAsync: session created, id=") + kSession));

    AdAnalyticsService::ResetForTests();
    backend = Backend();
    // The return type is spelled out because a body that only throws would be deduced as void and
    // not fit the backend's function type.
    backend.EventLogApi = []() -> std::shared_ptr<api::gameapi::IEventLogRestControllerApiAsync> {
        throw std::runtime_error("no token");
    };
    AdAnalyticsService::SetBackend(backend);
    // get() must not rethrow the factory's exception. Initialisation ends normally, leaves the
    // service uninitialised and writes a warning, so analytics cannot stop the launch.
    AdAnalyticsService::Instance().InitAsync().get();
    EXPECT_FALSE(AdAnalyticsService::Instance().IsInitialized());
    EXPECT_TRUE(logs().Contains("[AdAnalytics] InitAsync: failed, events will be dropped this launch. std::runtime_error: no token",
                                engine::LogType::Warning));
}

TEST_F(AdAnalyticsTest, FailedPostWarnsOnceAndIsNotRetried) {
    Ready();
    loopback::ScriptedAnswer down;
    down.Status = 500;
    down.Body = R"({"error":"down"})";
    server.Script("POST", kRevenuePath, down);
    AdMobPaid(5000, "admob");
    AdAnalyticsService::Instance().WaitForSends();
    // The server does not list a request it answered with 500 under Posted(), although
    // RequestCount() below does count it. A total of one request is what rules out a retry.
    EXPECT_EQ(server.Posted(kRevenuePath).size(), 0u);
    EXPECT_EQ(logs().Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(logs().Contains("[AdAnalytics] SendAsync: POST failed type=AD_REVENUE adType=interstitial",
                                engine::LogType::Warning));
    EXPECT_EQ(server.RequestCount(), 1u);
}

}  // namespace
