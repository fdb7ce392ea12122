// App-open ads with the game's hook values: resume cooldown, safe exits, the start ad and its
// stored date, expiry and failed loads (both replaced, so app-open ads go on for the launch).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "kit/KitServicesTest.h"
#include "kit/ads/AbstractAdMediation.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "kit/ads/AppOpenAdDateStore.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/ZelvoConfig.h"
#include "kit/core/ZelvoLogger.h"
#include "kit/qa/AdLogMessage.h"
#include "kit/qa/LogBuffer.h"
#include "kit/qa/LogDeliveryService.h"
#include "platform/gma/AppOpenAd.h"
#include "platform/gma/AppStateEventNotifier.h"

namespace {

using kit::AppOpenAdAdapter;
using platform::AnswerMode;
using platform::gma::AppOpenAd;
using platform::gma::AppOpenAdScript;
using platform::gma::AppState;
using platform::gma::AppStateEventNotifier;

constexpr const char* kUnit = "ca-app-pub-test/app-open";

class AppOpenAdAdapterTest : public test::KitServicesTest {
protected:
    // Filled by the event hook, in the order in which the adapter raises its events.
    std::vector<std::string> events;
    // Read through a hook during the start, so a test has to set it before InitWithGameHooks.
    bool startAds = false;

    void SetUp() override {
        KitServicesTest::SetUp();
        Reset();
        engine::WallClock::Set(engine::DateTime::FromParts(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc));
        engine::WallClock::SetLocalOffset(engine::TimeSpan::FromHours(2));
        kit::ThreadDispatcher::Init();
        // Several tests look for messages in the log, so the level must let Info through.
        kit::ZelvoConfig::Instance().ZelvoLoggerLogLevel = kit::ZelvoLogger::LogLevel::Info;
        auto settings = std::make_shared<kit::ZelvoAdSettings>();
        settings->_adMobAndroidAppOpenAdUnitId = kUnit;
        kit::AbstractAdMediation::ZelvoAdSettings() = settings;
    }
    void TearDown() override {
        Reset();
        // The wall clock and its offset are global; left set, they would carry over into other
        // tests.
        engine::WallClock::UseSystem();
        engine::WallClock::UseSystemLocalOffset();
        KitServicesTest::TearDown();
    }
    static void Reset() {
        // The adapter is static and its hooks capture the fixture, so they must be dropped before
        // the fixture is destroyed.
        AppOpenAdAdapter::ResetForTests();
        kit::AbstractAdMediation::ResetForTests();
        kit::AdBlockHelper::ResetForTests();
        AppOpenAd::ResetForTests();
        AppStateEventNotifier::ResetForTests();
    }
    // The game's hooks at their remote defaults.
    void InitWithGameHooks() {
        // The numbers behind the tests: 24 hours between start ads, 60 s of resume cooldown and 2
        // s within which a return counts as quick. The last hook collects the event names.
        AppOpenAdAdapter::Init([] { return true; }, [this] { return startAds; }, [] { return true; }, [] { return 24; },
                               [] { return 60; }, [] { return 2; }, [this](const std::string& e) { events.push_back(e); });
        Frames(2);
    }
    // Leaves the app, waits `awaySeconds` and comes back.
    void LeaveAndReturn(double awaySeconds = 3) {
        // The engine runs again before the wait, so frames and timers, such as the reset of a safe
        // exit, go on while the adapter still takes the app to be in the background. The default
        // of 3 s lies above the 2 s window for quick returns.
        engine().SetPaused(true);
        AppStateEventNotifier::Notify(AppState::Background);
        engine().SetPaused(false);
        Seconds(awaySeconds);
        AppStateEventNotifier::Notify(AppState::Foreground);
        Frames(2);
    }
    static int Shows() { return AppOpenAd::CountCalls("ShowAppOpen"); }
    static void Fill(bool fill) {
        // Replaces the unit's whole script, so any other scripted behaviour falls back to its
        // default.
        AppOpenAdScript script;
        script.fill = fill;
        AppOpenAd::SetScript(kUnit, script);
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
};

TEST_F(AppOpenAdAdapterTest, ResumeInsideTheCooldownShowsNothingLaterOneShowsAndCloses) {
    InitWithGameHooks();
    ASSERT_TRUE(AppOpenAdAdapter::CanShowAd());
    EXPECT_EQ(Shows(), 0);  // start ads are off by default

    Seconds(27);
    LeaveAndReturn();  // back at 30 s
    EXPECT_TRUE(logs().Contains("Still in cooldown, do not show the app open ad."));
    EXPECT_EQ(Shows(), 0);

    // 30 + 37 + 3 = 70 s after the start. The refused return at 30 s did not restart the cooldown,
    // or only 40 of the 60 s would have passed.
    Seconds(37);
    LeaveAndReturn();  // back at 70 s
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(events, std::vector<std::string>{AppOpenAdAdapter::SHOW_ONRESUME_EVENT_NAME});
    Seconds(1.5);
    EXPECT_EQ(Count(AppOpenAdAdapter::AD_IMPRESSION_EVENT_NAME), 1);
    EXPECT_TRUE(AppOpenAdAdapter::CanShowAd());  // the next ad was loaded after the close

    LeaveAndReturn();  // the close restarted the cooldown
    EXPECT_EQ(Shows(), 1);
}

TEST_F(AppOpenAdAdapterTest, SafeExitSuppressesExactlyOneReturnAndQuickReturnsShowNothing) {
    InitWithGameHooks();
    Seconds(70);
    // A delay of 0 sets the flag without a timer; it stays until a return uses it up.
    AppOpenAdAdapter::SetSafeExit(0);
    LeaveAndReturn();
    EXPECT_TRUE(logs().Contains("Player previously exited safely, do not show the app open ad."));
    EXPECT_FALSE(AppOpenAdAdapter::IsSafeExit());
    EXPECT_EQ(Shows(), 0);

    LeaveAndReturn(1);  // inside the game's 2 s window
    EXPECT_TRUE(logs().Contains("Player returned very fast, do not show the app open ad."));
    EXPECT_EQ(Shows(), 0);

    // Only 4 s after the safe exit was used up an ad is shown, so refused returns do not start a
    // new cooldown.
    LeaveAndReturn();
    EXPECT_EQ(Shows(), 1);
}

TEST_F(AppOpenAdAdapterTest, SafeExitWithADelayClearsItselfAndWatchingAdsLeavesTheFlag) {
    InitWithGameHooks();
    Seconds(70);
    AppOpenAdAdapter::SetWatchingAdsStatus(true);
    AppOpenAdAdapter::SetSafeExit(0);
    LeaveAndReturn();
    EXPECT_TRUE(logs().Contains("Player is already watching ads, do not show the app open ad."));
    // Watching an ad is checked before the safe exit, so this return is refused without using up
    // the flag.
    EXPECT_TRUE(AppOpenAdAdapter::IsSafeExit());
    AppOpenAdAdapter::SetWatchingAdsStatus(false);

    AppOpenAdAdapter::SetSafeExit(2);  // replaces the flag with one that resets itself
    // The timer clears the flag after 2 s, one second before the return, so this return counts as
    // a normal one.
    LeaveAndReturn(3);
    EXPECT_TRUE(logs().Contains("SafeExitAutoResetRoutine was called."));
    EXPECT_EQ(Shows(), 1);
}

TEST_F(AppOpenAdAdapterTest, FailedLoadIsRetriedSoTheNextResumeShowsOnceTheNetworkFillsAgain) {
    // Set before the start, because Init already requests the first ad.
    Fill(false);
    InitWithGameHooks();
    EXPECT_TRUE(logs().Contains("Failed to load the ad. (reason: No fill.)", engine::LogType::Warning));
    EXPECT_FALSE(AppOpenAdAdapter::CanShowAd());
    Seconds(2.5);
    EXPECT_EQ(AppOpenAd::CountCalls("LoadAppOpen"), 2);  // after 2 s
    // The second wait is 4 s, twice the first, so the third load comes about 6 s after the first
    // failure; this check is at 7 s.
    Seconds(4.5);
    EXPECT_EQ(AppOpenAd::CountCalls("LoadAppOpen"), 3);  // then after 4 s more

    Fill(true);
    // Long enough for the next retry to fill and for the 60 s cooldown to end.
    Seconds(70);
    EXPECT_TRUE(AppOpenAdAdapter::CanShowAd());
    LeaveAndReturn();
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(Count(AppOpenAdAdapter::SHOW_ONRESUME_EVENT_NAME), 1);
}

TEST_F(AppOpenAdAdapterTest, ExpiredAdIsRefusedAndReplacedForTheNextReturn) {
    InitWithGameHooks();
    Seconds(70);
    // Moves only the wall clock, by which the age of an ad is judged. The cooldown is already
    // over, so the age is the only reason left to refuse.
    engine::WallClock::Advance(engine::TimeSpan::FromHours(4));
    EXPECT_FALSE(AppOpenAdAdapter::CanShowAd());
    LeaveAndReturn();
    EXPECT_TRUE(logs().Contains("App open ad cannot be shown!", engine::LogType::Error));
    EXPECT_EQ(Shows(), 0);
    EXPECT_TRUE(events.empty());  // a refused show raises no event, the cover stays down
    EXPECT_EQ(AppOpenAd::CountCalls("DestroyAppOpen"), 1);
    // The refused return destroyed the old ad and loaded a new one within the two frames of
    // LeaveAndReturn.
    EXPECT_TRUE(AppOpenAdAdapter::CanShowAd());

    LeaveAndReturn();
    EXPECT_EQ(Shows(), 1);
}

TEST_F(AppOpenAdAdapterTest, FailedDisplayAnswersFalseAndLoadsAgain) {
    InitWithGameHooks();
    AppOpenAdScript failing;
    // Set after the ad has loaded, so only the display fails.
    failing.displayFails = true;
    AppOpenAd::SetScript(kUnit, failing);
    Seconds(70);
    LeaveAndReturn();
    // The attempt counts as a show call, but the show event is raised only for an ad that really
    // opens, so the list stays empty.
    EXPECT_EQ(Shows(), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(logs().Contains("App open ad failed to open full screen content with error : Display failed.",
                                engine::LogType::Warning));
    // One load at the start and one to replace the ad that failed.
    EXPECT_EQ(AppOpenAd::CountCalls("LoadAppOpen"), 2);
}

TEST_F(AppOpenAdAdapterTest, StartAdKeepsItsHoursAndStoresTheDateAsUtcTicks) {
    startAds = true;
    InitWithGameHooks();
    EXPECT_EQ(events, std::vector<std::string>{AppOpenAdAdapter::SHOW_ONSTART_EVENT_NAME});
    const std::string stored = engine::PlayerPrefs::GetString(AppOpenAdAdapter::LAST_SHOWN_DATE_KEY);
    // The ticks can be compared for equality because the wall clock stands still while frames run.
    EXPECT_EQ(engine::DateTime::TryParseBinary(stored)->ticks, engine::WallClock::UtcNow().ticks);

    struct Launch {
        // Counted from the previous launch, not from the first ad.
        double hoursLater;
        bool shows;
    };
    // 23 h after the ad is too early; 23 + 2 = 25 h is past the limit of 24. The refused start
    // must not store a new date, or the second launch would see only 2 h.
    for (const Launch launch : {Launch{23, false}, Launch{2, true}}) {
        SCOPED_TRACE(launch.hoursLater);
        engine::WallClock::Advance(engine::TimeSpan::FromHours(launch.hoursLater));
        // Stands for a restart of the app: the adapter forgets everything, while the date in
        // PlayerPrefs stays.
        AppOpenAdAdapter::ResetForTests();
        events.clear();
        InitWithGameHooks();
        EXPECT_EQ(Count(AppOpenAdAdapter::SHOW_ONSTART_EVENT_NAME), launch.shows ? 1 : 0);
    }
}

TEST_F(AppOpenAdAdapterTest, OldLocalTextDateIsReadOnceAndAnUnreadableOneBlocksNothing) {
    // 14:00 at UTC+2 is 12:00 UTC.
    engine::PlayerPrefs::SetString(AppOpenAdAdapter::LAST_SHOWN_DATE_KEY, "06/01/2026 14:00:00");
    const auto read = kit::AppOpenAdDateStore::LastShownUtc();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->ticks, engine::DateTime::FromParts(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc).ticks);
    // Reading also rewrote the stored text in the binary form. The second read below gives the
    // same instant, so the offset of two hours is not taken off twice.
    EXPECT_TRUE(engine::DateTime::TryParseBinary(engine::PlayerPrefs::GetString(AppOpenAdAdapter::LAST_SHOWN_DATE_KEY)));
    EXPECT_EQ(kit::AppOpenAdDateStore::LastShownUtc()->ticks, read->ticks);

    // Month 13, day 45 and hour 99 cannot be parsed. The store then reports no date, as if no
    // start ad had ever been shown.
    engine::PlayerPrefs::SetString(AppOpenAdAdapter::LAST_SHOWN_DATE_KEY, "13/45/2026 99:00:00");
    EXPECT_FALSE(kit::AppOpenAdDateStore::LastShownUtc().has_value());
    startAds = true;
    InitWithGameHooks();
    EXPECT_EQ(Count(AppOpenAdAdapter::SHOW_ONSTART_EVENT_NAME), 1);
}

TEST_F(AppOpenAdAdapterTest, WorkerThreadAnswersReachTheMainThreadAndASecondInitChangesNothing) {
    AppOpenAdScript script;
    // Answers come from another thread after a short delay, so the test polls with WaitFor instead
    // of counting frames.
    script.load = {AnswerMode::WorkerThread, 0.01};
    script.show = {AnswerMode::WorkerThread, 0.01};
    script.showSeconds = 0.05;
    AppOpenAd::SetScript(kUnit, script);
    InitWithGameHooks();
    ASSERT_TRUE(WaitFor([] { return AppOpenAdAdapter::CanShowAd(); }));
    // All hooks are empty here. Had this call replaced the first ones, the events checked below
    // would no longer reach the list.
    AppOpenAdAdapter::Init({}, {}, {}, {}, {}, {}, {});
    EXPECT_TRUE(logs().Contains("AppOpenAdAdapter --> already initialized!", engine::LogType::Error));

    Seconds(70);
    LeaveAndReturn();
    ASSERT_TRUE(WaitFor([this] { return Count(AppOpenAdAdapter::AD_IMPRESSION_EVENT_NAME) == 1; }));
    EXPECT_EQ(Count(AppOpenAdAdapter::SHOW_ONRESUME_EVENT_NAME), 1);
    // The worker threads must have ended before TearDown resets the state they answer into.
    platform::SdkAnswer::JoinWorkers();
}

TEST_F(AppOpenAdAdapterTest, NotificationBeforeInitIsAnErrorAndBlockedAdsStartNothing) {
    AppStateEventNotifier::Notify(AppState::Foreground);  // nobody listens yet
    // Called directly, because before Init no listener is registered that would pass the
    // notification on.
    AppOpenAdAdapter::OnAppStateChanged(AppState::Foreground);
    EXPECT_TRUE(logs().Contains("AppOpenAdAdapter --> not initialized yet!", engine::LogType::Error));
    engine::SystemInfo::setDeviceModel("Pixel 7");
    // The rule blocks app-open ads in all placements for this device model. The key is written
    // AppOpen and asked for as appopen, so case does not matter.
    kit::AdBlockHelper::Init([] { return std::string(R"({"AppOpen":{"all":"Pixel 7"}})"); }, [] { return std::string(); },
                             [](const std::string&, const std::vector<kit::EventParameter>&) {});
    ASSERT_TRUE(kit::AdBlockHelper::IsAdTypeBlocked("appopen", "all", 0));
    InitWithGameHooks();
    // A blocked start ends early: it requests no ad and registers no listener, so later returns
    // cannot reach the adapter either.
    EXPECT_FALSE(AppOpenAdAdapter::IsInitialized());
    EXPECT_EQ(AppOpenAd::CountCalls("LoadAppOpen"), 0);
    EXPECT_EQ(AppStateEventNotifier::ListenerCount(), 0);
}

}  // namespace

namespace {

std::vector<std::shared_ptr<const kit::AdLogMessage>> AdRecords() {
    std::vector<std::shared_ptr<const kit::AdLogMessage>> out;
    // Taking the messages empties the buffer, which is why the const has to be cast away and why a
    // second call returns only newer records. Messages of other types are dropped.
    for (auto& m : const_cast<kit::LogBuffer&>(kit::LogDeliveryService::Instance().Buffer()).GetAndClearSessionMessages())
        if (auto ad = std::dynamic_pointer_cast<const kit::AdLogMessage>(m)) out.push_back(ad);
    return out;
}

TEST_F(AppOpenAdAdapterTest, WithQaLoggingOnLoadsShowsAndFailuresAreRecorded) {
    kit::LogDeliveryService::InitializeOnLoad();
    // Switched on before the start, or the failed first load would go unrecorded.
    kit::LogDeliveryService::Instance().SetLoggingEnabled(true);
    Fill(false);
    InitWithGameHooks();
    Fill(true);
    Seconds(2.5);  // the retry fills
    // The 70 s away also cover the cooldown, so no separate wait is needed.
    LeaveAndReturn(70);
    Seconds(2);
    std::vector<std::string> seen;
    for (auto& r : AdRecords()) {
        EXPECT_EQ(r->mediation, "app-open-ads");
        EXPECT_EQ(r->adType, "app_open");
        EXPECT_EQ(r->adUnit, kUnit);
        seen.push_back(r->adEventType);
    }
    // The failed first load, the retry, the show on return and the replacement loaded after the
    // close, in that order.
    EXPECT_EQ(seen, (std::vector<std::string>{"LOAD_FAILED", "LOADED", "SHOWN", "LOADED"}));
}

}  // namespace
