// The embedded back end's secret travels with the requests to its own origin and nowhere else:
// not to another port of the same host, not along a redirect hop away from it.
#include <gtest/gtest.h>

#include <string>

#include "api/HttpClient.h"
#include "api/OriginCredential.h"
#include "loopback/LoopbackBackend.h"

using namespace api;
using loopback::LoopbackBackend;
using loopback::LoopbackOptions;

namespace {

// The back end built from these options refuses a client without the secret: the last step of the
// test gets 403 from it once the credential is cleared.
LoopbackOptions OwnProcess() {
  LoopbackOptions options;
  options.OwnProcessOnly = true;
  return options;
}

// Two back ends run on one host at different ports, and SetUp registers the secret for the base
// address of own alone. The credential is static state, so TearDown clears it to keep it out of
// later tests in the process.
class OriginCredentialTest : public ::testing::Test {
 protected:
  LoopbackBackend own{OwnProcess()};
  LoopbackBackend other;
  HttpClient client;

  void SetUp() override { OriginCredential::Set(own.BaseUrl(), own.ClientSecret()); }
  void TearDown() override { OriginCredential::Clear(); }

  HttpAnswer Get(const std::string& url) {
    HttpRequest request;
    request.Url = url;
    return client.Send(request, std::chrono::seconds(10), CancellationToken());
  }
  // Looks through the requests other has recorded so far, so a second call covers the earlier
  // direct request as well as the redirected one.
  bool OtherSawTheSecret() const {
    for (const auto& request : other.Requests())
      if (request.Header(OriginCredential::Header)) return true;
    return false;
  }
};

TEST_F(OriginCredentialTest, GoesToItsOriginAlone) {
  ASSERT_FALSE(own.ClientSecret().empty());
  EXPECT_EQ(Get(own.BaseUrl() + "/generate_204").Status, 204) << "the own back end takes its client";
  EXPECT_EQ(Get(other.BaseUrl() + "/generate_204").Status, 204);
  EXPECT_FALSE(OtherSawTheSecret()) << "another port of the same host is another origin";

  own.Script("GET", "/away", {307, "", "text/plain", {{"Location", other.BaseUrl() + "/generate_204"}}});
  // Here 204 is the answer of other, which shows that the hop was really followed; an unfollowed
  // 307 would make the next check pass without meaning.
  EXPECT_EQ(Get(own.BaseUrl() + "/away").Status, 204);
  EXPECT_FALSE(OtherSawTheSecret()) << "a redirect hop elsewhere drops it";

  OriginCredential::Clear();
  EXPECT_EQ(Get(own.BaseUrl() + "/generate_204").Status, 403) << "without it the own back end refuses";
}

}  // namespace
