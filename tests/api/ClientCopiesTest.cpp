// What each client's copy of the runtime holds of its own: its server list, the API version of
// its debug report and the form of its user agent; then the retry-policy hook and the handler's
// client certificates under concurrent requests.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "api/CustomJsonCodec.h"
#include "api/activityapi/Client.h"
#include "api/adeventapi/Client.h"
#include "api/authserver/Client.h"
#include "api/configapi/Client.h"
#include "api/externaleventapi/Client.h"
#include "api/gameapi/Client.h"
#include "api/leaderboardapi/Client.h"
#include "api/levelapi/Client.h"
#include "api/profanityapi/Client.h"
#include "api/profileapi/Client.h"
#include "api/tournamentapi/Client.h"
#include "api/tournamentapi/RegionRestControllerApi.h"
#include "loopback/LoopbackBackend.h"

namespace {

// Puts clients of different types into one table. Configuration<C> is a separate type for every
// client, so the type is hidden behind functions that each build or ask a configuration when
// called. The package pointer is not copied, so it must outlive the entry; the literals used here
// do.
struct Copy {
  const char* package;
  std::function<std::vector<std::string>()> servers;  // GetServerUrl of every index the list has
  std::function<std::string(int)> badIndex;           // the error of an index past the list
  std::function<std::string()> report;
  std::function<std::string()> userAgent;
  std::function<std::string()> basePath;
};

// C is fixed when the template is instantiated, so the lambdas need no captures and the entry does
// not depend on any local object.
template <class C>
Copy Of(const char* package) {
  using Config = api::Configuration<C>;
  return {package,
          [] {
            // The list gives just the number of servers; every address is fetched through
            // GetServerUrl, so the lookup itself is tested too.
            Config config;
            std::vector<std::string> urls;
            for (int i = 0; i < static_cast<int>(config.Servers().size()); ++i) urls.push_back(config.GetServerUrl(i));
            return urls;
          },
          [](int index) {
            // The error comes back as text. If nothing is thrown, the fixed text returned instead
            // fails the comparison, so a missing check on the index cannot go unnoticed.
            try {
              Config().GetServerUrl(index);
            } catch (const std::exception& e) {
              return std::string(e.what());
            }
            return std::string("no error");
          },
          [] { return Config::ToDebugReport(); }, [] { return Config().UserAgent.value_or(""); },
          [] { return Config().BasePath; }};
}

TEST(ClientCopies, ServerListsVersionsAndUserAgentsArePerClient) {
  struct Case {
    Copy copy;
    std::string second;  // the second server: "" for none, "=" for the base address again
    std::string version;
    // Whether the default user agent carries its slashes percent-encoded as %2F instead of plain.
    bool encodedAgent;
  };
  const std::vector<Case> cases = {
      {Of<api::gameapi::Client>("Zelvo.BGameApi"), "", "11.0.0", false},
      {Of<api::authserver::Client>("Zelvo.BAuthServer"), "http://localhost:8080", "40.0.0", false},
      {Of<api::levelapi::Client>("Zelvo.BLevelApi"), "http://localhost:8080", "114.0.0", false},
      {Of<api::leaderboardapi::Client>("Zelvo.BLeaderboardApi"), "", "1.4.7", false},
      {Of<api::profileapi::Client>("Zelvo.BProfileApi"), "", "30.0.0", true},
      {Of<api::tournamentapi::Client>("Zelvo.BTournamentApi"), "http://localhost:8080", "88.0.0", true},
      {Of<api::configapi::Client>("Zelvo.BConfigApi"), "", "21.0.0", true},
      {Of<api::activityapi::Client>("Zelvo.BActivityApi"), "=", "19.0.0", true},
      {Of<api::adeventapi::Client>("Zelvo.BAdEventService"), "http://localhost:8080", "11.0.0", true},
      {Of<api::externaleventapi::Client>("Zelvo.BExternalEventApi"), "http://localhost:8080", "1.0", true},
      {Of<api::profanityapi::Client>("Zelvo.BProfanityCheckApi"), "http://localhost:8000", "1.0.0", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.copy.package);
    const auto servers = c.copy.servers();
    // The mark "=" is not empty, so it counts as a second server: that client lists its base
    // address twice.
    const size_t count = c.second.empty() ? 1 : 2;
    // Stops the test on a mismatch, because the lines below index the list up to count.
    ASSERT_EQ(servers.size(), count);
    EXPECT_EQ(servers[0], c.copy.basePath()) << "the first server is the base address";
    if (count == 2) { EXPECT_EQ(servers[1], c.second == "=" ? c.copy.basePath() : c.second); }
    // The count is the first index past the end. With two servers, index 2 must give "Invalid
    // index 2" and "less than 2".
    EXPECT_EQ(c.copy.badIndex(static_cast<int>(count)), "Invalid index " + std::to_string(count) +
                                                             " when selecting the server. Must be less than " +
                                                             std::to_string(count) + ".");
    const std::string report = c.copy.report();
    // The match starts at the package name and includes the closing bracket, so a longer name that
    // merely begins the same way does not pass.
    EXPECT_NE(report.find(std::string(c.copy.package) + ") Debug Report:\n"), std::string::npos) << report;
    EXPECT_NE(report.find("    Version of the API: " + c.version + "\n"), std::string::npos) << report;
    EXPECT_NE(report.find("    SDK Package Version: 1.0.0\n"), std::string::npos);
    const std::string agent = c.copy.userAgent();
    // Together the two checks allow one form at a time: an encoded agent has %2F and no slash, a
    // plain one has a slash and no %2F.
    EXPECT_EQ(agent.find('/') == std::string::npos, c.encodedAgent) << agent;
    EXPECT_EQ(agent.find("%2F") != std::string::npos, c.encodedAgent) << agent;
  }
}

// The policies are static members of RetryConfiguration<Client>, so they belong to the client type
// and not to a test or an API object, and would outlive both.
class RetryHook : public ::testing::Test {
 public:
  loopback::LoopbackBackend server;
  using Client = api::tournamentapi::Client;
  // Runs after a failed assertion as well, so a policy set by one test cannot change how often the
  // next one sends.
  void TearDown() override {
    api::RetryConfiguration<Client>::RetryPolicy = nullptr;
    api::RetryConfiguration<Client>::AsyncRetryPolicy = nullptr;
  }
  // Every call builds a new API object; a policy set once still applies to all of them, since it
  // is looked up by client type.
  api::tournamentapi::RegionRestControllerApi Regions() const { return api::tournamentapi::RegionRestControllerApi(server.BaseUrl()); }
};

TEST_F(RetryHook, WithoutAPolicyEveryRequestGoesOnce) {
  server.InjectFault(loopback::Fault::ServerError);
  EXPECT_THROW(Regions().Regions(), api::tournamentapi::ApiException);
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(RetryHook, APolicyDecidesHowOftenARequestIsSent) {
  // Tries again while the back end answers 503, three times at most.
  auto retry = [](const std::function<api::RawResponse()>& attempt) {
    // Holds the latest answer, so after the third 503 the loop ends and that answer is returned,
    // not thrown. The API call then turns it into the ApiException checked at the end.
    api::RawResponse answer;
    for (int i = 0; i < 3; ++i)
      if ((answer = attempt()).Answer.Status != 503) break;
    return answer;
  };
  // Blocking and asynchronous calls read separate slots, so a policy meant for both has to be set
  // twice.
  api::RetryConfiguration<Client>::RetryPolicy = retry;
  api::RetryConfiguration<Client>::AsyncRetryPolicy = retry;
  // Two faults and then a good answer make 3 requests. The next round adds one fault and one good
  // answer, which brings the total to 5.
  server.InjectFault(loopback::Fault::ServerError, 2);
  EXPECT_EQ(Regions().Regions()->size(), 49u);
  EXPECT_EQ(server.RequestCount(), 3u);
  server.InjectFault(loopback::Fault::ServerError, 1);
  EXPECT_EQ(Regions().RegionsAsync().get()->size(), 49u);
  EXPECT_EQ(server.RequestCount(), 5u);
  // Three faults use up all three attempts, so no good answer is reached.
  server.InjectFault(loopback::Fault::ServerError, 3);
  try {
    Regions().Regions();
    FAIL();
  } catch (const api::tournamentapi::ApiException& e) {
    EXPECT_EQ(e.ErrorCode, 503) << "the policy's last answer";
  }
  // Another client's copy keeps its own empty slots.
  EXPECT_FALSE(api::RetryConfiguration<api::gameapi::Client>::RetryPolicy);
}

TEST(HandlerSettings, CertificatesAreHeldOnceWhileRequestsRunAtOnce) {
  loopback::LoopbackBackend server;
  using Client = api::tournamentapi::Client;
  // One handler serves all the threads below, so the configuration's certificates are applied to
  // the same object from several requests at once.
  auto handler = std::make_shared<api::HttpClientHandler>();
  auto client = std::make_shared<api::HttpClient>(handler);
  api::ApiClient<Client> shared(client, server.BaseUrl(), handler);
  auto config = std::make_shared<api::Configuration<Client>>();
  // None of these files needs to exist, since the requests go over plain http.
  config->ClientCertificates = std::vector<api::ClientCertificate>{{"/no/such/cert.pem", "/no/such/key.pem"},
                                                                   {"/no/such/other.pem", "/no/such/key.pem"}};
  // Raised by eight threads at once, hence atomic.
  std::atomic<int> answered{0};
  std::vector<std::thread> threads;
  // Eight threads with five requests each give the 40 answers expected below.
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] {
      for (int j = 0; j < 5; ++j)
        if (shared.Get<std::string>("/regions", api::RequestOptions(), config).StatusCode() == 200) ++answered;
    });
  // The threads use locals of this test by reference, so they must end before the results are read
  // and the locals go away.
  for (auto& t : threads) t.join();
  EXPECT_EQ(answered.load(), 40) << "plain http sends no certificate";
  // Adding the two certificates again for each of the 40 requests would have left 80 entries on
  // the handler.
  EXPECT_EQ(handler->ClientCertificates().size(), 2u);
}

}  // namespace
