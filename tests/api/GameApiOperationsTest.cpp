// Every game-API operation beyond the wallet, against the loopback back end: the exact request it
// sends and the answer it reads.
#include <gtest/gtest.h>

#include <functional>

#include "api/gameapi/DeletionRequestsApi.h"
#include "api/gameapi/EventLogRestControllerApi.h"
#include "api/gameapi/GameSettingsApi.h"
#include "api/gameapi/QATestObservabilityApi.h"
#include "api/gameapi/SessionRestControllerApi.h"
#include "api/gameapi/UserTagRestControllerApi.h"
#include "api/JsonTree.h"
#include "api/gameapi/model/GameSettingsDocument.h"
#include "api/gameapi/model/CommonSettings.h"
#include "api/gameapi/model/AdsSettings.h"
#include "api/gameapi/model/AdjustSettings.h"
#include "api/gameapi/model/MaxSettings.h"
#include "api/gameapi/model/AdMobBackfillSettings.h"
#include "api/gameapi/model/PlatformValuesAdMobBackfillFields.h"
#include "api/gameapi/model/AdMobBackfillFields.h"
#include "api/gameapi/model/PlatformValuesAdUnitTriple.h"
#include "api/gameapi/model/PropertyVersionResponse.h"
#include "api/gameapi/model/AdapterVersionResponse.h"
#include "api/gameapi/model/Waterfall3Fields.h"
#include "api/gameapi/model/AdLogRequest.h"
#include "api/Errors.h"
#include "loopback/LoopbackBackend.h"

using api::ArgumentNullError;
using api::DateTime;
using api::Guid;
using api::Json;
using api::JsonObject;
using api::JsonReadError;
namespace gameapi = api::gameapi;
namespace jsontree = api::jsontree;
using gameapi::ApiException;
using gameapi::Configuration;
using gameapi::DeletionRequestsApi;
using gameapi::EventLogRestControllerApi;
using gameapi::GameSettingsApi;
using gameapi::QATestObservabilityApi;
using gameapi::SessionRestControllerApi;
using gameapi::UserTagRestControllerApi;
namespace model = gameapi::model;
using loopback::LoopbackBackend;
using loopback::ScriptedAnswer;

namespace {

// Each test gets its own server and one account. The two configuration builders match the two
// kinds of identity used here: a player's token with a game id, or a build key alone.
class GameApiOperationsTest : public ::testing::Test {
 public:
  LoopbackBackend server;
  // Needs the server declared above, which is therefore constructed first.
  std::string token = server.NewAccount("device-1");

  std::shared_ptr<Configuration> Standard() const {
    auto config = std::make_shared<Configuration>();
    config->BasePath = server.BaseUrl();
    config->AccessToken = token;
    config->AddApiKeyPrefix("X-GAME-ID", "42");
    return config;
  }
  // Sets neither token nor game prefix, so the header list in the settings test can show that
  // nothing but the key is sent.
  std::shared_ptr<Configuration> BuildKey(const std::string& key) const {
    auto config = std::make_shared<Configuration>();
    config->BasePath = server.BaseUrl();
    config->AddApiKey("X-BUILD-KEY", key);
    return config;
  }
  // Turns the members of a JSON text into the map type that the requests take. Only the top level
  // is walked; each value is carried over whole, so numbers stay numbers and a null stays a
  // member.
  static std::shared_ptr<JsonObject> Map(const std::string& json) {
    auto map = std::make_shared<JsonObject>();
    const auto tree = jsontree::Parse(json);
    for (const auto& [k, v] : tree.items()) (*map)[k] = Json(v);
    return map;
  }
  // Only the id varies between lines. The default DateTime must not appear in the JSON, whereas
  // the empty message is still written as "message":"", as the expected body of QA.Logs shows.
  static std::shared_ptr<model::TestLogRequest> LogLine(const std::string& id) {
    return std::make_shared<model::TestLogRequest>(
        id, DateTime(), "s1", "d1", "1.0", "0", "alias", "ANDROID", "brand", "model", "14", "info", "ads", "load", "",
        std::make_shared<JsonObject>());
  }
};

// Lower-case and sorted, to match what HeaderNames gives. The lists are compared as a whole, so
// one extra header fails the case just as a missing one does.
const std::vector<std::string> kNoBody = {"accept", "authorization", "host", "user-agent", "x-game-id"};
const std::vector<std::string> kJsonBody = {"accept", "authorization", "content-length", "content-type",
                                            "host", "user-agent", "x-game-id"};

// The cases share one server and run from top to bottom, so some depend on earlier ones:
// UserTag.Get on the first save and QA.Status on QA.Pair.
TEST_F(GameApiOperationsTest, EachOperationSendsItsExactRequestAndReadsItsAnswer) {
  struct Case {
    const char* name;
    // The fixture is passed in as an argument, so the lambdas in the table capture nothing and can
    // still use its server and helpers.
    std::function<void(GameApiOperationsTest&)> call;
    const char* method;
    std::string target;
    std::vector<std::string> headers;
    std::string body;
  };
  // A POST without a body has a content-length but no content-type, so those rows spell out a
  // third header list instead of using the two constants. Arguments that aren't given vanish from
  // the query: saving nothing leaves the bare path. The blank in the company is sent as %20.
  const std::vector<Case> cases = {
      {"UserTag.Save tag and company",
       [](auto& t) { EXPECT_EQ(UserTagRestControllerApi(t.Standard()).Save("vip", "Acme Co"), "OK"); }, "POST",
       "/v1/user-tags?tag=vip&company=Acme%20Co", {"accept", "authorization", "content-length", "host", "user-agent", "x-game-id"}, ""},
      {"UserTag.Get",
       [](auto& t) {
         auto tag = UserTagRestControllerApi(t.Standard()).Get();
         EXPECT_EQ(tag->Tag, "vip");
         EXPECT_EQ(tag->Company, "Acme Co");
         // The save call sent no id, so a filled one can only come from the answer.
         EXPECT_FALSE(tag->Id.IsEmpty());
       },
       "GET", "/v1/user-tags", kNoBody, ""},
      {"UserTag.Save tag alone", [](auto& t) { UserTagRestControllerApi(t.Standard()).Save("vip"); }, "POST",
       "/v1/user-tags?tag=vip", {"accept", "authorization", "content-length", "host", "user-agent", "x-game-id"}, ""},
      {"UserTag.Save nothing", [](auto& t) { UserTagRestControllerApi(t.Standard()).Save(); }, "POST", "/v1/user-tags",
       {"accept", "authorization", "content-length", "host", "user-agent", "x-game-id"}, ""},
      {"Session.Create",
       [](auto& t) {
         auto info = Map(R"({"device_model":"Pixel 8","device_ram":8192})");
         // The argument order isn't the order on the wire: the platform comes last here and first
         // in the body. The argument without a value is left out, but the empty vendor id and the
         // version code 0 are both written.
         model::SessionCreateRequest request("d1", info, std::nullopt, "", 0, "1.2.3",
                                             model::SessionCreateRequest::PlatformEnum::ANDROID);
         auto id = SessionRestControllerApi(t.Standard()).Create(std::make_shared<model::SessionCreateRequest>(request));
         // Create gives its answer as plain text, and parsing it proves that the text is an id.
         EXPECT_NO_THROW(Guid::Parse(id));
       },
       "POST", "/v1/eventlog/session", kJsonBody,
       R"({"platform":"ANDROID","deviceId":"d1","deviceInfo":{"device_model":"Pixel 8","device_ram":8192},"vendorId":"","gameVersionCode":0,"gameVersionName":"1.2.3"})"},
      {"Session.CreateWithoutAdIds",
       [](auto& t) {
         // No platform is passed, yet the body has "IOS": it is the record's default and is sent
         // like a chosen value.
         auto request = std::make_shared<model::SessionCreateWithoutAdIdsRequest>("d1", std::make_shared<JsonObject>(), 7, "1.2.3");
         SessionRestControllerApi(t.Standard()).CreateWithoutAdIds(request);
       },
       "POST", "/v1/eventlog/session/without-ad-ids", kJsonBody,
       R"({"platform":"IOS","deviceId":"d1","deviceInfo":{},"gameVersionCode":7,"gameVersionName":"1.2.3"})"},
      {"QA.Pair",
       [](auto& t) {
         auto answer = QATestObservabilityApi(t.Standard())
                           .Pair(std::make_shared<model::PairDeviceRequest>("123456", "d1", "bench phone", "Pixel", "Pixel 8",
                                                                            "ANDROID", "14"));
         // The server repeats the alias it was sent, so this value made the trip in both
         // directions.
         EXPECT_EQ(answer->DeviceAlias, "bench phone");
         EXPECT_TRUE(answer->LoggingEnabled);
       },
       "POST", "/v1/qa/pairing", kJsonBody,
       R"({"code":"123456","deviceId":"d1","deviceAlias":"bench phone","brand":"Pixel","model":"Pixel 8","platform":"ANDROID","osVersion":"14"})"},
      {"QA.Status",
       [](auto& t) {
         auto status = QATestObservabilityApi(t.Standard()).Status("d1");
         // True only because the pairing case has already registered d1 on this server.
         EXPECT_TRUE(status->Paired);
         EXPECT_TRUE(status->PairedAt.IsMin()) << "absent pairedAt reads as the minimum date";
       },
       "GET", "/v1/qa/pairing?deviceId=d1", kNoBody, ""},
      {"QA.Logs",
       [](auto& t) {
         // The body is a bare array, not an object around one, and keeps the order of the list: m1
         // before m2. The answer counts both.
         auto lines = std::make_shared<std::vector<std::shared_ptr<model::TestLogRequest>>>();
         lines->push_back(LogLine("m1"));
         lines->push_back(LogLine("m2"));
         EXPECT_EQ(QATestObservabilityApi(t.Standard()).Logs(lines)->Accepted, 2);
       },
       "POST", "/v1/qa/logs", kJsonBody,
       R"([{"id":"m1","sessionId":"s1","deviceId":"d1","appVersion":"1.0","buildNumber":"0","deviceAlias":"alias","platform":"ANDROID","brand":"brand","model":"model","osVersion":"14","severity":"info","category":"ads","eventName":"load","message":"","metadata":{}},)"
       R"({"id":"m2","sessionId":"s1","deviceId":"d1","appVersion":"1.0","buildNumber":"0","deviceAlias":"alias","platform":"ANDROID","brand":"brand","model":"model","osVersion":"14","severity":"info","category":"ads","eventName":"load","message":"","metadata":{}}])"},
      {"QA.RemoteConfig",
       [](auto& t) {
         // The default time is left out of the body, as in the log lines. The first map has one
         // key and the second two, a among them; the expected count is 2, not the sum 3.
         auto request = std::make_shared<model::RemoteConfigSnapshotRequest>("s1", "f1", DateTime(), Map(R"({"a":1})"),
                                                                             Map(R"({"a":2,"b":"x"})"));
         EXPECT_EQ(QATestObservabilityApi(t.Standard()).RemoteConfig(request)->KeyCount, 2);
       },
       "POST", "/v1/qa/remote-config", kJsonBody,
       R"({"sessionId":"s1","fetchId":"f1","beforeFetch":{"a":1},"afterFetch":{"a":2,"b":"x"}})"},
      {"EventLog.IndexAdEvent",
       [](auto& t) { EventLogRestControllerApi(t.Standard()).IndexAdEvent(Map(R"({"session_id":"s","value":null})")); },
       "POST", "/v1/eventlog/index", kJsonBody, R"({"session_id":"s","value":null})"},
      {"EventLog.IndexEvent",
       [](auto& t) { EventLogRestControllerApi(t.Standard()).IndexEvent("ad-revenue-cfg", std::make_shared<JsonObject>()); },
       "POST", "/v1/eventlog/index/ad-revenue-cfg", kJsonBody, "{}"},
      {"Deletion.CreateDeletionRequest",
       [](auto& t) { EXPECT_FALSE(DeletionRequestsApi(t.Standard()).CreateDeletionRequest()->Id.IsEmpty()); }, "POST",
       "/v1/deletion-requests", {"accept", "authorization", "content-length", "host", "user-agent", "x-game-id"}, ""},
  };
  // The tag is read back right after the first case saved it.
  for (const auto& c : cases) {
    // All rows pass through the same assertions, so the row's name is needed to tell which one
    // failed.
    SCOPED_TRACE(c.name);
    c.call(*this);
    // Must be read before the next row runs, since it gives only the latest request.
    auto sent = server.LastRequest();
    EXPECT_EQ(sent.Method, c.method);
    EXPECT_EQ(sent.Target, c.target);
    EXPECT_EQ(sent.HeaderNames(), c.headers);
    // Compared as exact text, so a change in member order or a member newly written or dropped
    // shows here. A null inside a caller's map, as in IndexAdEvent, is sent as null and not left
    // out.
    EXPECT_EQ(sent.Body, c.body);
    EXPECT_EQ(sent.Header("Authorization"), "Bearer " + token);
    EXPECT_EQ(sent.Header("Accept"), "application/json");
    // Rows without a body send no content type, so the check has to be skipped for them.
    if (!c.body.empty()) { EXPECT_EQ(sent.Header("Content-Type"), "application/json; charset=utf-8"); }
  }
}

// The settings operations identify themselves by build key. None of the player's identity may go
// with them.
TEST_F(GameApiOperationsTest, SettingsOperationsSendTheTrimmedBuildKeyAlone) {
  // Given partly in upper case on purpose: the targets below expect the lower-case form that Guid
  // writes.
  const auto game = Guid::Parse("0A1B2C3D-0000-4000-8000-00000000ABCD");
  GameSettingsApi api(BuildKey("key-1"));
  struct Case {
    std::function<void()> call;
    std::string target;
  };
  // The last row passes an empty Guid, which isn't refused as missing but put into the path as
  // zeros. At this point the back end still answers it; the same path is given a 404 after the
  // loop.
  const std::vector<Case> cases = {
      {[&] { EXPECT_TRUE(api.Configs()->empty()); }, "/v1/mediation-configs"},
      {[&] { EXPECT_TRUE(api.LibraryVersions(game)->Common->empty()); }, "/v1/game-settings/0a1b2c3d-0000-4000-8000-00000000abcd/library-versions"},
      {[&] { EXPECT_TRUE(api.Networks(game)->Networks->empty()); }, "/v1/game-settings/0a1b2c3d-0000-4000-8000-00000000abcd/networks"},
      {[&] { EXPECT_NE(api.Settings(game)->GameSettings->Common->Adjust, nullptr); }, "/v1/game-settings/0a1b2c3d-0000-4000-8000-00000000abcd"},
      {[&] { EXPECT_TRUE(api.Validation(game)->Valid); }, "/v1/game-settings/0a1b2c3d-0000-4000-8000-00000000abcd/validation"},
      {[&] { api.Settings(Guid()); }, "/v1/game-settings/00000000-0000-0000-0000-000000000000"},
  };
  for (const auto& c : cases) {
    c.call();
    auto sent = server.LastRequest();
    EXPECT_EQ(sent.Method, "GET");
    EXPECT_EQ(sent.Target, c.target);
    // Neither authorization nor x-game-id may appear. A header added to every request would fail
    // here.
    EXPECT_EQ(sent.HeaderNames(), (std::vector<std::string>{"accept", "host", "user-agent", "x-build-key"}));
    // The key was set without a prefix, so it is sent with no blank in front of it.
    EXPECT_EQ(sent.Header("X-BUILD-KEY"), "key-1");
  }
  // Replaces the answer for a path that succeeded in the last row above, so the same call now has
  // to fail.
  server.Script("GET", "/v1/game-settings/00000000-0000-0000-0000-000000000000", {404, "no such game"});
  try {
    api.Settings(Guid());
    FAIL();
  } catch (const ApiException& e) {
    EXPECT_EQ(e.ErrorCode, 404);
    EXPECT_STREQ(e.what(), "Error calling Settings: no such game");
  }
}

// A required argument must be refused by the client before anything is sent, with a 400 of its own
// making.
TEST_F(GameApiOperationsTest, MissingArgumentsGive400AndSendNothing) {
  QATestObservabilityApi qa(Standard());
  EventLogRestControllerApi events(Standard());
  SessionRestControllerApi sessions(Standard());
  // Arguments are checked in parameter order: IndexEvent without either names indexName, and only
  // with "x" given does it name requestBody. The asynchronous call reports the operation without
  // its Async ending, and its error appears on get.
  const std::vector<std::pair<std::function<void()>, const char*>> cases = {
      {[&] { qa.Logs(nullptr); }, "Missing required parameter 'testLogRequest' when calling QATestObservabilityApi->Logs"},
      {[&] { qa.Pair(nullptr); }, "Missing required parameter 'pairDeviceRequest' when calling QATestObservabilityApi->Pair"},
      {[&] { qa.RemoteConfig(nullptr); },
       "Missing required parameter 'remoteConfigSnapshotRequest' when calling QATestObservabilityApi->RemoteConfig"},
      {[&] { qa.Status(std::nullopt); }, "Missing required parameter 'deviceId' when calling QATestObservabilityApi->Status"},
      {[&] { events.IndexAdEvent(nullptr); },
       "Missing required parameter 'requestBody' when calling EventLogRestControllerApi->IndexAdEvent"},
      {[&] { events.IndexEvent(std::nullopt, nullptr); },
       "Missing required parameter 'indexName' when calling EventLogRestControllerApi->IndexEvent"},
      {[&] { events.IndexEvent("x", nullptr); },
       "Missing required parameter 'requestBody' when calling EventLogRestControllerApi->IndexEvent"},
      {[&] { sessions.Create(nullptr); },
       "Missing required parameter 'sessionCreateRequest' when calling SessionRestControllerApi->Create"},
      {[&] { sessions.CreateWithoutAdIdsAsync(nullptr).get(); },
       "Missing required parameter 'sessionCreateWithoutAdIdsRequest' when calling SessionRestControllerApi->CreateWithoutAdIds"},
  };
  // Taken after the clients are built and before the first call; an equal count at the end proves
  // that no case reached the server.
  const size_t before = server.RequestCount();
  for (const auto& [call, message] : cases) {
    try {
      call();
      // Returns from the whole test, so an accepted null ends the loop and the later cases don't
      // run.
      FAIL() << message;
    } catch (const ApiException& e) {
      EXPECT_EQ(e.ErrorCode, 400);
      EXPECT_STREQ(e.what(), message);
    }
  }
  EXPECT_EQ(server.RequestCount(), before);
}

TEST_F(GameApiOperationsTest, ErrorStatusesAndUnreadableAnswersBecomeApiExceptions) {
  server.Script("POST", "/v1/qa/logs", {404, "not paired"});
  try {
    // An empty list isn't a missing one: it passes the argument check that refuses null and is
    // sent as "[]", which is confirmed below.
    QATestObservabilityApi(Standard()).LogsAsync(std::make_shared<std::vector<std::shared_ptr<model::TestLogRequest>>>()).get();
    FAIL();
  } catch (const ApiException& e) {
    EXPECT_EQ(e.ErrorCode, 404);
    EXPECT_STREQ(e.what(), "Error calling Logs: not paired");
  }
  EXPECT_EQ(server.LastRequest().Body, "[]");
  // The status is 200 but company is missing, so the client itself must turn the unreadable body
  // into an error 500.
  server.Script("GET", "/v1/user-tags", {200, R"({"tag":"vip"})"});
  try {
    UserTagRestControllerApi(Standard()).Get();
    FAIL() << "a tag without company was read";
  } catch (const ApiException& e) {
    EXPECT_EQ(e.ErrorCode, 500);
  }
  // pairedAt is missing here too, but that one is optional and reads as the minimum date. Of the
  // absent members, ownerName causes the failure.
  server.Script("GET", "/v1/qa/pairing", {200, R"({"paired":true,"deviceAlias":"a","loggingEnabled":true})"});
  EXPECT_THROW(QATestObservabilityApi(Standard()).Status("d1"), ApiException) << "ownerName is required";
}

// Constructors check their required members one after another and stop at the first that is
// missing.
TEST(GameApiRecords, RequiredMembersAreRefusedInParameterOrder) {
  // The first two rows show the order: with tag and company both missing, tag is named; with tag
  // given, company is. Parameters left off count as missing when they are required, as
  // gameVersionName does in the fourth row. Those with defaults, such as the platform, don't.
  const std::vector<std::pair<std::function<void()>, const char*>> cases = {
      {[] { model::UserTag(Guid(), std::nullopt, std::nullopt); }, "tag is a required property for UserTag and cannot be null"},
      {[] { model::UserTag(Guid(), "t", std::nullopt); }, "company is a required property for UserTag and cannot be null"},
      {[] { model::SessionCreateRequest(std::nullopt, nullptr); },
       "deviceId is a required property for SessionCreateRequest and cannot be null"},
      {[] { model::SessionCreateRequest("d", std::make_shared<JsonObject>()); },
       "gameVersionName is a required property for SessionCreateRequest and cannot be null"},
      {[] { model::PairDeviceRequest("c", "d", std::nullopt); },
       "deviceAlias is a required property for PairDeviceRequest and cannot be null"},
      {[] { model::AdapterVersionResponse(std::nullopt, "m", "n", std::nullopt); },
       "mediation is a required property for AdapterVersionResponse and cannot be null"},
      {[] { model::ValidationResponse(true, nullptr); }, "issues is a required property for ValidationResponse and cannot be null"},
      {[] { model::MaxSettings(std::make_shared<model::PlatformValuesAdUnitTriple>(), nullptr); },
       "waterfall3 is a required property for MaxSettings and cannot be null"},
  };
  for (const auto& [build, message] : cases) {
    try {
      build();
      FAIL() << message;
    } catch (const ArgumentNullError& e) {
      // For these records ParamName holds the whole sentence, not just the member's name, so code
      // that shows or compares it must expect the full text.
      EXPECT_EQ(e.ParamName(), message);
    }
  }
  // The empty id is left out instead of being written as zeros, and the rest is indented by two
  // blanks.
  EXPECT_EQ(model::UserTag(Guid(), "t", "c").ToJson(), "{\n  \"tag\": \"t\",\n  \"company\": \"c\"\n}");
  EXPECT_EQ(model::AdLogRequest().ToJson(), "{}");
  model::Waterfall3Fields off;
  // false is written although it is the default, because a waterfall side can't be read back
  // without enabled.
  EXPECT_EQ(off.ToJson(), "{\n  \"enabled\": false\n}");
}

// The settings document: the smallest one reads, and each required member is needed.
TEST(GameSettingsDocument, SmallestDocumentReadsAndEachRequiredMemberIsNeeded) {
  // Every group is present but empty. The cases below remove or add one piece at a time, so a
  // failure points at that piece.
  const std::string smallest =
      R"({"gameSettings":{"common":{"googleMobileAds":{},"facebook":{},"applovin":{},"adjust":{}},"ads":{"mediationConfig":{}}}})";
  auto read = [](const std::string& text) {
    auto tree = jsontree::Parse(text);
    return model::GameSettingsEnvelope::ReadJson(tree);
  };
  auto envelope = read(smallest);
  // An optional group that is absent reads as null and is left out again when written, so reading
  // and writing give the same document.
  EXPECT_EQ(envelope->GameSettings->Ads->Max, nullptr);
  EXPECT_EQ(envelope->GameSettings->Ads->ToJson(), "{\n  \"mediationConfig\": {}\n}");
  // Each text includes the comma that belongs to it, before or after, so that the rest is still
  // valid JSON. The refusal then comes from the missing member and not from a syntax error.
  for (const char* member : {R"("googleMobileAds":{},)", R"("facebook":{},)", R"("applovin":{},)", R"(,"adjust":{})",
                             R"("mediationConfig":{})"}) {
    std::string broken = smallest;
    // find must succeed, since an absent text would give an invalid position. The spelling
    // therefore has to match the document above exactly.
    broken.erase(broken.find(member), std::string(member).size());
    EXPECT_THROW(read(broken), JsonReadError) << broken;
  }
  EXPECT_THROW(read("{}"), JsonReadError);
  // Here gameSettings and ads are there, and common is missing.
  EXPECT_THROW(read(R"({"gameSettings":{"ads":{"mediationConfig":{}}}})"), JsonReadError);
  // Presence and value are separate questions: leaving gameSettings out is refused above, while an
  // explicit null is accepted and gives a null pointer that callers must check.
  EXPECT_EQ(read(R"({"gameSettings":null})")->GameSettings, nullptr) << "null counts as present";

  // Puts another member behind mediationConfig. 20 is the length of the replaced text, quotes,
  // colon and braces included, so it must change along with that text.
  auto withAds = [&](const std::string& ads) {
    std::string text = smallest;
    text.replace(text.find(R"("mediationConfig":{})"), 20, R"("mediationConfig":{},)" + ads);
    return text;
  };
  EXPECT_THROW(read(withAds(R"("max":{"adConfig":{},"waterfall3":{}})")), JsonReadError);
  // Unlike the text before, this one has a nefta group, and its waterfall3 has an android side
  // with nothing in it. An object that is optional as a whole may still have required members once
  // it is present.
  EXPECT_THROW(read(withAds(R"("max":{"adConfig":{},"waterfall3":{"android":{}},"nefta":{}})")), JsonReadError)
      << "a waterfall side needs enabled";
  EXPECT_THROW(read(withAds(R"("adMobBackfill":{"adConfig":{"ios":{}}})")), JsonReadError);
  // An empty list satisfies the requirement that the empty ios object above fails, and it is
  // written back as an empty list instead of being left out.
  auto backfill = read(withAds(R"("adMobBackfill":{"adConfig":{"ios":{"rewardedAdUnitIds":[]}}})"));
  EXPECT_EQ(backfill->GameSettings->Ads->AdMobBackfill->AdConfig->Ios->ToJson(), "{\n  \"rewardedAdUnitIds\": []\n}");
}

// Property and adapter records both have a platform, but with different sets of allowed values.
// The test also covers how enumerations are written.
TEST(GameSettingsRecords, VersionRecordsKeepTheirEnumerationsApart) {
  // The version rule is the same for properties and adapters, so both texts below include this
  // piece.
  const std::string rule = R"("versions":{"exactVersions":[],"recommendedVersion":"1","excludedVersions":[],"minVersion":"0","maxVersion":"2"})";
  auto read = [](const std::string& text) {
    auto tree = jsontree::Parse(text);
    return model::LibraryVersionsResponse::ReadJson(tree);
  };
  // Uses BOTH as its platform and must be readable with it, in contrast to the adapter further
  // down.
  const std::string property = R"({"key":"k","name":"n","valueType":"STRING_LIST","allowedValues":[],"supportedPlatforms":["IOS"],"platform":"BOTH",)" + rule + R"(,"deprecated":false})";
  auto adapter = [&](const char* platform) {
    return std::string(R"({"mediation":"m","mediationKey":"mk","network":"n","key":"k","platform":")") + platform + "\"," + rule + "}";
  };
  // common comes last with an empty list, which lets it be cut out together with its leading comma
  // below.
  auto doc = [&](const std::string& adapters) {
    return R"({"libraries":[],"mediations":[],"adapters":[)" + adapters + R"(],"properties":[)" + property + R"(],"common":[]})";
  };
  auto versions = read(doc(adapter("IOS")));
  // A reference into the record that versions owns, so versions has to outlive it.
  const auto& p = *versions->Properties->at(0);
  EXPECT_NE(p.ToString().find("  ValueType: STRINGLIST\n"), std::string::npos);
  // Position 4 means right after the brace, the line break and two blanks, so this is the first
  // member. JSON uses the wire text STRING_LIST, while ToString above shows STRINGLIST.
  EXPECT_EQ(p.ToJson().find("\"valueType\": \"STRING_LIST\""), 4u) << "enumerations are written first";
  EXPECT_EQ(p.SupportedPlatforms->at(0), model::PropertyVersionResponse::SupportedPlatformsEnum::IOS);
  EXPECT_THROW(read(doc(adapter("BOTH"))), JsonReadError) << "an adapter has no BOTH";
  std::string noCommon = doc(adapter("IOS"));
  // The 12 characters are the comma, the quoted name, the colon and the two brackets. What remains
  // is valid JSON without the required list.
  noCommon.erase(noCommon.find(R"(,"common":[])"), 12);
  EXPECT_THROW(read(noCommon), JsonReadError);

  // No id is given: it reads as an empty Guid without an error, and writing the record leaves it
  // out again instead of adding a line of zeros.
  auto tree = jsontree::Parse(R"({"key":"k","name":"n","providers":[]})");
  auto config = model::MediationConfigResponse::ReadJson(tree);
  EXPECT_TRUE(config->Id.IsEmpty());
  EXPECT_EQ(config->ToJson().find("\"id\""), std::string::npos);
}

}  // namespace
