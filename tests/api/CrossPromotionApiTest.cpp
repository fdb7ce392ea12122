// The cross-promotion client against the loopback back end: its eight operations, its records'
// strict reading, and the typed verbs of its request layer.
#include <gtest/gtest.h>

#include "api/CustomJsonCodec.h"
#include "api/crosspromo/CrossPromotionRestControllerV2Api.h"
#include "api/crosspromo/model/CrossPromotion.h"
#include "api/crosspromo/model/CrossPromotionInfo.h"
#include "api/crosspromo/model/Game.h"
#include "api/crosspromo/model/Profile.h"
#include "api/crosspromo/model/SseEmitter.h"
#include "api/crosspromo/model/User.h"
#include "loopback/LoopbackBackend.h"

namespace cp = api::crosspromo;
using loopback::LoopbackBackend;
using loopback::ScriptedAnswer;

namespace {

const std::string kGame = R"({"id":"11111111-2222-3333-4444-555555555555","name":"Pelmora","description":"puzzles"})";
const std::string kProfile = R"({"displayName":"Ana","avatarIconUrl":"https://cdn.invalid/a.png"})";

// The profile is a parameter so that a case can break the record two levels below the promotion.
// The text has no platform member, which the Award test relies on.
std::string UserJson(const std::string& profile = kProfile) {
  return R"({"id":"00000000-0000-0000-0000-000000000007","username":"ana","deviceId":"d-1","vendorAdId":"v-1",)"
         R"("region":"WORLD_WIDE","game":"pelmora","profile":)" + profile + R"(,"gameData":{"coins":3},"shard":2})";
}

// The user goes in as raw JSON, so passing "null" gives a literal null and not a quoted text.
std::string PromotionJson(const std::string& user) {
  return R"({"status":"LAUNCHED","type":"TYPE_2","id":"00000000-0000-0000-0000-000000000001","source":)" + kGame +
         R"(,"game":)" + kGame + R"(,"user":)" + user + "}";
}

class CrossPromotionApiTest : public ::testing::Test {
 public:
  LoopbackBackend server;

  // Without identity, both the token and the game prefix stay unset; the base path is needed
  // either way to reach the loopback server.
  std::shared_ptr<cp::Configuration> Config(bool withIdentity = true) const {
    auto config = std::make_shared<cp::Configuration>();
    config->BasePath = server.BaseUrl();
    if (withIdentity) {
      config->AccessToken = "tok-1";
      config->AddApiKeyPrefix("X-GAME-ID", "game-1");
    }
    return config;
  }
};

TEST_F(CrossPromotionApiTest, ListenEventsPutsTheDeviceIntoThePathAndAsksForJsonAlone) {
  // The answer is tied to this method and path, so the call must match both to receive the timeout
  // read below.
  server.Script("GET", "/v2/cross-promotions/listen/abc", {200, R"({"timeout":30000})"});
  cp::CrossPromotionRestControllerV2Api api(Config());
  auto emitter = api.ListenEvents("abc");
  auto sent = server.LastRequest();
  EXPECT_EQ(sent.Method, "GET");
  EXPECT_EQ(sent.Target, "/v2/cross-promotions/listen/abc");
  EXPECT_EQ(sent.Header("Accept"), "application/json");
  EXPECT_EQ(sent.Header("Authorization"), "Bearer tok-1");
  EXPECT_TRUE(sent.Header("X-GAME-ID").has_value());
  ASSERT_NE(emitter, nullptr);
  EXPECT_EQ(emitter->Timeout, 30000);

  // Counted after the good call; the comparison at the end shows that neither refused call reached
  // the server.
  const size_t before = server.RequestCount();
  try {
    api.ListenEvents(std::nullopt);
    FAIL() << "no device id was accepted";
  } catch (const cp::ApiException& e) {
    EXPECT_EQ(e.ErrorCode, 400);
    EXPECT_STREQ(e.what(), "Missing required parameter 'deviceId' when calling CrossPromotionRestControllerV2Api->ListenEvents");
  }
  // The call itself must not throw. The error is kept in the future and appears on get, which is
  // why only that line expects it.
  auto pending = api.ListenEventsAsync(std::nullopt);
  EXPECT_THROW(pending.get(), cp::ApiException) << "the asynchronous form reports through its task";
  EXPECT_EQ(server.RequestCount(), before);
}

TEST_F(CrossPromotionApiTest, AwardSendsTheGameGuidAndReadsThePromotion) {
  server.Script("PUT", "/v2/cross-promotions/award", {200, PromotionJson(UserJson())});
  auto promotion = cp::CrossPromotionRestControllerV2Api(Config()).Award(api::Guid());
  // An empty Guid is a value and not a missing argument: it is sent, written as zeros, instead of
  // being refused or left out.
  EXPECT_EQ(server.LastRequest().Target, "/v2/cross-promotions/award?game=00000000-0000-0000-0000-000000000000");
  ASSERT_NE(promotion, nullptr);
  EXPECT_EQ(promotion->Status, cp::model::CrossPromotion::StatusEnum::LAUNCHED);
  // The wire text TYPE_2 maps to TYPE2, and WORLD_WIDE below to WORLDWIDE: the enumeration names
  // drop the underscores.
  EXPECT_EQ(promotion->Type, cp::model::CrossPromotion::TypeEnum::TYPE2);
  ASSERT_NE(promotion->User, nullptr);
  EXPECT_EQ(promotion->User->Region, cp::model::User::RegionEnum::WORLDWIDE);
  // The member is absent from the answer and must read as no value, not as the first platform of
  // the enumeration.
  EXPECT_FALSE(promotion->User->Platform.has_value());
  EXPECT_EQ(promotion->Game->Name, "Pelmora");
}

// Records are read as their constructors would build them: a required member that is null or
// missing, at any depth, fails the read with the runtime's error 500.
TEST_F(CrossPromotionApiTest, AnAnswerMissingARequiredMemberIsRefused) {
  // The third body is made by replacing the nine characters of "shard":2. PromotionJson gives the
  // same text each time, so a position found in one copy is valid in the other. A null number must
  // be refused, not read as 0. The message is only a part of the expected text.
  struct Case {
    const char* what;
    std::string body;
    const char* message;
  } cases[] = {
      {"null user", PromotionJson("null"), "user is a required property for CrossPromotion and cannot be null"},
      {"profile without its avatar", PromotionJson(UserJson(R"({"displayName":"Ana"})")), "avatarIconUrl"},
      {"null shard", PromotionJson(UserJson()).replace(PromotionJson(UserJson()).find("\"shard\":2"), 9, "\"shard\":null"),
       "shard"},
  };
  for (const auto& c : cases) {
    server.Script("POST", "/v2/cross-promotions", {200, c.body});
    try {
      // The answer has status 200, so the 500 checked below is made by the client while it reads
      // the body.
      cp::CrossPromotionRestControllerV2Api(Config()).Create(api::Guid());
      // Records the failure without leaving the test, so the remaining bodies are still tried.
      ADD_FAILURE() << c.what << " was read";
    } catch (const cp::ApiException& e) {
      EXPECT_EQ(e.ErrorCode, 500) << c.what;
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST_F(CrossPromotionApiTest, DeleteAndLaunchGiveNothingButStillFailOnAnErrorStatus) {
  // The body holds something no record describes; Delete must succeed without reading a result
  // from it.
  server.Script("DELETE", "/v2/cross-promotions", {200, R"({"deleted":true})"});
  cp::CrossPromotionRestControllerV2Api api(Config());
  api.Delete(api::Guid());
  EXPECT_EQ(server.LastRequest().Method, "DELETE");
  server.Script("PUT", "/v2/cross-promotions/launch", {200, "{}"});
  api.LaunchAsync().get();
  EXPECT_EQ(server.LastRequest().Target, "/v2/cross-promotions/launch");
  // The same path now answers 404. An operation without a result must still look at the status, or
  // a failed deletion would pass unnoticed.
  server.Script("DELETE", "/v2/cross-promotions", {404, "gone"});
  try {
    api.Delete(api::Guid());
    FAIL();
  } catch (const cp::ApiException& e) {
    EXPECT_EQ(e.ErrorCode, 404);
    EXPECT_NE(std::string(e.what()).find("Error calling Delete"), std::string::npos) << e.what();
  }
}

TEST_F(CrossPromotionApiTest, ListsAreReadAndAnEmptyConfigurationSendsNoIdentity) {
  server.Script("GET", "/v2/cross-promotions/promotions",
                {200, R"([{"id":"00000000-0000-0000-0000-000000000003","source":)" + kGame + R"(,"game":)" + kGame +
                          R"(,"language":"ZH_HANT_TW","platform":"ANDROID","displayName":"P","iconUrl":"i",)"
                          R"("trackerUrl":"t","status":"DEFAULT","icons":{"small":"s"}}])"});
  auto infos = cp::CrossPromotionRestControllerV2Api(Config(false)).ListCrossPromotionInfos();
  ASSERT_EQ(infos->size(), 1u);
  EXPECT_EQ((*infos)[0]->Language, cp::model::CrossPromotionInfo::LanguageEnum::ZHHANTTW);
  // ToString shows the enumeration's name, not the wire text ZH_HANT_TW, so its output can't be
  // read back as JSON.
  EXPECT_NE((*infos)[0]->ToString().find("ZHHANTTW"), std::string::npos);
  auto sent = server.LastRequest();
  // Without a token the header is missing altogether, rather than being sent as Bearer with
  // nothing after it.
  EXPECT_FALSE(sent.Header("Authorization").has_value());
  EXPECT_FALSE(sent.Header("X-GAME-ID").has_value());
}

TEST_F(CrossPromotionApiTest, OptionalMembersAreLeftOutOfWrittenJson) {
  // A timeout of 0 counts as not set and is left out, so a reader can't tell it from a missing
  // one. 30000 is written.
  EXPECT_EQ(api::CustomJsonCodec::Serialize(std::make_shared<cp::model::SseEmitter>(0)), "{}");
  EXPECT_EQ(api::CustomJsonCodec::Serialize(std::make_shared<cp::model::SseEmitter>(30000)), R"({"timeout":30000})");
  cp::model::User user(api::Guid(), "u", "d", "v", cp::model::User::RegionEnum::GB, std::nullopt, "g",
                       std::make_shared<cp::model::Profile>("n", "a"), std::make_shared<api::JsonObject>(), 0);
  EXPECT_EQ(user.ToJson().find("platform"), std::string::npos);
  user.Platform = cp::model::User::PlatformEnum::ANDROID;
  // The blank after the colon belongs to ToJson's indented form; Serialize above writes without
  // blanks.
  EXPECT_NE(user.ToJson().find(R"("platform": "ANDROID")"), std::string::npos) << user.ToJson();
}

// The layer's typed verbs, below the API class.
TEST_F(CrossPromotionApiTest, TypedVerbsSendTheirMethodAndKeepAFailureStatusAsAnAnswer) {
  using Answer = std::shared_ptr<std::vector<std::shared_ptr<cp::model::CrossPromotion>>>;
  // The client gets only the base address; identity and settings come with the configuration
  // passed to each verb.
  cp::ApiClient client(server.BaseUrl());
  server.Script("PATCH", "/v2/cross-promotions", {200, "[]"});
  api::RequestOptions withBody;
  withBody.HeaderParameters.Add("Content-Type", "application/json");
  // The body is handed over as a function that produces it, not as finished text. The content type
  // has to be added by hand on this level, as done above.
  withBody.Data = api::RequestData{std::nullopt, [] { return std::string("{}"); }};
  auto patched = client.Patch<Answer>("/v2/cross-promotions", withBody, Config());
  EXPECT_EQ(server.LastRequest().Method, "PATCH");
  // ErrorText holds the status phrase, so a success has one too and a non-empty text doesn't mean
  // failure.
  EXPECT_EQ(patched.ErrorText(), "OK");
  server.Script("OPTIONS", "/v2/cross-promotions", {200, "[]"});
  client.OptionsAsync<Answer>("/v2/cross-promotions", {}, Config()).get();
  EXPECT_EQ(server.LastRequest().Method, "OPTIONS");

  server.Script("GET", "/v2/cross-promotions", {404, "no such list", "text/plain"});
  // No exception here, unlike in the API class: the layer returns the 404 as an answer, and the
  // caller must check the status before it uses Data, which is null. The body stays readable as
  // RawContent.
  auto missing = client.GetAsync<Answer>("/v2/cross-promotions", {}, Config()).get();
  EXPECT_EQ(missing.StatusCode(), 404);
  EXPECT_EQ(missing.Data(), nullptr);
  EXPECT_EQ(missing.ErrorText(), "Not Found");
  EXPECT_EQ(missing.RawContent(), "no such list");
  // Headers may have no value, and the ASSERT stops the test before the next line reads through
  // it.
  ASSERT_TRUE(missing.Headers().has_value());
  EXPECT_GT(missing.Headers()->Count(), 0);
}

}  // namespace
