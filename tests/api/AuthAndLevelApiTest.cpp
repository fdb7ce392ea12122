// The auth server's and the level-progress service's operations against the loopback back end.
#include <gtest/gtest.h>

#include <functional>

#include "api/ClientUtils.h"
#include "api/CustomJsonCodec.h"
#include "api/JsonTree.h"
#include "api/authserver/CertControllerApi.h"
#include "api/authserver/SocialLoginRestControllerApi.h"
#include "api/authserver/TokenControllerApi.h"
#include "api/authserver/UserRestControllerApi.h"
#include "api/authserver/model/TokenResponse.h"
#include "api/authserver/model/User.h"
#include "api/levelapi/ProgressLogRestControllerV2Api.h"
#include "loopback/LoopbackBackend.h"
#include "platform/SocialIdentity.h"
#include "support/RawHttp.h"

namespace auth = api::authserver;
namespace level = api::levelapi;
using loopback::LoopbackBackend;

namespace {

// Drives the generated API classes against a back end that keeps accounts and tokens. Every test
// has its own server, so device ids such as device-1 can be used again without meeting another
// test's accounts.
class AuthApiTest : public ::testing::Test {
 public:
  LoopbackBackend server;

  // Builds a new configuration on each call, so a test can hold one with a token and one without
  // side by side. An empty token leaves AccessToken unset, which is how the anonymous calls below
  // come to send no Authorization header.
  std::shared_ptr<auth::Configuration> Config(const std::string& token = "") const {
    auto config = std::make_shared<auth::Configuration>();
    config->BasePath = server.BaseUrl();
    if (!token.empty()) config->AccessToken = token;
    // The entry is registered as a prefix with no key beside it, and the prefix alone is what goes
    // out: the header reads X-GAME-ID: 42.
    config->AddApiKeyPrefix("X-GAME-ID", "42");
    return config;
  }
  std::shared_ptr<auth::model::UserResponse> Register(const std::string& device) {
    auto request = std::make_shared<auth::model::UserRegistrationRequest>(
        "Pixel 8", "Pixel 8", "14", device, "ad-1", auth::model::UserRegistrationRequest::PlatformEnum::ANDROID, "idfv-1");
    // The token is passed on purpose, so every registration also checks the path where a
    // configured token must be left out.
    return auth::UserRestControllerApi(Config("ignored-token")).CreateByDeviceId(request);
  }
};

TEST_F(AuthApiTest, RegistrationSendsTheGameIdAloneAndReadsUserAndTokens) {
  auto answer = Register("device-1");
  auto sent = server.LastRequest();
  EXPECT_EQ(sent.Target, "/v1/users");
  // The key order is fixed by the model and not by the constructor: platform comes first in the
  // body although it is the sixth argument.
  EXPECT_EQ(sent.Body,
            R"({"platform":"ANDROID","brand":"Pixel 8","model":"Pixel 8","osVersion":"14","deviceId":"device-1","vendorAdId":"ad-1","idfv":"idfv-1"})");
  EXPECT_EQ(sent.HeaderNames(), (std::vector<std::string>{"accept", "content-length", "content-type", "host", "user-agent", "x-game-id"}))
      << "no Authorization, whatever token the configuration holds";
  ASSERT_NE(answer->User, nullptr);
  EXPECT_EQ(answer->User->DeviceId, "device-1");
  EXPECT_EQ(answer->Result, auth::model::UserResponse::ResultEnum::CREATED);
  // Asks the back end itself whether the access token belongs to an account, so a well-formed but
  // unknown token would fail.
  EXPECT_TRUE(server.AccountOf(*answer->Token->AccessToken).has_value());
  // A known device id hands its account only to a caller who holds it; anyone else gets a new one.
  auto stranger = Register("device-1");
  EXPECT_EQ(stranger->Result, auth::model::UserResponse::ResultEnum::CREATED);
  EXPECT_NE(stranger->User->Id, answer->User->Id);

  // The OS version is left unset, and its key is missing from the body expected below instead of
  // being sent as null.
  auth::model::UserRegistrationWithoutAdIdsRequest bare("b", "m", std::nullopt, "device-2");
  auth::UserRestControllerApi(Config()).CreateByDeviceIdWithoutAdIds(
      std::make_shared<auth::model::UserRegistrationWithoutAdIdsRequest>(bare));
  EXPECT_EQ(server.LastRequest().Target, "/v1/users/without-ad-ids");
  EXPECT_EQ(server.LastRequest().Body, R"({"brand":"b","model":"m","deviceId":"device-2"})");
}

TEST_F(AuthApiTest, RefreshSendsTheRefreshTokenInAFormBodyAndNothingElse) {
  auto tokens = Register("device-1")->Token;
  // Built from an address alone, without Config(), which is why no x-game-id appears among the
  // expected headers.
  auth::TokenControllerApi api(server.BaseUrl());
  auto fresh = api.GrantTokenByRefreshToken(tokens->RefreshToken);
  auto sent = server.LastRequest();
  EXPECT_EQ(sent.Method, "POST");
  EXPECT_EQ(sent.Target, "/token/refresh") << "the secret stays out of the address";
  EXPECT_EQ(sent.HeaderNames(),
            (std::vector<std::string>{"accept", "content-length", "content-type", "host", "user-agent"}));
  EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");
  // The token is encoded with the client's own form encoder, so the comparison holds whatever
  // characters the token contains.
  EXPECT_EQ(sent.Body, "refreshToken=" + api::ClientUtils::FormUrlEncode(*tokens->RefreshToken));
  EXPECT_TRUE(server.AccountOf(*fresh->AccessToken).has_value());
  EXPECT_THROW(api.GrantTokenByRefreshToken(), auth::ApiException);
  EXPECT_EQ(server.LastRequest().Target, "/token/refresh");
  try {
    // The first exchange used this token up. A caller must store the new refresh token from each
    // answer, since the old one now gives 401.
    api.GrantTokenByRefreshToken(tokens->RefreshToken);
    FAIL() << "a used refresh token was accepted";
  } catch (const auth::ApiException& e) {
    EXPECT_EQ(e.ErrorCode, 401);
  }
  // The third argument is unset and adds no field, so the body holds just the grant type, the
  // client id and the password. The back end refuses the call, but the request is still recorded
  // and can be checked.
  EXPECT_THROW(api.GrantToken1("password", "game", std::nullopt, "secret"), auth::ApiException);
  EXPECT_EQ(server.LastRequest().Target, "/realms/zelvo/protocol/openid-connect/token") << "the password stays out of the address";
  EXPECT_EQ(server.LastRequest().Body, "grant_type=password&client_id=game&password=secret");
}

TEST_F(AuthApiTest, ARefreshTokenInTheAddressIsRefusedEvenWhenItIsLive) {
  auto tokens = Register("device-1")->Token;
  // The same token in the form body, kept for the last request, which has to succeed.
  const std::string form = "refreshToken=" + api::ClientUtils::FormUrlEncode(*tokens->RefreshToken);
  const std::map<std::string, std::string> formType{{"Content-Type", "application/x-www-form-urlencoded"}};
  // Both spellings of the parameter must be refused.
  for (const std::string name : {"refreshToken", "refresh_token"}) {
    // Sent as a raw request because the typed client puts the token in the body and so cannot
    // produce this address.
    auto answer = test::RawExchange(server.Port(), test::RawRequest("POST", "/token/refresh?" + name + "=" +
                                                                          api::ClientUtils::FormUrlEncode(*tokens->RefreshToken),
                                                                      "", formType));
    EXPECT_EQ(answer.status, 400) << name;
  }
  // Refresh tokens work once, so a 200 here shows that neither refused request consumed it. This
  // request must stay last, because it does use the token up.
  EXPECT_EQ(test::RawExchange(server.Port(), test::RawRequest("POST", "/token/refresh", form, formType)).status, 200)
      << "the refused requests did not use the token up";
}

TEST_F(AuthApiTest, SocialLinkCarriesTheBearerTokenAndAnswersTheLinkedAccount) {
  auto account = Register("device-1");
  // Must be the same key the identity token below is made with, and must be set before the first
  // call that presents that token.
  server.SetSocialTokenKey("social-test-key");
  // Made from the current time at each run, so the test does not depend on a stored token that
  // would expire.
  const std::string idToken = platform::SocialIdentity::GoogleIdToken("social-test-key", "client", "subject-1", "",
                                                                      platform::SocialIdentity::Now(), 3600);
  auth::model::SocialLoginRequest request(auth::model::SocialLoginRequest::ProviderEnum::GOOGLE, idToken);
  auto body = std::make_shared<auth::model::SocialLoginRequest>(request);
  auth::SocialLoginRestControllerApi api(Config(*account->Token->AccessToken));
  // Asked before and after linking: false here and true at the end show that LinkUser made the
  // change, and that asking alone links nothing.
  EXPECT_FALSE(api.SocialUserLinked(body));
  auto linked = api.LinkUser(body);
  auto sent = server.LastRequest();
  EXPECT_EQ(sent.Target, "/v1/social/link-user");
  // The identity token travels in the body, while the caller's own access token goes in the
  // Authorization header checked next.
  EXPECT_EQ(sent.Body, R"({"provider":"GOOGLE","token":")" + idToken + "\"}");
  EXPECT_EQ(sent.Header("Authorization"), "Bearer " + *account->Token->AccessToken);
  EXPECT_EQ(sent.Header("X-GAME-ID"), "42");
  EXPECT_EQ(linked->User->Id, account->User->Id) << "a first-seen identity joins the caller's account";
  EXPECT_EQ(linked->Result, auth::model::UserResponse::ResultEnum::ATTACHED);
  EXPECT_TRUE(api.SocialUserLinked(body));

  // Without an access token the request still reaches the back end, which refuses it; the client
  // does not stop it beforehand.
  auth::SocialLoginRestControllerApi anonymous(Config());
  EXPECT_THROW(anonymous.LinkUser(body), auth::ApiException);
  EXPECT_FALSE(server.LastRequest().Header("Authorization").has_value());
  // The get() is inside the check, so a missing body may be reported by the call itself or through
  // its future.
  EXPECT_THROW(api.LinkUserAsync(nullptr).get(), auth::ApiException);
}

TEST(AuthRecords, TokensAreMaskedInTextButCarriedInJson) {
  auth::model::TokenResponse tokens("access.jwt.value", "");
  // A token that is set prints as three asterisks, so the text form can go into a log. One that is
  // not set prints as nothing, as the request below shows.
  EXPECT_EQ(tokens.ToString(), "class TokenResponse {\n  AccessToken: ***\n  RefreshToken: ***\n}\n");
  // The JSON form has to carry the real value because it is what gets sent, so it must not be used
  // for logging.
  EXPECT_NE(tokens.ToJson().find("access.jwt.value"), std::string::npos);
  auth::model::SocialLoginRequest none(auth::model::SocialLoginRequest::ProviderEnum::GOOGLE);
  EXPECT_EQ(none.ToString(), "class SocialLoginRequest {\n  Provider: GOOGLE\n  Token: \n}\n");
  // The unset token leaves no key, although the text form above still prints a line for it.
  EXPECT_EQ(api::CustomJsonCodec::Serialize(std::make_shared<auth::model::SocialLoginRequest>(none)), R"({"provider":"GOOGLE"})");
  // An unknown key is ignored, so the server may add members. The wire name ALREADY_ATTACHED maps
  // to an enum value that prints without the underscore.
  auto tree = api::jsontree::Parse(R"({"result":"ALREADY_ATTACHED","extra":1})");
  auto answer = auth::model::UserResponse::ReadJson(tree);
  EXPECT_EQ(answer->ToString(), "class UserResponse {\n  User: \n  Token: \n  Result: ALREADYATTACHED\n}\n");
  // An unknown enum value is refused, in contrast to the unknown key above: a new result on the
  // server's side needs a matching change in the client first.
  auto unknown = api::jsontree::Parse(R"({"result":"MERGED"})");
  EXPECT_THROW(auth::model::UserResponse::ReadJson(unknown), api::JsonReadError);
  EXPECT_EQ(auth::model::User().ToJson(), "{}");
}

TEST(SecretQuery, TimeOutMessagesMaskCredentialValues) {
  // Only the values are replaced. Parameter names and harmless values such as x=1 stay, so the
  // message still shows which request timed out.
  EXPECT_EQ(api::ClientUtils::MaskSecretQuery("https://h/token/refresh?refreshToken=abc&x=1&refresh_token=def&password=p"),
            "https://h/token/refresh?refreshToken=***&x=1&refresh_token=***&password=***");
  // Here key is masked while short and the dotted path are left alone.
  EXPECT_EQ(api::ClientUtils::MaskSecretQuery("https://h/v3/1.2.3.4?short=1&key=k"), "https://h/v3/1.2.3.4?short=1&key=***");
  EXPECT_EQ(api::ClientUtils::MaskSecretQuery("https://h/plain"), "https://h/plain");
}

TEST(LevelProgressApi, ProgressRecordsGoToTheirPathsWithOnlySetMembers) {
  LoopbackBackend server;
  // The account is created directly on the back end, so this test needs no registration call
  // through the auth client.
  const std::string token = server.NewAccount("device-1");
  auto config = std::make_shared<level::Configuration>();
  config->BasePath = server.BaseUrl();
  config->AccessToken = token;
  config->AddApiKeyPrefix("X-GAME-ID", "42");
  level::ProgressLogRestControllerV2Api api(config);
  // The constructor takes the level first, while the body starts with levelType. TYPE1 is the name
  // in code and in the text form; TYPE_1 is the name on the wire.
  level::model::ProgressLogRequest record(12, level::model::ProgressLogRequest::LevelTypeEnum::TYPE1,
                                          level::model::ProgressLogRequest::PlatformEnum::ANDROID);
  // This variant returns the whole response, which is what makes the status code available.
  EXPECT_EQ(api.SubmitProgressWithHttpInfoAsync(std::make_shared<level::model::ProgressLogRequest>(record)).get().StatusCode(), 200);
  auto sent = server.LastRequest();
  EXPECT_EQ(sent.Target, "/v2/progress");
  EXPECT_EQ(sent.Body, R"({"levelType":"TYPE_1","platform":"ANDROID","level":12})");
  EXPECT_EQ(sent.Header("Authorization"), "Bearer " + token);
  // No platform is given, and the body expected below has no key for it.
  level::model::ProgressLogWithoutAdIdsRequest bare(3, level::model::ProgressLogWithoutAdIdsRequest::LevelTypeEnum::TYPE5);
  api.SubmitProgressWithoutAdIds(std::make_shared<level::model::ProgressLogWithoutAdIdsRequest>(bare));
  EXPECT_EQ(server.LastRequest().Target, "/v2/progress/without-ad-ids");
  EXPECT_EQ(server.LastRequest().Body, R"({"levelType":"TYPE_5","level":3})");
  // Searching backwards from position 0 can match at the start alone, so this is a prefix test;
  // the lines for the remaining members are left unchecked.
  EXPECT_EQ(record.ToString().rfind("class ProgressLogRequest {\n  Level: 12\n  LevelType: TYPE1\n  Platform: ANDROID\n", 0), 0u);
  try {
    api.SubmitProgressWithHttpInfoAsync(nullptr).get();
    FAIL();
  } catch (const level::ApiException& e) {
    // The message gives the operation's plain name, without the WithHttpInfo and Async endings of
    // the method that was called.
    EXPECT_STREQ(e.what(), "Missing required parameter 'progressLogRequest' when calling ProgressLogRestControllerV2Api->SubmitProgress");
  }
}

}  // namespace
