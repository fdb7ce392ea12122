// The profile client: its records' strict reading, the region's wire name and its three operations
// against the loopback back end.
#include <gtest/gtest.h>

#include "api/profileapi/ProfileRestControllerApi.h"
#include "loopback/LoopbackBackend.h"

namespace profile = api::profileapi;
using profile::model::Profile;
using loopback::LoopbackBackend;

namespace {

// Written without spaces and in wire order, because the update test compares a request body with
// it byte for byte and the reading test cuts exact pieces out of it.
constexpr const char* kProfile =
    R"({"gender":"FEMALE","region":"WORLD_WIDE","platform":"ANDROID","displayName":"Ann","avatarIconUrl":"a.png",)"
    R"("age":31,"avatarIconIndex":2,"backgroundIndex":3,"frameIndex":4,"data":{"progress":{"level":9}}})";

class ProfileApiTest : public ::testing::Test {
 public:
  LoopbackBackend server;

  // Builds a fresh configuration on each call, so a test can change the token for one client
  // without touching another. An empty token leads to a request without an Authorization header.
  std::shared_ptr<profile::Configuration> Config(const std::string& token = "tok") const {
    auto config = std::make_shared<profile::Configuration>();
    config->BasePath = server.BaseUrl();
    config->AccessToken = token;
    config->AddApiKeyPrefix("X-GAME-ID", "42");
    return config;
  }
  // Sends the body through a real GET, so reading is tested along the client's whole path,
  // including how a reading failure is turned into an ApiException.
  std::shared_ptr<Profile> AnswerGet(const std::string& body) {
    server.Script("GET", "/v1/profiles", {200, body, "application/json", {}});
    return profile::ProfileRestControllerApi(Config()).Get();
  }
  // Changes the first occurrence only. The piece must be present: find would otherwise give npos
  // and replace would throw std::out_of_range, so a mistyped piece cannot pass as an unchanged
  // profile.
  static std::string Replace(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  }
};

TEST_F(ProfileApiTest, AProfileAnswerMustHoldEveryMemberAndOnlyTextsMayBeNull) {
  auto read = AnswerGet(kProfile);
  EXPECT_EQ(read->Region, Profile::RegionEnum::WORLDWIDE);
  EXPECT_EQ(read->Gender, Profile::GenderEnum::FEMALE);
  EXPECT_EQ(read->Age, 31);
  // Pins the numbers behind the names, since moving a region within the enumeration would leave
  // the wire names working and still change these values.
  EXPECT_EQ(static_cast<int>(Profile::RegionEnum::WORLDWIDE), 45);
  EXPECT_EQ(static_cast<int>(Profile::RegionEnum::OTHER), 48);

  // Each body differs from the readable profile in one member, so a refusal can be traced to it.
  // The pieces cut out take one comma along to keep the rest well-formed JSON.
  const std::vector<std::pair<const char*, std::string>> unreadable = {
      {"age missing", Replace(kProfile, R"("age":31,)", "")},
      {"age null", Replace(kProfile, R"("age":31)", R"("age":null)")},
      {"region null", Replace(kProfile, R"("WORLD_WIDE")", "null")},
      {"data missing", Replace(kProfile, R"(,"data":{"progress":{"level":9}})", "")},
  };
  // The back end answers 200 in these cases, so the 500 in the exception is the client's own code
  // for an answer it could not read. ADD_FAILURE does not return, so the remaining cases still
  // run.
  for (const auto& [name, body] : unreadable) {
    try {
      AnswerGet(body);
      ADD_FAILURE() << name << " was read";
    } catch (const profile::ApiException& e) {
      EXPECT_EQ(e.ErrorCode, 500) << name;
    }
  }
  auto nameless = AnswerGet(Replace(kProfile, R"("Ann")", "null"));
  EXPECT_FALSE(nameless->DisplayName.has_value());
  EXPECT_NE(nameless->ToString().find("  DisplayName: \n  AvatarIconUrl: a.png\n"), std::string::npos);
}

TEST_F(ProfileApiTest, UpdateSendsEveryMemberInWireOrderAndNeedsAProfile) {
  // The record sent is one that was read from kProfile, so the body check below covers a full
  // round trip from text to record and back to the same text.
  auto sent = AnswerGet(kProfile);
  server.Script("PUT", "/v1/profiles", {200, kProfile, "application/json", {}});
  auto stored = profile::ProfileRestControllerApi(Config()).Update(sent);
  auto request = server.LastRequest();
  EXPECT_EQ(request.Body, kProfile) << "members in the record's wire order, WORLDWIDE as WORLD_WIDE";
  EXPECT_EQ(request.Header("Authorization"), "Bearer tok");
  EXPECT_EQ(request.Header("X-GAME-ID"), "42");
  EXPECT_NE(stored->ToString().find("  Region: WORLDWIDE\n"), std::string::npos);

  const size_t before = server.RequestCount();
  // The call stands outside the try block: the missing profile must be reported through the
  // future, when get is called, and not thrown by UpdateAsync itself.
  auto pending = profile::ProfileRestControllerApi(Config()).UpdateAsync(nullptr);
  try {
    pending.get();
    FAIL() << "no profile";
  } catch (const profile::ApiException& e) {
    EXPECT_EQ(e.ErrorCode, 400);
    EXPECT_STREQ(e.what(), "Missing required parameter 'profile' when calling ProfileRestControllerApi->Update");
  }
  EXPECT_EQ(server.RequestCount(), before) << "nothing is sent";
  // Construction is stricter than reading: a null displayName in an answer gives a record without
  // a name, while the constructor refuses to be given none.
  EXPECT_THROW(Profile(std::nullopt, std::nullopt, {}, 0, {}, {}, 0, 0, 0, nullptr), api::ArgumentNullError);
  try {
    Profile(std::nullopt);
  } catch (const api::ArgumentNullError& e) {
    EXPECT_EQ(e.ParamName(), "displayName is a required property for Profile and cannot be null");
  }
}

TEST_F(ProfileApiTest, PublicProfilesNameEveryIdInOnePathSegment) {
  const auto a = api::Guid::Parse("1b2c3d4e-5f60-4718-92a3-b4c5d6e7f804");
  const auto b = api::Guid::Parse("0d3b5e2f-61aa-4c7e-8a51-3e2f9b7c1d02");
  server.Script("GET", "", {200, R"([{"userId":"1b2c3d4e-5f60-4718-92a3-b4c5d6e7f804","displayName":"Ann",)"
                                 R"("avatarIconUrl":null,"avatarIconIndex":1,"backgroundIndex":0,"frameIndex":0,"data":{}}])",
                                 "application/json", {}},
                2);
  auto found = profile::ProfileRestControllerApi(Config()).PublicProfilesOf(std::make_shared<std::vector<api::Guid>>(
      std::vector<api::Guid>{a, b}));
  // The comma between the ids is escaped as %2C, so two ids stay one path segment and keep the
  // order of the list.
  EXPECT_EQ(server.LastRequest().Target, "/v1/profiles/public/" + a.ToString() + "%2C" + b.ToString());
  ASSERT_EQ(found->size(), 1u);
  EXPECT_EQ((*found)[0]->UserId, a);
  // An empty list is no error: the request still goes out, with nothing after the last slash of
  // the path.
  profile::ProfileRestControllerApi(Config("")).PublicProfilesOf(std::make_shared<std::vector<api::Guid>>());
  EXPECT_EQ(server.LastRequest().Target, "/v1/profiles/public/");
  EXPECT_FALSE(server.LastRequest().Header("Authorization").has_value()) << "no token, no Authorization";
}

}  // namespace
