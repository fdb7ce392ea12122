// The facade's profile service, profiler upload, QA ad records and ad-event analytics against the
// loopback back end.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "api/profileapi/ProfileRestControllerApi.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "kit/ads/AdAnalyticsFacade.h"
#include "kit/ads/AdAnalyticsLoadedMessage.h"
#include "kit/ads/AdAnalyticsService.h"
#include "kit/ads/ZelvoAdService.h"
#include "kit/attribution/AdjustAdapter.h"
#include "kit/backend/BackendTest.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/demo/SampleZelvoApi.h"
#include "kit/qa/AdLogMessage.h"

namespace {

using api::profileapi::model::Profile;

// Runs the facade's services on the back-end fixture and clears the ad analytics and attribution
// state that the base fixture does not touch.
class FacadeServicesTest : public test::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        kit::AdAnalyticsService::ResetForTests();  // whatever an earlier test of the run started
    }
    void TearDown() override {
        // The analytics sends through the facade, so it is reset before BackendTest::TearDown
        // resets the facade. The adapter's network and campaign, set by the last test, are static
        // and would otherwise stay.
        kit::AdAnalyticsService::ResetForTests();
        kit::AdjustAdapter::ResetForTests();
        BackendTest::TearDown();
    }
    // True as soon as the task has ended, failure included. A test that cares how it ended asks
    // IsCompletedSuccessfully or IsFaulted afterwards.
    template <class T>
    bool Finish(const engine::Task<T>& task) {
        return WaitFor([&] { return task.IsCompleted(); });
    }
    // The id under which the server files profiles and posts. It needs a signed-in user, so call
    // it after StartUp.
    std::string Account() const { return kit::ApiUtil::Authentication()->User().Id.ToString(); }
    // Counts log entries, not occurrences: an entry that holds the text twice adds 1. The entries
    // are fetched once, so both iterators belong to the same list.
    size_t Lines(std::string_view text) {
        const auto entries = logs().Entries();
        return std::count_if(entries.begin(), entries.end(), [&](const auto& e) { return e.message.find(text) != std::string::npos; });
    }
};

std::shared_ptr<Profile> Sample(const std::string& name) {
    auto data = std::make_shared<api::OrderedMap<std::shared_ptr<api::JsonObject>>>();
    data->Append("progress", std::make_shared<api::JsonObject>());
    return std::make_shared<Profile>(name, "https://avatars.invalid/1.png", Profile::GenderEnum::FEMALE, 31,
                                     Profile::RegionEnum::WORLDWIDE, Profile::PlatformEnum::ANDROID, 2, 3, 4, data);
}

TEST_F(FacadeServicesTest, TheProfileIsReadAtStartAndAnUpdateStoresAndAnnouncesIt) {
    // An earlier launch made the device's account, and it has a profile on the back end.
    ASSERT_TRUE(StartUp());
    // Lets the first launch finish its own read before the direct update below replaces the
    // profile on the server.
    ASSERT_TRUE(WaitFor([] { return kit::ZelvoApi::ProfileService().Profile != nullptr; }));
    // The update goes through a separate client with the same token and game id. The facade's
    // service does not learn of it, so the second launch can get "Ann" from the server alone.
    auto config = std::make_shared<api::profileapi::Configuration>();
    config->AccessToken = kit::ApiUtil::Authentication()->AccessToken();
    config->AddApiKeyPrefix("X-GAME-ID", "game-1");
    api::profileapi::ProfileRestControllerApi(config).Update(Sample("Ann"));
    // Work of the first launch ends before the reset drops the services it may be using.
    kit::BackendWorkers::JoinAll();
    kit::ZelvoApi::ResetForTests();

    std::vector<std::string> announced;
    // Subscribing from ServicesCreated is early enough to hear the profile read at start. A
    // subscription made after StartUp returned could miss "Ann".
    kit::ZelvoApi::ServicesCreated.Add([&] {
        kit::ZelvoApi::ProfileService().ProfileUpdated.Add(
            [&](std::shared_ptr<Profile> p) { announced.push_back(p->DisplayName.value_or("")); });
    });
    ASSERT_TRUE(StartUp());
    auto& profiles = kit::ZelvoApi::ProfileService();
    // Start-up can complete before the profile has been read, hence a wait of its own.
    ASSERT_TRUE(WaitFor([&] { return profiles.Profile != nullptr; }));
    EXPECT_EQ(profiles.Profile->DisplayName, "Ann");
    EXPECT_EQ(profiles.Profile->Region, Profile::RegionEnum::WORLDWIDE);
    EXPECT_TRUE(logs().Contains("ProfileService → Set profile... class Profile {\n  DisplayName: Ann\n"));

    // UpdateProfile takes no argument: it sends what the service's Profile holds, so the change is
    // made in place first.
    profiles.Profile->DisplayName = "Bea";
    auto update = profiles.UpdateProfile();
    ASSERT_TRUE(Finish(update));
    EXPECT_TRUE(update.IsCompletedSuccessfully());
    const auto stored = nlohmann::json::parse(*server.StoredProfile(Account()));
    EXPECT_EQ(stored["displayName"], "Bea");
    // The wire name differs from the enum's: WORLDWIDE is stored as WORLD_WIDE.
    EXPECT_EQ(stored["region"], "WORLD_WIDE");
    // One announcement for the read at start and one for the update, in that order.
    EXPECT_EQ(announced, (std::vector<std::string>{"Ann", "Bea"}));
}

TEST_F(FacadeServicesTest, TheSampleLogsWhileEnabledAndRunsItsRoundTrip) {
    // Has to be set before StartUp, during which the new account is made.
    server.SetNewAccountTag("default");
    // The component is added before StartUp so that it is already listening when the player is
    // authenticated and the profile arrives.
    auto* sample = engine::GameObject::Create("Sample")->AddComponent<kit::SampleZelvoApi>();
    ASSERT_TRUE(StartUp());
    ASSERT_TRUE(WaitFor([&] { return logs().Contains("Profile updated: class Profile {"); }));
    EXPECT_EQ(Lines("Player authenticated!"), 1u);

    // Start-up may have asked for tags itself, so the round trip is measured as a difference: the
    // sample adds 2.
    const size_t tagCalls = Count("/v1/user-tags");
    auto run = sample->SampleMethods();
    ASSERT_TRUE(WaitFor([&] { return run.IsCompleted(); }));
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // The end of the sample's task does not promise that the progress report has arrived, so the
    // report is waited for separately.
    ASSERT_TRUE(WaitFor([&] { return server.Posted("/v2/progress").size() == 1; }));
    EXPECT_EQ(nlohmann::json::parse(server.Posted("/v2/progress")[0].second)["level"], 11);
    EXPECT_TRUE(logs().Contains("User Tag is : class UserTag {"));
    ASSERT_TRUE(WaitFor([&] { return Count("/v1/user-tags") == tagCalls + 2; })) << "the read, then the store";
    // The store is counted when it arrives; a read on another connection may be served before
    // the store is applied, so read again until it shows.
    std::string read;
    for (int attempt = 0; attempt < 50 && read != kit::SampleZelvoApi::SampleTag; ++attempt) {
        auto tag = kit::ZelvoApi::LoggerService().GetUserTag();
        ASSERT_TRUE(WaitFor([&] { return tag.IsCompleted(); }));
        ASSERT_TRUE(tag.IsCompletedSuccessfully());
        // A missing tag reads as empty text and leads to another attempt. After 50 attempts the
        // loop gives up and the comparison below fails.
        read = tag.Result()->Tag.value_or("");
    }
    EXPECT_EQ(read, kit::SampleZelvoApi::SampleTag);

    // Disabled, it hears nothing more.
    sample->setEnabled(false);
    // Taken after the component is disabled, so a single further line from the update would change
    // the count.
    const size_t updates = Lines("Profile updated:");
    auto update = kit::ZelvoApi::ProfileService().UpdateProfile();
    ASSERT_TRUE(WaitFor([&] { return update.IsCompleted(); }));
    EXPECT_EQ(Lines("Profile updated:"), updates);
}

TEST_F(FacadeServicesTest, AProfileReadThatFailsIsLoggedAndChangesNothing) {
    server.Script("GET", "/v1/profiles", {404, R"({"status":404,"message":"No profile"})", "application/json", {}});
    // Start-up still completes: a profile that cannot be read does not hold it back.
    ASSERT_TRUE(StartUp());
    ASSERT_TRUE(WaitFor([&] { return Count("/v1/profiles") == 1; }));
    // The request is counted before its answer has been handled, so the error line needs a second
    // wait.
    ASSERT_TRUE(WaitFor([&] { return logs().Contains("Error calling Get: ", engine::LogType::Error); }));
    EXPECT_EQ(kit::ZelvoApi::ProfileService().Profile, nullptr);

    kit::ZelvoApi::ProfileService().Profile = nullptr;
    auto update = kit::ZelvoApi::ProfileService().UpdateProfile();
    ASSERT_TRUE(Finish(update));
    EXPECT_TRUE(update.IsFaulted()) << "no profile to send: the update's task fails";
    // The count is still the 1 from start-up: the update fails before anything is sent.
    EXPECT_EQ(Count("/v1/profiles"), 1u);
}

// One profiler entry and one event are enough for the body checks. The version name tells the
// uploads apart on the server.
std::shared_ptr<kit::PerformanceLogFile> LogFile(const std::string& version) {
    auto file = std::make_shared<kit::PerformanceLogFile>();
    file->VersionName = version;
    file->VersionCode = 7;
    file->DeviceModel = "Pixel 8";
    file->DeviceRAM = 8192;
    file->ProfilerDatas->push_back(std::make_shared<api::configapi::model::PerformanceLogEntry>(1, 60, 16.6, 900, 120, 1020));
    file->EventDatas->push_back(std::make_shared<api::configapi::model::EventDataLogEntry>(1, "level_start"));
    return file;
}

TEST_F(FacadeServicesTest, TheProfilerUploadAnswersExactlyOnceOnEveryPath) {
    using Files = std::vector<std::shared_ptr<kit::PerformanceLogFile>>;
    // Collects the answers in a list, so a second callback would show up as an extra element. The
    // task must finish before the return, because the callback writes into the local list.
    auto upload = [&](Files files, bool throwOnSuccess = false) {
        std::vector<bool> answers;
        auto task = kit::ZelvoApi::LoggerService().SendProfilerRecorderDataToServerAsync(files, [&](bool ok) {
            answers.push_back(ok);
            if (ok && throwOnSuccess) throw std::runtime_error("caller failed");
        });
        EXPECT_TRUE(Finish(task));
        return answers;
    };
    EXPECT_EQ(upload({LogFile("1.0")}), std::vector<bool>{false}) << "before authentication";
    EXPECT_TRUE(logs().Contains("Cannot run SendProfilerRecorderDataToServerAsync. Authentication is not completed.",
                                engine::LogType::Warning));
    ASSERT_TRUE(StartUp());
    // The refused upload sent nothing, not even once authentication was there.
    EXPECT_EQ(Count("/v1/profiler-log"), 0u);

    // Files go out in order until one cannot be sent: 1.1 is posted, the null ends the upload with
    // a single false, and 1.2 is not tried.
    EXPECT_EQ(upload({LogFile("1.1"), nullptr, LogFile("1.2")}), std::vector<bool>{false});
    EXPECT_TRUE(logs().Contains("Profiler Recorder log returned null or empty!", engine::LogType::Error));
    ASSERT_EQ(server.Posted("/v1/profiler-log").size(), 1u) << "the file before the missing one stays sent";

    server.Script("POST", "/v1/profiler-log", {500, "disk full", "text/plain", {}});
    // The scripted 500 meets 1.3, so 1.4 is not tried. Posted still holds just 1.1, which shows
    // that it leaves out the scripted failure.
    EXPECT_EQ(upload({LogFile("1.3"), LogFile("1.4")}), std::vector<bool>{false});
    EXPECT_TRUE(logs().Contains("SendProfilerRecorderDataToServerAsync --> Error calling Save: disk full", engine::LogType::Error));
    EXPECT_EQ(server.Posted("/v1/profiler-log").size(), 1u) << "no file after a failed one";

    EXPECT_EQ(upload({LogFile("1.5"), LogFile("1.6")}), std::vector<bool>{true});
    EXPECT_TRUE(logs().Contains("Profiler log data has been sent successfully!"));
    EXPECT_EQ(upload({LogFile("1.7")}, true), std::vector<bool>{true}) << "a failing callback is not called again";
    // Nothing to send counts as success, and the callback is still called once.
    EXPECT_EQ(upload({}), std::vector<bool>{true});

    const auto posted = server.Posted("/v1/profiler-log");
    // The four are 1.1, 1.5, 1.6 and 1.7, so index 1 is the first file of the upload that
    // succeeded.
    ASSERT_EQ(posted.size(), 4u);
    EXPECT_EQ(posted[1].first, Account());
    const auto body = nlohmann::json::parse(posted[1].second);
    EXPECT_EQ(body["versionName"], "1.5");
    EXPECT_EQ(body["device"], "Pixel 8");
    EXPECT_EQ(body["ram"], 8192);
    EXPECT_EQ(body["profilerData"][0]["fps"], 60);
    EXPECT_EQ(body["eventData"][0]["name"], "level_start");
    EXPECT_EQ(body["platform"], engine::Application::platform() == engine::RuntimePlatform::Android ? "ANDROID" : "IOS");
}

TEST_F(FacadeServicesTest, QaAdRecordsCarryTheAdAndTheInterstitialLevel) {
    kit::AdLogMessage message("SHOWN");
    message.mediation = "max";
    message.adType = "interstitial_high";
    message.network = "AppLovin";
    message.adUnit = "unit-1";
    message.placement = "level_end";
    message.revenue = 0.012;
    message.currency = "USD";
    message.latencyMs = 840;
    // ToRequest builds the record without sending it, so this test needs no StartUp.
    auto request = kit::ZelvoApi::TestService().ToRequest(message, std::nullopt, std::nullopt);
    ASSERT_NE(request->Ad, nullptr);
    EXPECT_EQ(request->Ad->Type, "SHOWN");
    // The combined type is split in two: interstitial_high gives the ad type "interstitial" and
    // the metadata entry interstitialLevel "high".
    EXPECT_EQ(request->Ad->AdType, "interstitial");
    EXPECT_EQ(request->Ad->Network, "AppLovin");
    EXPECT_EQ(request->Ad->Revenue, 0.012);
    EXPECT_EQ(request->Ad->LatencyMs, 840);
    ASSERT_NE(request->Metadata->Find("interstitialLevel"), nullptr);
    EXPECT_EQ(request->Metadata->Find("interstitialLevel")->AsString(), "high");

    message.adType = "rewarded";
    request = kit::ZelvoApi::TestService().ToRequest(message, std::nullopt, std::nullopt);
    EXPECT_EQ(request->Ad->AdType, "rewarded");
    // A type without a level gets no entry at all, rather than an empty one.
    EXPECT_EQ(request->Metadata->Find("interstitialLevel"), nullptr);
    kit::LogMessage plain("LEVEL_START");
    // An ordinary log message has no ad part, so readers of the request must allow for null.
    EXPECT_EQ(kit::ZelvoApi::TestService().ToRequest(plain, std::nullopt, std::nullopt)->Ad, nullptr);
}

TEST_F(FacadeServicesTest, AdEventsReachTheEventLogThroughTheFacadeOnceItsServicesExist) {
    ASSERT_TRUE(kit::ZelvoAdService::Hooks::startAdAnalytics) << "the analytics registers its start with the ad service";
    kit::AdjustAdapter::SetNetworkInfo("Organic Net");
    kit::AdjustAdapter::SetCampaignInfo("spring");
    kit::ZelvoAdService::Hooks::startAdAnalytics();  // as the ad service does when its mediation starts
    // Gives the waiting start a few frames in which it could wrongly go ahead before the facade
    // exists.
    Frames(3);
    EXPECT_FALSE(kit::AdAnalyticsService::Instance().IsInitialized()) << "waits for the facade without a request";
    EXPECT_EQ(server.RequestCount(), 0u);

    ASSERT_TRUE(StartUp());
    // The analytics becomes ready some time after the facade, so it has its own wait; an event
    // logged earlier would test something else.
    ASSERT_TRUE(WaitFor([] { return kit::AdAnalyticsService::Instance().IsInitialized(); }));
    EXPECT_EQ(Count("/v1/eventlog/session"), 1u) << "the analytics opened the QA session through the facade";
    kit::AdAnalyticsService::Instance().LogEvent(std::make_shared<kit::AdAnalyticsLoadedMessage>(
        "max", "rewarded", "AppLovin", "unit-1", "req-1", std::nullopt, 120));
    // Sends run in the background, and the list of posts is complete only after they end.
    kit::AdAnalyticsService::Instance().WaitForSends();
    const auto posted = server.Posted("/v1/eventlog/index");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].first, Account());
    const auto body = nlohmann::json::parse(posted[0].second);
    EXPECT_EQ(body["type"], "AD_LOADED");
    // The event carries the session of the facade's test service, so ad events and QA logs belong
    // to one session.
    EXPECT_EQ(body["session_id"], kit::ZelvoApi::TestService().SessionId().ToString());
    EXPECT_EQ(body["acquisition_network"], "Organic Net");
    EXPECT_EQ(body["acquisition_campaign"], "spring");
}

}  // namespace
