// The order in which operations of the new clients put their headers into a request (the server
// library of the loopback back end keeps headers sorted by name, so the order is read here from the
// request options a capturing client receives), and the record constructors' and validations'
// messages.
#include <gtest/gtest.h>

#include <functional>

#include "api/activityapi/ActivityRestControllerApi.h"
#include "api/configapi/model/LibraryVersion.h"
#include "api/configapi/model/ProfilerLog.h"
#include "api/externaleventapi/ExternalEventRestControllerApi.h"
#include "api/gameapi/MessageRestControllerApi.h"
#include "api/gameapi/TeamRestControllerApi.h"
#include "api/gameapi/model/TeamResponse.h"
#include "api/gameapi/model/Tournament.h"
#include "api/gameapi/model/DateRange.h"
#include "api/profanityapi/ProfanityCheckApi.h"
#include "api/tournamentapi/model/Player.h"
#include "api/tournamentapi/model/User.h"

namespace {

// One object plays both client roles, so an operation is recorded whether it goes through the
// synchronous or the asynchronous interface. No network is involved: each call gets the canned
// answer back with status 200.
template <class C>
struct Capture : api::ISynchronousClient<C>, api::IAsynchronousClient<C> {
  std::vector<std::string> headers;  // the header parameters' names, in order
  std::string answer = "{}";

  api::RawResponse Send(const std::string& method, const std::string& path, const api::RequestOptions& options,
                        const std::shared_ptr<api::Configuration<C>>&) override {
    // Emptied on each call, so the list describes the latest request alone and one capture can
    // serve several operations in a row.
    headers.clear();
    // One name is kept per entry of the header parameters; the values are left out, since the
    // tests compare order and presence only.
    for (const auto& [name, values] : options.HeaderParameters) headers.push_back(name);
    api::RawResponse raw{method, path, {}, false};
    raw.Answer.Status = 200;
    raw.Answer.Body = answer;
    return raw;
  }
  std::future<api::RawResponse> SendAsync(const std::string& method, const std::string& path,
                                          const api::RequestOptions& options,
                                          const std::shared_ptr<api::Configuration<C>>& configuration,
                                          api::CancellationToken) override {
    std::promise<api::RawResponse> done;
    // Send runs here on the caller's thread, so the future is already fulfilled when it is
    // returned. The cancellation token is unnamed and has no effect.
    done.set_value(Send(method, path, options, configuration));
    return done.get_future();
  }
};

// Neither Api nor C can be deduced from the answer text, so callers name both. The returned pair
// shares the capture with the operation object, which lets a test read the headers, or change the
// answer, after the Api is built.
template <class Api, class C>
std::pair<std::shared_ptr<Capture<C>>, Api> Over(const std::string& answer) {
  auto capture = std::make_shared<Capture<C>>();
  capture->answer = answer;
  auto config = std::make_shared<api::Configuration<C>>();
  // Token, user name and key are set for every client alike. A header absent from an expected list
  // is therefore absent because that operation does not add it, not because the configuration
  // lacks a value.
  config->AccessToken = "tok";
  config->Username = "user";
  config->AddApiKeyPrefix("X-GAME-ID", "42");
  return {capture, Api(capture, capture, config)};
}

TEST(HeaderOrder, OperationsAddTheirHeadersInTheOrderOfTheirSteps) {
  using Names = std::vector<std::string>;
  {
    auto [capture, api] = Over<api::gameapi::MessageRestControllerApi, api::gameapi::Client>(
        R"({"type":"TEXT","createdAt":"2026-01-02T03:04:05Z","room":{"type":"GROUP","createdAt":"2026-01-02T03:04:05Z",)"
        R"("tenantId":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"r","photoUrl":""},"content":"hi"})");
    api.SendMessage(api::Guid(), std::make_shared<api::gameapi::model::SendMessageRequest>("hi"));
    EXPECT_EQ(capture->headers, (Names{"Content-Type", "Accept", "X-GAME-ID", "Authorization"}));
    // The capture is shared with the api object, so the new body takes effect for the next call.
    // It has to be an array here, because GetMessages returns a list, where SendMessage read an
    // object.
    capture->answer = "[]";
    EXPECT_TRUE(api.GetMessages(api::Guid())->empty());
    // No body is sent by this operation, so Content-Type drops out while the other three keep
    // their relative order.
    EXPECT_EQ(capture->headers, (Names{"Accept", "X-GAME-ID", "Authorization"}));
  }
  {
    auto [capture, api] = Over<api::activityapi::ActivityRestControllerApi, api::activityapi::Client>("id");
    // The answer is the bare text id, without JSON quotes, and is expected back unchanged.
    EXPECT_EQ(api.Save1("d", "n", "x"), "id");
    EXPECT_EQ(capture->headers, (Names{"Accept", "X-GAME-ID", "Authorization"}));
  }
  {
    auto [capture, api] = Over<api::externaleventapi::ExternalEventRestControllerApi, api::externaleventapi::Client>(
        R"({"success":false,"message":"kept"})");
    auto status = api.Save("p", std::make_shared<api::externaleventapi::model::ExternalEventRequest>(
                                    api::Guid(), api::Guid(), "IOS", std::make_shared<api::JsonObject>()));
    EXPECT_FALSE(status->Success) << "a success status with success false is an answer, not an error";
    // X-GAME-ID is configured here too, yet this operation is expected to leave it out.
    EXPECT_EQ(capture->headers, (Names{"Content-Type", "Accept", "Authorization"}));
  }
  {
    auto [capture, api] = Over<api::profanityapi::ProfanityCheckApi, api::profanityapi::Client>(
        R"({"text":null,"is_offensive":true,"prediction":1})");
    // An empty text is not null, so the constructor accepts it, and the call goes through even
    // though Validate reports that same text in the test below.
    auto verdict = api.CheckProfanityCheckPost(std::make_shared<api::profanityapi::model::ProfanityCheckRequest>(""));
    EXPECT_FALSE(verdict->Text.has_value()) << "a null text is read as none";
    EXPECT_EQ(capture->headers, (Names{"Content-Type", "Accept"})) << "neither game id nor token";
  }
}

TEST(RecordChecks, ConstructorsNameTheirFirstNullRequiredMemberAndBoundsAreValidated) {
  namespace game = api::gameapi::model;
  namespace cfg = api::configapi::model;
  namespace tour = api::tournamentapi::model;
  // Each construction is wrapped in a lambda so that it runs inside the try block of the loop and
  // not while the table is being built. Where several arguments are null, the message names one
  // member: Player gets two null pointers and the expected text names user.
  const std::vector<std::pair<std::function<void()>, std::string>> nulls = {
      {[] { game::TeamResponse({}, "Ants", std::nullopt); }, "code is a required property for TeamResponse and cannot be null"},
      {[] { game::Tournament({}, {}, {}, {}, "Cup", 0, "d"); }, "dateRange is a required property for Tournament and cannot be null"},
      {[] { game::SendMessageRequest(std::nullopt); }, "content is a required property for SendMessageRequest and cannot be null"},
      {[] { tour::Player({}, 0, nullptr, nullptr); }, "user is a required property for Player and cannot be null"},
      {[] { cfg::ProfilerLog("1.0", 1, cfg::ProfilerLog::PlatformEnum::IOS, std::nullopt); },
       "device is a required property for ProfilerLog and cannot be null"},
      {[] { cfg::LibraryVersion({}, {}, "n", "1", "2", true, {}, nullptr); },
       "excludedVersions is a required property for LibraryVersion and cannot be null"},
  };
  for (const auto& [build, message] : nulls) {
    try {
      build();
      // Reached only when the constructor accepted its arguments. The failure is recorded without
      // leaving the loop, so the remaining rows still run.
      ADD_FAILURE() << message;
    } catch (const api::ArgumentNullError& e) {
      // ParamName is expected to hold the whole sentence, not just the member's name.
      EXPECT_EQ(e.ParamName(), message);
    }
  }
  using api::profanityapi::model::ProfanityCheckRequest;
  using api::profanityapi::model::ProfanityProbabilityResponse;
  // Reduces results to their texts, so that comparing with a one-element vector checks the number
  // of violations as well as the wording.
  auto messages = [](const std::vector<api::ValidationResult>& results) {
    std::vector<std::string> out;
    for (const auto& r : results) out.push_back(r.ErrorMessage);
    return out;
  };
  EXPECT_EQ(messages(ProfanityCheckRequest("").Validate()),
            std::vector<std::string>{"Invalid value for Text, length must be greater than 1."});
  // Length 0 is reported and length 1 passes, so a single character is the shortest valid text.
  EXPECT_TRUE(ProfanityCheckRequest("a").Validate().empty());
  // Both ends of the range belong to it: 1 and 0 give no result, while 1.5 and -0.1 below each
  // break exactly one bound.
  EXPECT_TRUE(ProfanityProbabilityResponse("t", api::Decimal::Parse("1")).Validate().empty());
  EXPECT_TRUE(ProfanityProbabilityResponse("t", api::Decimal::Parse("0")).Validate().empty());
  EXPECT_EQ(messages(ProfanityProbabilityResponse("t", api::Decimal::Parse("1.5")).Validate()),
            std::vector<std::string>{"Invalid value for Probability, must be a value less than or equal to 1.0."});
  EXPECT_EQ(messages(ProfanityProbabilityResponse("t", api::Decimal::Parse("-0.1")).Validate()),
            std::vector<std::string>{"Invalid value for Probability, must be a value greater than or equal to 0.0."});
}

}  // namespace
