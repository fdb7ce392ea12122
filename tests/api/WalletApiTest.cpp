// The wallet operations against the loopback back end, as the cloud-progress service uses them.
#include <gtest/gtest.h>

#include "api/gameapi/WalletRestControllerApi.h"
#include "api/recordcases/Client.h"
#include "loopback/LoopbackBackend.h"

using namespace api;
using gameapi::WalletRestControllerApi;
using loopback::LoopbackBackend;
using loopback::ScriptedAnswer;

namespace {

// Checks the wallet client at two levels. Most tests go through a loopback server and look at the
// request it received, the answer the client made of it and the wallet left behind. One test swaps
// in a client that only records, to see what an operation hands over before anything is sent, and
// the last compares two clients' exception types and defaults. The fixture gives each test its own
// server and one account, and MakeApi builds a new api object per call, so a value read back comes
// from the server and not from an object's memory.
class WalletApiTest : public ::testing::Test {
 protected:
  LoopbackBackend server;
  // Declared after the server because its initialiser calls it.
  const std::string tok1 = server.NewAccount("wallet-device-1");

  std::unique_ptr<WalletRestControllerApi> MakeApi() { return MakeApi(tok1); }
  // As the API utility configures each object: the token of the moment, the game id as prefix.
  std::unique_ptr<WalletRestControllerApi> MakeApi(const std::string& token) {
    // Only a prefix is set for X-GAME-ID and no key, so the operation's header value is "42" and a
    // blank.
    auto config = std::make_shared<gameapi::Configuration>();
    config->BasePath = server.BaseUrl();
    config->AccessToken = token;
    config->AddApiKeyPrefix("X-GAME-ID", "42");
    return std::make_unique<WalletRestControllerApi>(config);
  }
  // The text is parsed as JSON, so it must be valid by itself: "1" is a number, and a string needs
  // its own quotes, as in R"("text snapshot")".
  static std::shared_ptr<JsonObject> Snapshot(const std::string& json) {
    auto body = std::make_shared<JsonObject>();
    (*body)["pel3_progress_v1"] = Json::Parse(json);
    return body;
  }
};

TEST_F(WalletApiTest, PutGetDeleteRoundTripWithTheExactHeaders) {
  auto api = MakeApi();
  auto stored = api->UpdateData(Snapshot(R"({"level":12,"coins":3.25,"at":"2026-01-02T03:04:05Z"})"));
  // Both checks are ASSERTs because a null result is possible, as after a 204, and the next line
  // would follow the pointer.
  ASSERT_NE(stored, nullptr);
  ASSERT_NE(stored->Data, nullptr);

  // A copy, so the checks below still see the PUT after later calls have changed what the last
  // request is.
  auto put = server.LastRequest();
  EXPECT_EQ(put.Method, "PUT");
  EXPECT_EQ(put.Target, "/v1/wallet");
  // Compared as text: key order, 3.25 and the date string must all pass through unchanged.
  EXPECT_EQ(put.Body, R"({"pel3_progress_v1":{"level":12,"coins":3.25,"at":"2026-01-02T03:04:05Z"}})");
  // The whole list is compared, so one header too many fails as surely as one missing. The GET
  // further down has no body and therefore lacks content-length and content-type.
  EXPECT_EQ(put.HeaderNames(), (std::vector<std::string>{"accept", "authorization", "content-length", "content-type",
                                                         "host", "user-agent", "x-game-id"}));
  // The operation itself asks for plain application/json, as WalletSecurity shows; the charset is
  // added on the way out.
  EXPECT_EQ(put.Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(put.Header("Accept"), "application/json");
  EXPECT_EQ(put.Header("X-GAME-ID"), "42") << "the server trims the trailing blank; see SecurityHeaders";
  EXPECT_EQ(put.Header("Authorization"), "Bearer " + tok1);

  Json value = MakeApi()->GetValue("pel3_progress_v1");
  EXPECT_EQ(value.Dump(), R"({"level":12,"coins":3.25,"at":"2026-01-02T03:04:05Z"})");
  auto get = server.LastRequest();
  EXPECT_EQ(get.Target, "/v1/wallet/pel3_progress_v1");
  EXPECT_EQ(get.HeaderNames(), (std::vector<std::string>{"accept", "authorization", "host", "user-agent", "x-game-id"}));

  auto removed = MakeApi()->DeleteValue("pel3_progress_v1");
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(server.LastRequest().Method, "DELETE");
  EXPECT_TRUE(server.Wallet(tok1).empty());
  EXPECT_TRUE(server.Wallet(server.NewAccount("wallet-device-2")).empty()) << "each account has its own wallet";
}

TEST_F(WalletApiTest, MissingKeyGives404ForGetAndDelete) {
  // The unary plus turns each lambda into a function pointer. Without it the two would have
  // different types and the braced list could not be looped over.
  for (auto call : {+[](WalletRestControllerApi& a) { a.GetValue("absent"); },
                    +[](WalletRestControllerApi& a) { a.DeleteValue("absent"); }}) {
    try {
      call(*MakeApi());
      FAIL() << "no error for a missing key";
    } catch (const gameapi::ApiException& e) {
      EXPECT_EQ(e.ErrorCode, 404);
      const std::string message = e.what();
      EXPECT_TRUE(message.rfind("Error calling GetValue: ", 0) == 0 || message.rfind("Error calling DeleteValue: ", 0) == 0)
          << message;
      // The first ": " ends the prefix, so what follows must be the error body in full, even if
      // that body holds more colons.
      EXPECT_EQ(message.substr(message.find(": ") + 2), e.ErrorContent().value_or(""));
      EXPECT_TRUE(e.Headers()->ContainsKey("Content-Type"));
    }
  }
}

TEST_F(WalletApiTest, MissingArgumentGives400BeforeAnythingIsSent) {
  auto api = MakeApi();
  struct Case {
    std::function<void()> call;
    const char* message;
  };
  std::vector<Case> cases = {
      {[&] { api->GetValue(std::nullopt); }, "Missing required parameter 'key' when calling WalletRestControllerApi->GetValue"},
      {[&] { api->DeleteValue(std::nullopt); },
       "Missing required parameter 'key' when calling WalletRestControllerApi->DeleteValue"},
      {[&] { api->UpdateData(nullptr); },
       "Missing required parameter 'requestBody' when calling WalletRestControllerApi->UpdateData"},
  };
  // Each missing argument must fail with the exact text; FAIL ends the test at the first call that
  // does not throw.
  for (const auto& c : cases) {
    try {
      c.call();
      FAIL() << c.message;
    } catch (const gameapi::ApiException& e) {
      EXPECT_EQ(e.ErrorCode, 400);
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // Making the fixture's account does not count as a request, so zero means that none of the three
  // calls reached the server.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(WalletApiTest, AsyncFormsDeliverResultsAndFaultsThroughTheirTask) {
  auto api = MakeApi();
  auto missing = api->GetValueAsync(std::nullopt);  // does not throw at the call
  // The fault waits in the future and is thrown by get(), even though no request was made.
  EXPECT_THROW(missing.get(), gameapi::ApiException);
  EXPECT_EQ(server.RequestCount(), 0u);

  auto stored = api->UpdateDataAsync(Snapshot(R"("text snapshot")"));
  api.reset();  // the request keeps what it needs
  // Waiting here also puts the upload before the read on the next line; otherwise the GET could
  // overtake the PUT.
  EXPECT_NE(stored.get(), nullptr);
  EXPECT_EQ(MakeApi()->GetValueAsync("pel3_progress_v1").get().Dump(), R"("text snapshot")");
  // The api object is a temporary and is gone after this statement, so the task must not depend on
  // it.
  auto absent = MakeApi()->DeleteValueWithHttpInfoAsync("nothing");
  try {
    absent.get();
    FAIL();
  } catch (const gameapi::ApiException& e) {
    EXPECT_EQ(e.ErrorCode, 404);
  }
}

TEST_F(WalletApiTest, KeysAreEscapedAndUnreadableAnswersGive500) {
  MakeApi()->UpdateData(Snapshot("1"));
  // Scripted under the escaped target: the slash in "a/b c" becomes %2F and the blank %20. A bare
  // slash would split the key into two path segments.
  server.Script("GET", "/v1/wallet/a%2Fb%20c", {200, "2"});
  EXPECT_EQ(MakeApi()->GetValue("a/b c").Dump(), "2");
  EXPECT_EQ(server.LastRequest().Target, "/v1/wallet/a%2Fb%20c");

  // A 200 whose JSON has no data field is an error, with code 500 set by the client and the
  // field's name in the message.
  server.Script("DELETE", "/v1/wallet/k", {200, R"({"removed":true})"});
  try {
    MakeApi()->DeleteValue("k");
    FAIL() << "an answer without data was read";
  } catch (const gameapi::ApiException& e) {
    EXPECT_EQ(e.ErrorCode, 500);
    EXPECT_NE(std::string(e.what()).find("'data'"), std::string::npos);
  }
  // A data field that is present but null is accepted: the wallet object exists and only its Data
  // is null.
  server.Script("PUT", "/v1/wallet", {200, R"({"data":null})"});
  EXPECT_EQ(MakeApi()->UpdateData(Snapshot("4"))->Data, nullptr);
}

TEST_F(WalletApiTest, AnUploadAnswered2xxWithoutAWalletIsNoStoredUpload) {
  // JSON without data, text that is no JSON and an empty body, each with 200 and 201, make six
  // cases.
  for (const char* body : {R"({"stored":true})", "not json", ""}) {
    for (int status : {200, 201}) {
      server.Script("PUT", "/v1/wallet", {status, body});
      try {
        MakeApi()->UpdateData(Snapshot("5"));
        // ADD_FAILURE records the miss and carries on, where FAIL would leave the test and skip
        // the remaining cases.
        ADD_FAILURE() << status << " " << body << " counted as stored";
      } catch (const gameapi::ApiException& e) {
        EXPECT_EQ(e.ErrorCode, 500) << body;
      }
    }
  }
  server.Script("PUT", "/v1/wallet", {204, ""});
  EXPECT_EQ(MakeApi()->UpdateData(Snapshot("5")), nullptr) << "no content is no wallet, and no error";
  server.Script("PUT", "/v1/wallet", {503, "down"});
  EXPECT_THROW(MakeApi()->UpdateData(Snapshot("6")), gameapi::ApiException) << "errors still fail the upload";
}

// A moved upload would arrive as a bodiless GET whose answer is a wallet: it must fail, not
// pass for a stored one.
TEST_F(WalletApiTest, AnUploadMovedBy301To303IsNeitherResentNorCountedAsStored) {
  // Stores 1 first, so the final check can tell an untouched wallet from one changed by the
  // uploads of 2.
  ASSERT_NE(MakeApi()->UpdateData(Snapshot("1")), nullptr);
  for (int status : {301, 302, 303}) {
    SCOPED_TRACE(status);
    server.Script("PUT", "/v1/wallet", {status, "", "text/plain", {{"Location", "/v1/wallet/moved"}}});
    // The new address would answer with a readable wallet, so a client that followed the redirect
    // would not throw and the next check would catch it.
    server.Script("GET", "/v1/wallet/moved", {200, R"({"data":{"pel3_progress_v1":2}})"});
    EXPECT_ANY_THROW(MakeApi()->UpdateData(Snapshot("2")));
    // Looks through the server's whole list and not just the last request, so a forwarded request
    // can't hide behind a later one.
    for (const auto& r : server.Requests()) EXPECT_NE(r.Path, "/v1/wallet/moved") << "nothing was sent on";
  }
  EXPECT_EQ(server.Wallet(tok1).at("pel3_progress_v1"), "1") << "the stored wallet is the one before";
}

TEST_F(WalletApiTest, NoTokenNoGameIdSendsNeitherHeader) {
  auto config = std::make_shared<gameapi::Configuration>();
  config->BasePath = server.BaseUrl();
  WalletRestControllerApi api(config);
  // The call throws on the answer, not before sending, so the request is there to be examined.
  EXPECT_THROW(api.GetData(), gameapi::ApiException);  // the back end wants a token
  auto sent = server.LastRequest();
  EXPECT_FALSE(sent.Header("Authorization").has_value());
  EXPECT_FALSE(sent.Header("X-GAME-ID").has_value());
}

// Records what an operation hands to its client (the seventh constructor), before any wire.
struct CapturingClient : gameapi::ISynchronousClient, gameapi::IAsynchronousClient {
  // Holds "METHOD path" and a copy of the options for each call, in order, whichever of the two
  // send methods was used.
  std::vector<std::pair<std::string, RequestOptions>> sent;
  RawResponse Send(const std::string& method, const std::string& path, const RequestOptions& options,
                   const std::shared_ptr<gameapi::Configuration>&) override {
    sent.emplace_back(method + " " + path, options);
    RawResponse raw;
    raw.Answer.Status = 200;
    // The smallest answer that reads as a wallet; without a data field the operations would throw
    // and the test would end early.
    raw.Answer.Body = R"({"data":{}})";
    return raw;
  }
  std::future<RawResponse> SendAsync(const std::string& method, const std::string& path, const RequestOptions& options,
                                     const std::shared_ptr<gameapi::Configuration>& configuration,
                                     CancellationToken) override {
    std::promise<RawResponse> p;
    // Sends before returning, so the future is already ready and the record is complete even
    // before get().
    p.set_value(Send(method, path, options, configuration));
    return p.get_future();
  }
};

TEST(WalletSecurity, SecurityHeadersCarryTheGameIdWithItsBlankAndTheBearerToken) {
  auto capture = std::make_shared<CapturingClient>();
  auto config = std::make_shared<gameapi::Configuration>();
  config->AccessToken = "tok1";
  config->AddApiKeyPrefix("X-GAME-ID", "42");
  // One object plays both the synchronous and the asynchronous client, so both calls land in the
  // same list.
  WalletRestControllerApi api(capture, capture, config);
  api.DeleteValue("k");
  api.UpdateDataAsync(std::make_shared<JsonObject>()).get();
  ASSERT_EQ(capture->sent.size(), 2u);
  const auto& [route, options] = capture->sent[0];
  // The path still has its {key} placeholder: filling it in is left to the client, after this
  // point.
  EXPECT_EQ(route, "DELETE /v1/wallet/{key}");
  // The trailing blank is present here, while the round-trip test sees "42" because the server
  // trims it.
  EXPECT_EQ(options.HeaderParameters.At("X-GAME-ID"), std::vector<std::string>{"42 "});
  EXPECT_EQ(options.HeaderParameters.At("Authorization"), std::vector<std::string>{"Bearer tok1"});
  // A DELETE carries no body and so names no content type; the upload after it does, even for an
  // empty object.
  EXPECT_FALSE(options.HeaderParameters.ContainsKey("Content-Type"));
  EXPECT_EQ(capture->sent[1].second.HeaderParameters.At("Content-Type"), std::vector<std::string>{"application/json"});
  EXPECT_EQ(capture->sent[1].second.Data->WriteJson(), "{}");
}

TEST(ClientTypes, EachClientThrowsItsOwnException) {
  bool caughtByOther = false, caughtByOwn = false;
  try {
    try {
      // Thrown inside two nested handlers: were the two types the same or related by inheritance,
      // the inner one could take it and the first flag would be set.
      throw gameapi::ApiException(404, "x");
    } catch (const recordcases::ApiException&) {
      caughtByOther = true;
    }
  } catch (const gameapi::ApiException&) {
    caughtByOwn = true;
  }
  EXPECT_FALSE(caughtByOther);
  EXPECT_TRUE(caughtByOwn);
  // The two clients keep different defaults: one user agent has plain slashes, the other has them
  // percent-encoded as %2F.
  EXPECT_EQ(*gameapi::Configuration().UserAgent, "OpenAPI-Generator/1.0.0/csharp");
  EXPECT_EQ(*recordcases::Configuration().UserAgent, "OpenAPI-Generator%2F1.0.0%2Fcsharp");
  EXPECT_NE(gameapi::Configuration::ToDebugReport().find("    Version of the API: 11.0.0\n"), std::string::npos);
}

}  // namespace
