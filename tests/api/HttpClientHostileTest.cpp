// The HTTP client against servers that redirect where they should not, send huge answers, or
// pass a host name off as loopback: every hop is checked, answers are capped, and plain http goes
// only to a loopback address.
#include <gtest/gtest.h>

#include <string>

#include "api/HttpClient.h"
#include "loopback/LoopbackBackend.h"

using namespace api;
using loopback::LoopbackBackend;

namespace {

// GoogleTest builds a new fixture for each test, so scripted answers, recorded requests and
// changed limits do not carry over from one test to the next.
class HttpClientHostileTest : public ::testing::Test {
 protected:
  LoopbackBackend server;
  // Declared before the client because members are initialised in declaration order and the client
  // is built from it. The test keeps its own pointer, so it can change limits on a client that
  // already exists.
  std::shared_ptr<HttpClientHandler> handler = std::make_shared<HttpClientHandler>();
  HttpClient client{handler};

  HttpAnswer Send(const std::string& method, const std::string& path, std::optional<std::string> body = std::nullopt) {
    HttpRequest request;
    request.Method = method;
    request.Url = server.BaseUrl() + path;
    // Present on every request, so a test can tell from what the server recorded whether a
    // redirect kept or dropped the credentials.
    request.Headers = {{"Authorization", "Bearer secret-token"}};
    request.Body = std::move(body);
    // Looks at request.Body because the parameter has been moved from by now. Requests without a
    // body carry no content type.
    if (request.Body) request.ContentType = "application/json";
    return client.Send(request, std::chrono::seconds(10), CancellationToken());
  }
  // Scripts the answer for /from under one method. The target may be a bare path, which stays on
  // this server, or a full URL, which can change the scheme, host or port.
  void Redirect(const std::string& method, int status, const std::string& to) {
    server.Script(method, "/from", {status, "", "text/plain", {{"Location", to}}});
  }
  // Counts requests to the path whatever their method, over everything the server has recorded so
  // far; each comparison adds 0 or 1.
  size_t Arrived(const std::string& path) const {
    size_t n = 0;
    for (const auto& r : server.Requests()) n += r.Path == path;
    return n;
  }
};

TEST(LoopbackAddress, IsDecidedByTheAddressNotByTheText) {
  // The pairs set real loopback forms against lookalikes. All of 127.x.x.x counts, as does the
  // IPv4-mapped form in brackets, but a name merely starting with 127 does not, nor does the short
  // form 127.1. In the user@ row the host is what follows the @ sign, here a name ending in .evil.
  const std::pair<const char*, bool> cases[] = {
      {"http://127.0.0.1:8080/x", true},        {"http://127.255.0.9/", true},
      {"http://localhost/x", true},             {"http://[::1]:9/", true},
      {"http://[::ffff:127.0.0.1]/", true},     {"http://127.example.com/", false},
      {"http://127.0.0.1.nip.io/", false},      {"http://127.1/", false},
      {"http://128.0.0.1/", false},             {"http://user@127.0.0.1.evil/", false},
      {"http://[::2]/", false},                 {"http://localhost.evil/", false},
  };
  for (const auto& [url, loopback] : cases) EXPECT_EQ(IsLoopbackUrl(url), loopback) << url;

  HttpClient client;
  HttpRequest request;
  request.Url = "http://127.example.invalid/x";
  EXPECT_THROW(client.Send(request, std::chrono::seconds(5), CancellationToken()), TransportError)
      << "plain http to a name is refused before any lookup";
}

// The rule each hop is held to, for hops a loopback server cannot show: from https above all.
TEST(RedirectRefusal, NeverDowngradesNeverDropsABodyAndKeepsPlainHttpOnLoopback) {
  struct Case {
    const char* method;
    const char* from;
    long status;
    const char* to;
    const char* refusal;  // a part of the reason; nullptr: followed
  };
  // The rows show which rule wins. Leaving https is refused even for a loopback target that would
  // be accepted from http, and ftp falls under the same reason. The body rule depends on method
  // and status: POST with 308 is followed, POST with 302 is not, and DELETE with 303 is refused
  // like PUT.
  const Case cases[] = {
      {"GET", "https://api.example.com/a", 302, "http://api.example.com/b", "from https to"},
      {"GET", "https://api.example.com/a", 301, "http://127.0.0.1:8080/b", "from https to"},
      {"HEAD", "https://api.example.com/a", 308, "http://localhost/b", "from https to"},
      {"PUT", "https://api.example.com/a", 307, "http://127.0.0.1/b", "from https to"},
      {"GET", "https://api.example.com/a", 302, "ftp://api.example.com/b", "from https to"},
      {"GET", "https://api.example.com/a", 302, "https://cdn.example.com/b", nullptr},
      {"POST", "https://api.example.com/a", 308, "https://api.example.com/b", nullptr},
      {"GET", "http://127.0.0.1:1/a", 302, "http://localhost:2/b", nullptr},
      {"GET", "http://127.0.0.1/a", 302, "http://backend.example.com/b", "only https, or http to a loopback"},
      {"GET", "http://127.0.0.1/a", 302, "http://127.example.com/b", "only https, or http to a loopback"},
      {"PUT", "https://api.example.com/a", 301, "https://api.example.com/b", "without its body"},
      {"POST", "https://api.example.com/a", 302, "https://api.example.com/b", "without its body"},
      {"PUT", "http://127.0.0.1/a", 303, "http://127.0.0.1/b", "without its body"},
      {"DELETE", "http://127.0.0.1/a", 303, "http://127.0.0.1/b", "without its body"},
  };
  for (const Case& c : cases) {
    // Adds the row's method, URLs and status to any failure below, since the assertions alone
    // would not tell which row failed.
    SCOPED_TRACE(std::string(c.method) + " " + c.from + " " + std::to_string(c.status) + " " + c.to);
    const std::optional<std::string> refusal = RedirectRefusal(c.method, c.from, c.status, c.to);
    if (!c.refusal) {
      EXPECT_FALSE(refusal.has_value()) << *refusal;
      // Rows that are followed must stop here: their refusal is a null pointer, which the search
      // below cannot take.
      continue;
    }
    // ASSERT leaves the test when there is no refusal, so the next line never dereferences an
    // empty optional.
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find(c.refusal), std::string::npos) << *refusal;
  }
}

TEST_F(HttpClientHostileTest, EachRedirectHopIsCheckedAndABodyIsNeverDropped) {
  // Followed: a GET on the same server, with its credentials.
  Redirect("GET", 302, "/to");
  server.Script("GET", "/to", {200, "here", "text/plain"});
  EXPECT_EQ(Send("GET", "/from").Body, "here");
  EXPECT_EQ(server.LastRequest().Header("Authorization"), "Bearer secret-token");

  // Another origin (the same server under another name) gets no credentials.
  Redirect("GET", 302, "http://localhost:" + std::to_string(server.Port()) + "/to");
  server.Script("GET", "/to", {200, "there", "text/plain"});
  EXPECT_EQ(Send("GET", "/from").Body, "there");
  // It is the same listening server, but the host in the URL differs, and that is enough to count
  // as another origin.
  EXPECT_FALSE(server.LastRequest().Header("Authorization").has_value());

  // Refused: plain http off loopback, at any hop.
  for (const char* target : {"http://backend.invalid/to", "http://127.example.invalid/to", "ftp://127.0.0.1/to"}) {
    Redirect("GET", 301, target);
    EXPECT_THROW(Send("GET", "/from"), TransportError) << target;
  }

  // A PUT or POST moved by 301, 302 or 303 would lose its body: it fails, nothing is re-sent.
  for (int status : {301, 302, 303}) {
    for (const char* method : {"PUT", "POST"}) {
      Redirect(method, status, "/to");
      // Six combinations run, three statuses by two methods. Each answer points at /to, so a
      // client that followed it would show up in the count below.
      EXPECT_THROW(Send(method, "/from", R"({"k":1})"), TransportError) << method << " " << status;
    }
  }
  // Has to come before the 307 and 308 loop, whose PUT requests also arrive at /to and would raise
  // the count.
  EXPECT_EQ(Arrived("/to"), 2u) << "only the two GETs reached the target";

  // 307 and 308 keep the method and the body.
  for (int status : {307, 308}) {
    Redirect("PUT", status, "/to");
    server.Script("PUT", "/to", {200, "{}"});
    EXPECT_EQ(Send("PUT", "/from", R"({"k":2})").Status, 200);
    EXPECT_EQ(server.LastRequest().Method, "PUT");
    // This body differs from the {"k":1} of the refused requests, so a match proves that this very
    // request was carried over.
    EXPECT_EQ(server.LastRequest().Body, R"({"k":2})");
  }

  // A loop ends at the handler's limit.
  handler->MaxAutomaticRedirections = 3;
  // The path redirects to itself. Each hop is a GET to the same server and passes the other
  // checks, so the limit of 3 is what ends the chain.
  server.Script("GET", "/from", {302, "", "text/plain", {{"Location", "/from"}}}, 10);
  EXPECT_THROW(Send("GET", "/from"), TransportError);
}

TEST_F(HttpClientHostileTest, AnAnswerPastTheLimitFailsClearly) {
  // Checked on a fresh handler, because the fixture's own is lowered next. The default comes to
  // 33,554,432 bytes.
  EXPECT_EQ(HttpClientHandler().MaxResponseContentBufferSize, 32u * 1024 * 1024);
  // Set after the client was built, and still applied, because client and test share the handler.
  handler->MaxResponseContentBufferSize = 1000;
  server.Script("GET", "/big", {200, std::string(1000, 'x'), "text/plain"});
  EXPECT_EQ(Send("GET", "/big").Body.size(), 1000u) << "the limit itself is taken";
  server.Script("GET", "/big", {200, std::string(5000, 'x'), "text/plain"});
  // Caught by hand instead of with EXPECT_THROW, because the message is checked too: it must state
  // the configured limit, 1000, so that a reader can tell this failure from other transport
  // errors.
  try {
    Send("GET", "/big");
    FAIL() << "an answer past the limit was taken";
  } catch (const TransportError& e) {
    EXPECT_NE(std::string(e.what()).find("larger than the limit of 1000 bytes"), std::string::npos) << e.what();
  }
}

}  // namespace
