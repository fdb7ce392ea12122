// The configuration, activity, ad-event, external-event and profanity-check clients over the
// loopback back end: each operation's exact request and its answer, and their errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "api/activityapi/ActivityRestControllerApi.h"
#include "api/adeventapi/AdEventRestControllerApi.h"
#include "api/configapi/BuildInfoRestControllerApi.h"
#include "api/configapi/GameConfigRestControllerApi.h"
#include "api/configapi/LibraryVersionRestControllerApi.h"
#include "api/configapi/LocalizationDataRestControllerApi.h"
#include "api/configapi/ProfilerLogRestControllerApi.h"
#include "api/configapi/model/EventDataLogEntry.h"
#include "api/configapi/model/PerformanceLogEntry.h"
#include "api/externaleventapi/ExternalEventRestControllerApi.h"
#include "api/profanityapi/ProfanityCheckApi.h"
#include "api/JsonTree.h"
#include "loopback/LoopbackBackend.h"
#include "api/LoopbackCases.h"

using api::DateTime;
using api::Decimal;
using api::Guid;
using api::Json;
using api::JsonObject;
using loopback::LoopbackBackend;
namespace config = api::configapi;

namespace {

// The token is requested from the server while the fixture is being constructed, so server has to
// stay declared before it: members are initialised in declaration order.
class ServiceClientsTest : public ::testing::Test {
 public:
  LoopbackBackend server;
  std::string token = server.NewAccount("device-1");

  // Each client has a configuration type of its own, hence the template. It sets the token and the
  // game id for all of them, so a case that expects fewer headers shows that the operation itself
  // leaves them out. The base is appended to the server's address, as "/ad-events" is for the
  // ad-event client.
  template <class Config>
  std::shared_ptr<Config> Standard(const std::string& base = {}) const {
    auto c = std::make_shared<Config>();
    c->BasePath = server.BaseUrl() + base;
    c->AccessToken = token;
    c->AddApiKeyPrefix("X-GAME-ID", "42");
    return c;
  }
  static std::shared_ptr<JsonObject> Map(const std::string& json) {
    auto map = std::make_shared<JsonObject>();
    // Kept in a local variable because items() is called on it in the loop header: before C++23 a
    // range-based for does not prolong the life of such a temporary.
    const auto tree = api::jsontree::Parse(json);
    for (const auto& [k, v] : tree.items()) (*map)[k] = Json(v);
    return map;
  }
};

// The calls work on one back end that keeps what it is sent, so the cases depend on their order:
// Save2 stores the build that Get and Update then address.
TEST_F(ServiceClientsTest, ConfigurationOperationsSendTheirExactRequests) {
  using config::model::BuildInfo;
  // Platform, version code and version name together form the key in the path,
  // ANDROID-45-1.2.3-beta. The platform is the third argument here but the first member of the
  // JSON below.
  auto build = std::make_shared<BuildInfo>("1.2.3-beta", 45, BuildInfo::PlatformEnum::ANDROID, false, Map(R"({"notes":"a b"})"));
  const std::string buildJson = R"({"platform":"ANDROID","versionName":"1.2.3-beta","versionCode":45,"published":false,"data":{"notes":"a b"}})";
  // The tag asked for by the GameConfig case. The two list cases expect 2 entries although one is
  // set here, so their sizes also depend on what the back end holds by itself.
  server.SetGameConfig("shop", R"({"price":3})");
  // File name, content type and content go out as one part of a multipart body; the Save1 case
  // looks for the name and the content in the request.
  auto upload = std::make_shared<api::FileParameter>("strings.csv", "text/csv",
                                                     std::make_shared<std::stringstream>("key,en\nhello,Hello\n"));
  // The list arguments cover both shapes: one log entry, and an empty event list that must appear
  // as [] instead of being left out. The frame time 16.5 has an exact float value, so its text in
  // the expected body is exact too.
  auto profile = std::make_shared<config::model::ProfilerLog>(
      "1.2.3", 45, config::model::ProfilerLog::PlatformEnum::ANDROID, "Pixel 8", 8192.0,
      DateTime::FromParts(2026, 1, 2, 3, 4, 5, 0, DateTime::Kind::Utc),
      std::make_shared<std::vector<std::shared_ptr<config::model::PerformanceLogEntry>>>(
          1, std::make_shared<config::model::PerformanceLogEntry>(1, 60, 16.5f, 100, 20, 120)),
      std::make_shared<std::vector<std::shared_ptr<config::model::EventDataLogEntry>>>());
  // The entries hold a label, the call, the method, the target, the body and the names of the
  // credential headers expected. The calls capture local variables by reference and run inside
  // ExpectRequests, so those variables have to outlive it. The body of Save1 is given as "*"
  // because a multipart body contains a boundary that cannot be written down beforehand; the case
  // checks its parts itself.
  const std::vector<apitest::RequestCase> cases = {
      {"Save2", [&] { EXPECT_EQ(config::BuildInfoRestControllerApi(Standard<config::Configuration>()).Save2(build)->VersionCode, 45); },
       "POST", apitest::At("/v1/buildinfo"), buildJson, apitest::kGameCredentials},
      {"Get by the build's key",
       [&] { EXPECT_EQ(config::BuildInfoRestControllerApi(Standard<config::Configuration>()).Get(build)->VersionName, "1.2.3-beta"); },
       "GET", apitest::At("/v1/buildinfo/ANDROID-45-1.2.3-beta"), "", apitest::kGameCredentials},
      {"Update",
       [&] {
         // A copy, because build must keep published at false: it is passed alongside as the first
         // argument, which names the path, while the second one becomes the body.
         auto published = std::make_shared<BuildInfo>(*build);
         published->Published = true;
         EXPECT_TRUE(config::BuildInfoRestControllerApi(Standard<config::Configuration>()).Update(build, published)->Published);
       },
       "PUT", apitest::At("/v1/buildinfo/ANDROID-45-1.2.3-beta"),
       R"({"platform":"ANDROID","versionName":"1.2.3-beta","versionCode":45,"published":true,"data":{"notes":"a b"}})", apitest::kGameCredentials},
      {"GameConfig with the game id alone",
       [&] { EXPECT_EQ(config::GameConfigRestControllerApi(Standard<config::Configuration>()).GameConfig("shop")->Tag, "shop"); },
       "GET", apitest::At("/configs/shop"), "", {"X-GAME-ID"}},
      {"GetAllConfigs",
       [&] { EXPECT_EQ(config::GameConfigRestControllerApi(Standard<config::Configuration>()).GetAllConfigs()->size(), 2u); },
       "GET", apitest::At("/configs/all"), "", {"X-GAME-ID"}},
      {"ListConfigs",
       [&] { EXPECT_EQ(config::GameConfigRestControllerApi(Standard<config::Configuration>()).ListConfigs()->size(), 2u); },
       "GET", apitest::At("/configs/"), "", {"X-GAME-ID"}},
      {"GetAllLibraryVersions without credentials",
       [&] {
         // The configuration does carry a token and a game id, yet the case expects no credential
         // header, so this operation must not send them.
         auto versions = config::LibraryVersionRestControllerApi(Standard<config::Configuration>()).GetAllLibraryVersions(Guid());
         EXPECT_EQ(versions->front()->SdkGroup, config::model::LibraryVersion::SdkGroupEnum::APPLOVINMAX);
       },
       "GET", apitest::At("/v1/library-version/00000000-0000-0000-0000-000000000000"), "", {}},
      {"Save1 of a localization file",
       [&] {
         // The level is negative to show that its sign reaches the query unchanged, as level=-3.
         auto saved = config::LocalizationDataRestControllerApi(Standard<config::Configuration>()).Save1("menu", "ui", -3, upload);
         EXPECT_EQ(saved->Level, -3);
         auto sent = server.LastRequest();
         // Searching backwards from position 0 can match only at the very start, so this tests the
         // prefix and leaves the boundary after it open.
         EXPECT_EQ(sent.Header("Content-Type").value_or("").rfind("multipart/form-data; boundary=", 0), 0u);
         EXPECT_NE(sent.Body.find("name=\"file\"; filename=\"strings.csv\""), std::string::npos);
         EXPECT_NE(sent.Body.find("key,en\nhello,Hello\n"), std::string::npos);
       },
       "POST", apitest::At("/v1/localization-data?name=menu&category=ui&level=-3"), "*", apitest::kGameCredentials},
      {"Save of a profiler log",
       [&] { EXPECT_EQ(config::ProfilerLogRestControllerApi(Standard<config::Configuration>()).Save(profile), "saved"); }, "POST",
       apitest::At("/v1/profiler-log"),
       R"({"platform":"ANDROID","versionName":"1.2.3","versionCode":45,"device":"Pixel 8","ram":8192.0,"profiledAt":"2026-01-02T03:04:05Z",)"
       R"("profilerData":[{"time":1,"fps":60,"frameTime":16.5,"systemMemory":100,"gcMemory":20,"totalUsedMemory":120}],"eventData":[]})",
       apitest::kGameCredentials},
  };
  apitest::ExpectRequests(server, cases);
}

// The targets show how query values are written: a space becomes %20 and not a plus sign, and the
// JSON text {"n":1} becomes %7B%22n%22%3A1%7D. Empty texts are still sent, as name= and data=,
// because an empty text is a value; none is refused, as the error test shows.
TEST_F(ServiceClientsTest, ActivityAdAndExternalEventOperationsSendTheirExactRequests) {
  using api::activityapi::ActivityRestControllerApi;
  using api::adeventapi::model::AdEvent;
  namespace external = api::externaleventapi;
  // The default DateTime is written as 0001-01-01T00:00:00, without a zone, and zeros are written
  // too: required members are not dropped at their default. The amount parsed from "1" goes out as
  // 1.0, while 2.50 keeps its zero.
  auto adEvent = std::make_shared<AdEvent>(3, "max", "rewarded", Decimal::Parse("2.50"), "USD", "admob",
                                           DateTime::FromParts(2026, 1, 2, 3, 4, 5, 0, DateTime::Kind::Utc), DateTime(), 12,
                                           "shop", 0, "DE", "cmp-1", 1, Decimal::Parse("1"), 0, "unit-1");
  // The password contains a colon on purpose of the format: basic credentials join name and
  // password with one, so the reader must split events:pass:word at the first colon alone.
  server.SetExternalEventCredentials("events", "pass:word");
  // This configuration carries the bearer token, the game id and the basic credentials together.
  // The operation decides which of them are sent: Save uses the basic ones alone,
  // FindExternalEvents the token and the game id.
  auto eventsConfig = Standard<external::Configuration>();
  eventsConfig->Username = "events";
  eventsConfig->Password = "pass:word";
  // The same text serves the event sent, the expected body and the comparison with the event
  // found, so it is in the lower-case form in which ids are written.
  const std::string game = "0f8fad5b-d9cb-469f-a165-70867728950e";
  auto event = std::make_shared<external::model::ExternalEventRequest>(Guid::Parse(game), Guid(), "ANDROID", Map(R"({"score":9})"));
  const std::vector<apitest::RequestCase> cases = {
      {"Create", [&] { EXPECT_FALSE(ActivityRestControllerApi(Standard<api::activityapi::Configuration>()).Create("a b", "x").empty()); },
       "POST", apitest::At("/v1.0.8/activities?name=a%20b&data=x"), "", apitest::kGameCredentials},
      {"Create1", [&] { ActivityRestControllerApi(Standard<api::activityapi::Configuration>()).Create1("a b", "x"); }, "POST",
       apitest::At("/v2/activities?name=a%20b&data=x"), "", apitest::kGameCredentials},
      {"Save", [&] { ActivityRestControllerApi(Standard<api::activityapi::Configuration>()).Save("d1", "", ""); }, "POST",
       apitest::At("/v1.0.8/activities/save?deviceId=d1&name=&data="), "", apitest::kGameCredentials},
      {"Save1", [&] { ActivityRestControllerApi(Standard<api::activityapi::Configuration>()).Save1("d1", "level", "{\"n\":1}"); },
       "POST", apitest::At("/v2/activities/save?deviceId=d1&name=level&data=%7B%22n%22%3A1%7D"), "", apitest::kGameCredentials},
      {"AdEvent.Save",
       [&] { EXPECT_EQ(api::adeventapi::AdEventRestControllerApi(Standard<api::adeventapi::Configuration>("/ad-events")).Save(adEvent), "OK"); },
       "POST", apitest::At("/ad-events/v1"),
       R"({"session":3,"mediationName":"max","adType":"rewarded","revenue":2.50,"currency":"USD","networkName":"admob",)"
       R"("adLoadTime":"2026-01-02T03:04:05Z","adWatchTime":"0001-01-01T00:00:00","timeSinceLastLoadedAd":12,"adPlacement":"shop",)"
       R"("campaignType":0,"country":"DE","cmp":"cmp-1","att":1,"adLoadedRevenue":1.0,"adUnitIdIndex":0,"adUnitId":"unit-1"})",
       apitest::kGameCredentials},
      {"ExternalEvent.Save with the basic credentials alone",
       [&] {
         // Stores the one event that the next case expects to find under the same platform name,
         // so these two cases must keep their order.
         auto status = external::ExternalEventRestControllerApi(eventsConfig).Save("store one", event);
         EXPECT_TRUE(status->Success);
       },
       "POST", apitest::At("/v1/events/store%20one"),
       R"({"gameId":"0f8fad5b-d9cb-469f-a165-70867728950e","userId":"00000000-0000-0000-0000-000000000000","mobilePlatform":"ANDROID","data":{"score":9}})",
       {"Authorization"}},
      {"FindExternalEvents",
       [&] {
         auto found = external::ExternalEventRestControllerApi(eventsConfig).FindExternalEvents("store one");
         // Guards the indexing below; on failure it leaves this lambda, not the whole test.
         ASSERT_EQ(found->size(), 1u);
         EXPECT_EQ((*found)[0]->ExternalPlatformName, "store one");
         EXPECT_EQ((*found)[0]->GameId.ToString(), game);
       },
       "GET", apitest::At("/v1/events/store%20one"), "", apitest::kGameCredentials},
  };
  apitest::ExpectRequests(server, cases);
  // The table compares credential headers by name, and basic and bearer credentials share the name
  // Authorization, so the value is checked here. It works because the finder is the last case and
  // therefore the last request.
  EXPECT_EQ(server.LastRequest().Header("Authorization"), "Bearer " + token) << "the finder sends the bearer token";
}

TEST_F(ServiceClientsTest, ProfanityChecksSendNoCredentialsAndReadTheVerdict) {
  namespace profanity = api::profanityapi;
  // Token, game id and a user name are all present, so the empty header lists in both cases show
  // that the client ignores them.
  auto c = Standard<profanity::Configuration>();
  c->Username = "u";
  profanity::ProfanityCheckApi checker(c);
  using profanity::model::ProfanityCheckRequest;
  const std::vector<apitest::RequestCase> cases = {
      {"CheckProfanityCheckPost",
       [&] {
         auto verdict = checker.CheckProfanityCheckPost(std::make_shared<ProfanityCheckRequest>("you idiot"));
         EXPECT_TRUE(verdict->IsOffensive);
         EXPECT_EQ(verdict->Prediction, 1);
       },
       "POST", apitest::At("/check"), R"({"text":"you idiot"})", {}},
      {"CheckProfanityProbabilityCheckProbabilityPost",
       [&] {
         auto p = checker.CheckProfanityProbabilityCheckProbabilityPost(std::make_shared<ProfanityCheckRequest>("hello"));
         // The probability is a decimal, so its text can be compared exactly, without the
         // tolerance a double would need. The empty Validate result shows that 0.03 lies within
         // the record's limits.
         EXPECT_EQ(p->Probability.ToString(), "0.03");
         EXPECT_TRUE(p->Validate().empty());
       },
       "POST", apitest::At("/check/probability"), R"({"text":"hello"})", {}},
  };
  apitest::ExpectRequests(server, cases);
}

// Two sources of errors share one exception type: answers of the back end, reported as "Error
// calling" with the operation and the body, and arguments missing before anything is sent,
// reported with the parameter, the client and the operation.
TEST_F(ServiceClientsTest, ErrorsAreTheClientsOwnApiExceptions) {
  namespace external = api::externaleventapi;
  using api::activityapi::ActivityRestControllerApi;
  // An empty tag has to be refused by the client itself, because /configs/ with nothing after it
  // is the address of ListConfigs and would be answered with a list.
  config::GameConfigRestControllerApi configs(Standard<config::Configuration>());
  config::BuildInfoRestControllerApi builds(Standard<config::Configuration>());
  // Save1 checks its arguments in the order of its parameters and reports the first one missing:
  // with name and category both none it names name, and it gets to file only when both texts are
  // given.
  config::LocalizationDataRestControllerApi localization(Standard<config::Configuration>());
  auto build = std::make_shared<config::model::BuildInfo>("1.0", 1, config::model::BuildInfo::PlatformEnum::IOS, true,
                                                          std::make_shared<JsonObject>());
  // A copy with another version code has another key, so the back end does not know it and answers
  // 404, while build itself stays as it was.
  auto unknown = std::make_shared<config::model::BuildInfo>(*build);
  unknown->VersionCode = 2;
  // Saved before the table runs, so that saving the same build again inside it meets a known key
  // and gets 409.
  builds.Save2(build);
  // Only the address is set, neither token nor game id, which leads to the 401 of the activity
  // case.
  auto anonymous = std::make_shared<api::activityapi::Configuration>();
  anonymous->BasePath = server.BaseUrl();
  // The name refers to the basic credentials: the token and the game id are set, but Save does not
  // fall back on them and gets 401.
  auto noCredentials = Standard<external::Configuration>();
  auto event = std::make_shared<external::model::ExternalEventRequest>(Guid(), Guid(), "IOS", std::make_shared<JsonObject>());
  // An empty text and a null request both end in 400, but by different ways: the empty text is
  // sent and refused by the back end, the null request is stopped in the client. The messages tell
  // them apart.
  api::profanityapi::ProfanityCheckApi checker(Standard<api::profanityapi::Configuration>());
  // The entries hold a label, the call, the error code, the expected message and a flag that is
  // true for errors answered by the back end and false for those raised before sending. Messages
  // of the first kind stop at the opening brace, where the body begins, so they can match only as
  // a beginning. The asynchronous calls need get, since it is there that their exception comes
  // out.
  apitest::ExpectErrors(server, {
      {"404 of a tag", [&] { configs.GameConfig("nope"); }, 404, "Error calling GameConfig: {", true},
      {"an empty tag is refused before it names the list", [&] { configs.GameConfig(""); }, 400,
       "Missing required parameter 'tag' when calling GameConfigRestControllerApi->GameConfig", false},
      {"tag", [&] { configs.GameConfigAsync(std::nullopt).get(); }, 400,
       "Missing required parameter 'tag' when calling GameConfigRestControllerApi->GameConfig", false},
      {"404 of a build", [&] { builds.Get(unknown); }, 404, "Error calling Get: {", true},
      {"409 of a known build", [&] { builds.Save2(build); }, 409, "Error calling Save2: {", true},
      {"Update info", [&] { builds.Update(nullptr, nullptr); }, 400,
       "Missing required parameter 'info' when calling BuildInfoRestControllerApi->Update", false},
      {"Update buildInfo", [&] { builds.Update(build, nullptr); }, 400,
       "Missing required parameter 'buildInfo' when calling BuildInfoRestControllerApi->Update", false},
      {"Save1 name", [&] { localization.Save1(std::nullopt, std::nullopt, 0, nullptr); }, 400,
       "Missing required parameter 'name' when calling LocalizationDataRestControllerApi->Save1", false},
      {"Save1 category", [&] { localization.Save1("n", std::nullopt, 0, nullptr); }, 400,
       "Missing required parameter 'category' when calling LocalizationDataRestControllerApi->Save1", false},
      {"Save1 file", [&] { localization.Save1("n", "c", 0, nullptr); }, 400,
       "Missing required parameter 'file' when calling LocalizationDataRestControllerApi->Save1", false},
      {"activity deviceId",
       [&] { ActivityRestControllerApi(Standard<api::activityapi::Configuration>()).Save(std::nullopt, std::nullopt, std::nullopt); },
       400, "Missing required parameter 'deviceId' when calling ActivityRestControllerApi->Save", false},
      {"activity data",
       [&] { ActivityRestControllerApi(Standard<api::activityapi::Configuration>()).Create1Async("n", std::nullopt).get(); }, 400,
       "Missing required parameter 'data' when calling ActivityRestControllerApi->Create1", false},
      {"401 of an activity without a token", [&] { ActivityRestControllerApi(anonymous).Create("n", "d"); }, 401,
       "Error calling Create: {", true},
      {"adEvent",
       [&] { api::adeventapi::AdEventRestControllerApi(Standard<api::adeventapi::Configuration>("/ad-events")).Save(nullptr); }, 400,
       "Missing required parameter 'adEvent' when calling AdEventRestControllerApi->Save", false},
      {"401 of an event without credentials", [&] { external::ExternalEventRestControllerApi(noCredentials).Save("p", event); },
       401, "Error calling Save: {", true},
      {"externalPlatformName", [&] { external::ExternalEventRestControllerApi(noCredentials).FindExternalEvents(std::nullopt); },
       400, "Missing required parameter 'externalPlatformName' when calling ExternalEventRestControllerApi->FindExternalEvents",
       false},
      {"externalEventRequest", [&] { external::ExternalEventRestControllerApi(noCredentials).Save("p", nullptr); }, 400,
       "Missing required parameter 'externalEventRequest' when calling ExternalEventRestControllerApi->Save", false},
      {"400 of an empty text",
       [&] { checker.CheckProfanityCheckPost(std::make_shared<api::profanityapi::model::ProfanityCheckRequest>("")); }, 400,
       "Error calling CheckProfanityCheckPost: {", true},
      {"profanityCheckRequest", [&] { checker.CheckProfanityProbabilityCheckProbabilityPostAsync(nullptr).get(); }, 400,
       "Missing required parameter 'profanityCheckRequest' when calling ProfanityCheckApi->CheckProfanityProbabilityCheckProbabilityPost",
       false},
  });
}

}  // namespace
