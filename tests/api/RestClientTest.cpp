// The plain REST helper against the loopback back end.
#include <gtest/gtest.h>

#include "api/RestClient.h"
#include "api/recordcases/model/FlagFields.h"
#include "loopback/LoopbackBackend.h"

using namespace api;
using api::recordcases::model::FlagFields;
using loopback::Fault;
using loopback::LoopbackBackend;

namespace {

TEST(RestClient, SuccessAnswersBecomeValues) {
  LoopbackBackend server;
  // The base ends in a slash, so "flags" is resolved below it to /svc/flags, while "/list" with
  // its leading slash replaces the base path.
  RestClient client(server.BaseUrl() + "/svc/", "tok", "game-7", true);
  server.Script("GET", "/svc/flags", {200, R"({"enabled":true})"});
  EXPECT_TRUE(client.GetAsync<std::shared_ptr<FlagFields>>("flags").get()->Enabled);
  auto sent = server.LastRequest();
  EXPECT_EQ(sent.Header("Authorization"), "Bearer tok");
  EXPECT_EQ(sent.Header("X-GAME-ID"), "game-7") << "the game id exactly as given";

  server.Script("GET", "/list", {204, "", "text/plain"});
  // An answer without content gives a null pointer. A 200 whose body is the JSON word null is
  // treated differently: it is an error, and its message names the record type without the pointer
  // around it.
  EXPECT_EQ(client.GetAsync<std::shared_ptr<std::vector<std::shared_ptr<FlagFields>>>>("/list").get(), nullptr);
  server.Script("GET", "/svc/null", {200, "null"});
  try {
    client.GetAsync<std::shared_ptr<FlagFields>>("null").get();
    FAIL();
  } catch (const InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Failed to deserialize response of type FlagFields");
  }
  server.Script("POST", "/svc/form", {200, R"({"enabled":false})"});
  // Form encoding turns the space into a plus sign and escapes the ampersand, which would
  // otherwise start a new field: "1 2" becomes 1+2 and "&" becomes %26.
  client.PostFormDataAsync<std::shared_ptr<FlagFields>>("form", {{"a", "1 2"}, {"b", "&"}}).get();
  EXPECT_EQ(server.LastRequest().Body, "a=1+2&b=%26");

  // An empty token or game id means that the header is left out, not that it is sent empty.
  RestClient anonymous(server.BaseUrl(), "", "", true);
  anonymous.GetAsync("/x").get();
  EXPECT_FALSE(server.LastRequest().Header("Authorization").has_value());
  EXPECT_FALSE(server.LastRequest().Header("X-GAME-ID").has_value());
  EXPECT_THROW(RestClient("relative/path", "", "", true), ArgumentError);
}

TEST(RestClient, ErrorAnswersBecomeRequestExceptions) {
  LoopbackBackend server;
  RestClient client(server.BaseUrl(), "", "", true);
  struct Case {
    int status;
    std::string body, message;
    std::optional<std::string> code;
  };
  // The message is the status, its name, the code in brackets if there is one, then the text: 404
  // with E1 and gone gives "404 NotFound [E1]: gone". A body that cannot be read as an error
  // record is quoted whole, an empty one adds no colon, and a status without a name repeats its
  // number, as in "599 599".
  for (const auto& c : std::vector<Case>{
           {404, R"({"errorCode":"E1","message":"gone"})", "404 NotFound [E1]: gone", "E1"},
           {500, R"({"Message":"only a message"})", "500 InternalServerError: only a message", std::nullopt},
           {500, "", "500 InternalServerError", std::nullopt},
           {500, "plain text", "500 InternalServerError: plain text", std::nullopt},
           {502, "{not json", "502 BadGateway: {not json", std::nullopt},
           {599, "", "599 599", std::nullopt}}) {
    server.Script("GET", "/e", {c.status, c.body, "application/json"});
    try {
      client.GetAsync<std::shared_ptr<FlagFields>>("/e").get();
      FAIL() << c.message;
    } catch (const RequestException& e) {
      EXPECT_EQ(e.what(), c.message);
      EXPECT_EQ(e.StatusCode(), c.status);
      // The body is kept as received even where the message was taken out of it.
      EXPECT_EQ(e.ResponseContent(), c.body);
      EXPECT_EQ(e.ErrorCode(), c.code);
    }
  }
}

TEST(RestClient, RedirectsAsConfiguredAndStallsEndAtTheTimeout) {
  LoopbackBackend server;
  // Two clients ask for /old, so the redirect is scripted for two requests, while /new is reached
  // only by the one that follows it.
  server.Script("GET", "/old", {302, "", "text/plain", {{"Location", "/new"}}}, 2);
  server.Script("GET", "/new", {200, R"({"enabled":true})"});
  // With redirects switched off the 302 is handed back as an ordinary answer with its headers, and
  // no exception is thrown.
  auto handedBack = RestClient(server.BaseUrl(), "", "", false).GetAsync("/old").get();
  EXPECT_EQ(handedBack.Status, 302);
  bool location = false;
  for (const auto& [name, value] : handedBack.Headers) location |= name == "Location" && value == "/new";
  EXPECT_TRUE(location);
  EXPECT_TRUE(RestClient(server.BaseUrl(), "", "", true).GetAsync<std::shared_ptr<FlagFields>>("/old").get()->Enabled);

  EXPECT_EQ(RestClient::kDefaultTimeout, std::chrono::seconds(100));
  // Injected last, after the redirect requests are done. The limit of 150 milliseconds replaces
  // the default of 100 seconds, so the stalled call ends quickly, as a cancellation and not as a
  // RequestException.
  server.InjectFault(Fault::Stall);
  RestClient impatient(server.BaseUrl(), "", "", true, std::chrono::milliseconds(150));
  EXPECT_THROW(impatient.GetAsync("/stalled").get(), OperationCanceledError);
}

}  // namespace
