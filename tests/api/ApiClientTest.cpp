// The request pipeline against the loopback back end: requests arrive byte-exact, answers and
// failures come back as documented.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <sstream>
#include <thread>

#include "api/ApiClient.h"
#include "api/ClientUtils.h"
#include "api/CustomJsonCodec.h"
#include "api/Errors.h"
#include "loopback/LoopbackBackend.h"
#include "api/TestClients.h"

using namespace api;
using loopback::Fault;
using loopback::LoopbackBackend;
using loopback::ScriptedAnswer;

namespace {

using Client = apitest::NewerClient;

// Smallest model the typed calls here need: a test can serialize it as a request body or name it
// as the answer type.
struct Record {
  std::optional<std::string> Name;
  static std::shared_ptr<Record> ReadJson(const JsonTree& t) {
    // An answer that is an array or a bare value counts as a read error instead of quietly
    // becoming a record with no name.
    if (!t.is_object()) throw JsonReadError("expected an object");
    auto r = std::make_shared<Record>();
    // A missing name and an explicit null both leave Name unset, so a reader of the record cannot
    // tell them apart.
    if (t.contains("name") && !t["name"].is_null()) r->Name = t["name"].get<std::string>();
    return r;
  }
  void WriteJson(JsonTree& t) const {
    // An unset Name writes no key at all, so no null goes out on the wire.
    if (Name) t["name"] = *Name;
  }
};

// GoogleTest builds a new fixture object for each test, so scripted answers, injected faults,
// request counts and configuration changes do not carry over from one test to the next. Tests
// change config between calls, and the next call made with it sees the change.
class ApiClientTest : public ::testing::Test {
 protected:
  // Declared first and so destroyed last: the client and its connections are gone before the back
  // end they talk to.
  LoopbackBackend server;
  std::shared_ptr<Configuration<Client>> config = std::make_shared<Configuration<Client>>();
  std::unique_ptr<ApiClient<Client>> client;

  void SetUp() override {
    // The address comes from the running back end, so it can be filled in only once the server
    // member exists. The configuration and the client must name the same one.
    config->BasePath = server.BaseUrl();
    client = std::make_unique<ApiClient<Client>>(server.BaseUrl());
  }
  RequestOptions Options(const std::optional<std::string>& contentType = std::nullopt) {
    RequestOptions o;
    // Without an argument no Content-Type is set; the body-less cases below count on that when
    // they compare the full header list.
    if (contentType) o.HeaderParameters.Add("Content-Type", *contentType);
    o.HeaderParameters.Add("Accept", "application/json");
    return o;
  }
};

TEST_F(ApiClientTest, BodiesArriveByteExactWithOnlyTheHeadersAsked) {
  auto record = std::make_shared<Record>();
  record->Name = "ä \"q\"";
  RequestOptions json = Options("application/json");
  // The body is given as a function that serializes when the pipeline asks for it. The lambda
  // holds its own reference to the record, and the first member stays empty because this body is
  // not a file.
  json.Data = RequestData{std::nullopt, [record] { return CustomJsonCodec::Serialize(record); }};
  RequestOptions form = Options("application/x-www-form-urlencoded");
  // Form encoding turns the space into + and escapes & and = inside the value, so this pair
  // becomes a+b=1%262%3D3 and cannot be split into two fields.
  form.FormParameters["a b"] = "1&2=3";
  form.FormParameters["c"] = "x/y";
  RequestOptions multipart = Options("multipart/form-data");
  multipart.FormParameters["field"] = "value";
  // The file's bytes end in CR LF on purpose. The expected body then holds that pair followed by
  // the delimiter's own CR LF, so trimming the content would show.
  multipart.FileParameters.Add("file", FileParameter("f.bin", "image/png", CustomJsonCodec::MemoryStream("PNG\r\n")));

  struct Case {
    const char* method;
    RequestOptions options;
    std::string body;
    // Compared as a whole list, so an unexpected extra header fails the case just as a missing one
    // does.
    std::vector<std::string> headers;
  };
  // Lower-case and in alphabetical order, the form HeaderNames() is compared in; a new entry must
  // keep that order.
  const std::vector<std::string> withBody = {"accept", "content-length", "content-type", "host", "user-agent"};
  // A POST or PUT without a body still announces its length, while GET and DELETE send no
  // content-length; hence the separate lists for the body-less cases.
  std::vector<Case> cases = {
      {"POST", json, "{\"name\":\"ä \\\"q\\\"\"}", withBody},
      {"PUT", json, "{\"name\":\"ä \\\"q\\\"\"}", withBody},
      {"POST", form, "a+b=1%262%3D3&c=x%2Fy", withBody},
      {"POST", Options(), "", {"accept", "content-length", "host", "user-agent"}},
      {"PUT", Options(), "", {"accept", "content-length", "host", "user-agent"}},
      {"GET", Options(), "", {"accept", "host", "user-agent"}},
      {"DELETE", Options(), "", {"accept", "host", "user-agent"}},
  };
  for (const auto& c : cases) {
    client->Call<std::string>(c.method, "/echo", c.options, config);
    auto got = server.LastRequest();
    SCOPED_TRACE(std::string(c.method) + " " + c.body);
    EXPECT_EQ(got.Method, c.method);
    EXPECT_EQ(got.Body, c.body);
    EXPECT_EQ(got.HeaderNames(), c.headers);
    EXPECT_EQ(got.Header("User-Agent"), "OpenAPI-Generator/1.0.0/csharp");
    EXPECT_EQ(got.Header("Accept"), "application/json");
  }
  // The loop checks header names but not the content type's value. JSON gains a charset suffix on
  // the way out, while the form type is sent as it was given.
  client->Call<std::string>("POST", "/echo", json, config);
  EXPECT_EQ(server.LastRequest().Header("Content-Type"), "application/json; charset=utf-8");
  client->Call<std::string>("POST", "/echo", form, config);
  EXPECT_EQ(server.LastRequest().Header("Content-Type"), "application/x-www-form-urlencoded");

  client->Call<std::string>("POST", "/upload", multipart, config);
  auto got = server.LastRequest();
  const std::string type = got.Header("Content-Type").value_or("");
  const std::string prefix = "multipart/form-data; boundary=\"";
  // This has to stop the test on failure: with a type shorter than the prefix, the substr below
  // would throw.
  ASSERT_EQ(type.rfind(prefix, 0), 0u) << type << "\n" << got.Body;
  // The extra 1 drops the quote that closes the boundary value.
  const std::string boundary = type.substr(prefix.size(), type.size() - prefix.size() - 1);
  // Nine dashes plus the 36 characters of a hyphenated GUID make 45.
  ASSERT_EQ(boundary.size(), 45u);
  EXPECT_EQ(boundary.substr(0, 9), "---------");
  EXPECT_EQ(boundary.find_first_of("abcdef"), std::string::npos) << "the GUID is upper-cased";
  // The boundary is taken from the request's own header, because the body has to use the same one.
  // Each part opens with two dashes and the boundary, and the last delimiter ends with two more.
  EXPECT_EQ(got.Body, "--" + boundary +
                          "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Disposition: form-data; "
                          "name=\"field\"\r\n\r\nvalue\r\n--" +
                          boundary +
                          "\r\nContent-Type: image/png\r\nContent-Disposition: form-data; name=\"file\"; "
                          "filename=\"f.bin\"\r\n\r\nPNG\r\n\r\n--" +
                          boundary + "--\r\n");
}

TEST_F(ApiClientTest, FileDataIsSentRawAsOctetStreamAndHeadersAddUp) {
  // Starts from empty options, so the octet-stream type checked below comes from the pipeline and
  // not from this test.
  RequestOptions o;
  // The file's own text/plain is not what goes out: a file given as Data is the whole body, with
  // no multipart wrapping.
  o.Data = RequestData{FileParameter("x.txt", "text/plain", CustomJsonCodec::MemoryStream("raw\x01")), {}};
  o.HeaderParameters.Add("X-Twice", "a");
  o.HeaderParameters.Add("X-Twice", "b");
  o.HeaderParameters.Add("X-Bad", "v\r\nInjected: 1");  // refused by the lenient add
  // Belongs to the configuration, so it goes out although the request's own options never mention
  // it.
  config->DefaultHeaders().Set("X-Default", "d");
  client->Call<std::string>("POST", "/file", o, config);
  auto got = server.LastRequest();
  EXPECT_EQ(got.Body, "raw\x01");
  EXPECT_EQ(got.Header("Content-Type"), "application/octet-stream");
  EXPECT_EQ(got.Header("X-Default"), "d");
  EXPECT_FALSE(got.Header("Injected").has_value());
  EXPECT_FALSE(got.Header("X-Bad").has_value());
  // Header() hands back a single value, so the repeated name has to be counted over the full list;
  // each match adds one.
  int twice = 0;
  for (const auto& [k, v] : got.Headers) twice += k == "X-Twice";
  EXPECT_EQ(twice, 2);

  // Unlike the request header above, a bad default name is not dropped. Set accepts it here, and
  // the call that tries to use it throws.
  config->DefaultHeaders().Set("Bad Name", "x");
  EXPECT_THROW(client->Call<std::string>("GET", "/x", Options(), config), ArgumentError);
}

TEST_F(ApiClientTest, PathAndQueryAreEscapedExactly) {
  RequestOptions o = Options();
  // The slash becomes %2F, so a value cannot add a path segment. A placeholder without a value,
  // such as {missing}, stays in the path as written.
  o.PathParameters["key"] = "a/b c";
  o.QueryParameters.Add("deviceId", "x y");
  o.QueryParameters.Add("n", "1");
  client->Call<std::string>("GET", "/v1/wallet/{key}/{missing}", o, config);
  EXPECT_EQ(server.LastRequest().Target, "/v1/wallet/a%2Fb%20c/{missing}?deviceId=x%20y&n=1");

  // A base ending in a slash and a path starting with one keep both, which gives the double slash
  // expected below.
  WebRequestPathBuilder plain("https://h/", "/p/{k}");
  EXPECT_EQ(plain.GetFullUri(), "https://h//p/{k}") << "no normalising, no lone question mark";
  WebRequestPathBuilder unescapedKey("https://h", "/p");
  TextMultimap q;
  // Keys go out as given, space included, while values are percent-encoded from their UTF-8 bytes:
  // é is C3 A9.
  q.Add("a b", "é");
  unescapedKey.AddQueryParameters(q);
  EXPECT_EQ(unescapedKey.GetFullUri(), "https://h/p?a b=%C3%A9");
}

TEST_F(ApiClientTest, ErrorStatusComesBackWithStatusReasonHeadersAndBody) {
  server.Script("GET", "/missing", {404, R"({"message":"gone"})", "application/json", {{"X-Trace", "t1"}}});
  // An error status is returned, not thrown. The body would parse as a Record, yet Data stays
  // null, so callers must look at the status before using Data.
  auto response = client->Get<std::shared_ptr<Record>>("/missing", Options(), config);
  EXPECT_EQ(response.StatusCode(), 404);
  EXPECT_EQ(response.ErrorText(), "Not Found");
  EXPECT_EQ(response.RawContent(), R"({"message":"gone"})");
  EXPECT_EQ(response.Data(), nullptr);
  ASSERT_TRUE(response.Headers().has_value());
  EXPECT_EQ(response.Headers()->At("X-Trace").front(), "t1");
  EXPECT_EQ(response.Headers()->At("Content-Type").front(), "application/json");
  // The factory hands back an exception pointer instead of throwing, so it is rethrown to check
  // its type and its members.
  auto error = Configuration<Client>::DefaultExceptionFactory("GetThing", response);
  try {
    std::rethrow_exception(error);
  } catch (const ApiException<Client>& e) {
    EXPECT_EQ(e.ErrorCode, 404);
    EXPECT_STREQ(e.what(), R"(Error calling GetThing: {"message":"gone"})");
    EXPECT_EQ(e.ErrorContent(), R"({"message":"gone"})");
    EXPECT_EQ(e.Headers()->At("X-Trace").front(), "t1");
  }

  // For a plain value type the error answer gives the type's default, here false, which cannot be
  // told from a real false without the status.
  server.Script("GET", "/bool", {404, "", "text/plain"});
  EXPECT_FALSE(client->Get<bool>("/bool", Options(), config).Data());
  server.Script("GET", "/empty", {204, "", "text/plain"});
  auto empty = client->Get<std::string>("/empty", Options(), config);
  EXPECT_EQ(empty.Data(), "");
  EXPECT_EQ(empty.RawContent(), "");
}

TEST_F(ApiClientTest, StalledServerGivesTheTimeoutErrorAfterTheConfiguredTime) {
  // The lower bound of 140 ms below leaves 10 ms of slack for timer rounding; the upper one of 5 s
  // just rules out a hang on a slow machine.
  config->Timeout = std::chrono::milliseconds(150);
  server.InjectFault(Fault::Stall);
  const auto started = std::chrono::steady_clock::now();
  try {
    client->Get<std::string>("/stall", Options(), config);
    FAIL() << "no time-out";
  } catch (const TaskCanceledError& e) {
    EXPECT_EQ(std::string(e.what()), "[GET] " + server.BaseUrl() + "/stall was timeout.");
    // The underlying reason travels as an exception pointer, so a caller can tell a time-out from
    // other causes by rethrowing it.
    EXPECT_THROW(std::rethrow_exception(e.Cause()), TimeoutError);
  }
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_GE(took, std::chrono::milliseconds(140));
  EXPECT_LT(took, std::chrono::seconds(5));
}

TEST_F(ApiClientTest, CallerCancelGivesTheCallersOwnError) {
  CancellationSource source;
  source.Cancel();
  // Even with a token already cancelled, SendAsync returns a future and the error comes out of
  // get(). The exact count of 1 further down also shows that this request never reached the
  // server.
  auto pre = client->SendAsync("GET", "/x", Options(), config, source.Token());
  EXPECT_THROW(pre.get(), OperationCanceledError);

  server.InjectFault(Fault::Stall);
  CancellationSource later;
  auto pending = client->SendAsync("GET", "/stall", Options(), config, later.Token());
  // Cancelling must hit a request in flight. Without waiting for the server to count it, the
  // cancel could come first and repeat the case above; the bound keeps a lost request from
  // spinning for ever.
  const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (server.RequestCount() < 1 && std::chrono::steady_clock::now() < bound) std::this_thread::yield();
  ASSERT_EQ(server.RequestCount(), 1u) << "the request never reached the server";
  later.Cancel();
  // The time-out type is caught first, so it is reported as a failure even if it derives from the
  // caller's cancel type.
  try {
    pending.get();
    FAIL() << "not cancelled";
  } catch (const TaskCanceledError&) {
    FAIL() << "a caller's cancel is not a time-out";
  } catch (const OperationCanceledError&) {
  }
}

TEST_F(ApiClientTest, TwentyConcurrentRequestsSucceedAndReuseConnections) {
  // Two waves of 20 requests need 40 scripted answers.
  server.Script("GET", "/r", {200, R"({"name":"n"})"}, 40);
  for (int wave = 0; wave < 2; ++wave) {
    std::vector<std::future<RawResponse>> pending;
    // All 20 are started before the first get(), so they overlap. The second wave starts after
    // each of the first has been answered, when its connections are free again.
    for (int i = 0; i < 20; ++i) pending.push_back(client->SendAsync("GET", "/r", Options(), config, {}));
    for (auto& p : pending) EXPECT_EQ(p.get().Answer.Status, 200);
  }
  EXPECT_EQ(server.RequestCount(), 40u);
  // One connection per request in the first wave makes 20 at most; a second wave that opened its
  // own could bring the total to 40.
  EXPECT_LE(server.DistinctConnections(), 20) << "the second wave rides the first wave's connections";
  for (int i = 0; i < 5; ++i) client->Get<std::string>("/seq", Options(), config);
  EXPECT_LE(server.DistinctConnections(), 20);
}

TEST_F(ApiClientTest, EachInjectedFaultGivesItsDocumentedError) {
  // Only the stalls wait for the short time-out; the other faults get a long one, so that a
  // loaded machine cannot turn them into time-outs.
  using std::chrono::milliseconds;
  struct Case {
    Fault fault;
    std::function<void()> check;
    milliseconds timeout = milliseconds(10'000);
  };
  // Captures by reference and runs only when a case calls it, so it picks up the time-out set in
  // the loop.
  auto get = [&] { return client->Get<std::shared_ptr<Record>>("/fault", Options(), config); };
  // Faults that leave no complete answer throw, by time-out or transport error. A 503 is a
  // complete answer and is returned. A body that cannot be read as the asked type becomes an
  // ApiException with code 500.
  std::vector<Case> cases = {
      {Fault::Stall, [&] { EXPECT_THROW(get(), TaskCanceledError); }, milliseconds(200)},
      {Fault::SlowBody, [&] { EXPECT_THROW(get(), TaskCanceledError); }, milliseconds(200)},
      {Fault::Reset, [&] { EXPECT_THROW(get(), TransportError); }},
      {Fault::ServerError, [&] { EXPECT_EQ(get().StatusCode(), 503); }},
      {Fault::Garbage,
       [&] {
         try {
           get();
           FAIL() << "garbage was read";
         } catch (const ApiException<Client>& e) {
           EXPECT_EQ(e.ErrorCode, 500);
         }
       }},
  };
  for (const auto& c : cases) {
    // Both the time-out and the fault must be in place before the check, which sends the request.
    config->Timeout = c.timeout;
    server.InjectFault(c.fault);
    c.check();
  }
  server.Script("GET", "/fault", {200, R"({"name":"n"})"});
  EXPECT_NE(get().Data(), nullptr) << "the client still works after every fault";
}

TEST_F(ApiClientTest, PlainHttpOnlyToLoopbackAndRedirectsAsConfigured) {
  ApiClient<Client> remote("http://backend.invalid");
  EXPECT_THROW(remote.Get<std::string>("/x", Options(), config), TransportError);

  // The Location is relative, so the client has to resolve it against the address it asked.
  server.Script("GET", "/old", {302, "", "text/plain", {{"Location", "/new"}}});
  server.Script("GET", "/new", {200, "moved here", "text/plain"});
  EXPECT_EQ(client->Get<std::string>("/old", Options(), config).Data(), "moved here");

  auto handler = std::make_shared<HttpClientHandler>();
  // Set before the HttpClient is built on this handler. The handler is then given to the ApiClient
  // as well, next to the client that uses it.
  handler->AllowAutoRedirect = false;
  ApiClient<Client> noRedirect(std::make_shared<HttpClient>(handler), server.BaseUrl(), handler);
  server.Script("GET", "/old", {302, "", "text/plain", {{"Location", "/new"}}});
  auto answer = noRedirect.Get<std::string>("/old", Options(), config);
  // With redirects off the 302 itself is the answer, and its Location is left for the caller to
  // follow.
  EXPECT_EQ(answer.StatusCode(), 302);
  EXPECT_EQ(answer.Headers()->At("Location").front(), "/new");
}

TEST_F(ApiClientTest, HandlerSettingsNeedAHandlerAndCookiesAreShared) {
  // Without a handler an ordinary request still works; its cookie list is present but empty.
  ApiClient<Client> bare(std::make_shared<HttpClient>(), server.BaseUrl());
  EXPECT_TRUE(bare.Get<std::string>("/x", Options(), config).Cookies()->empty());
  auto proxied = std::make_shared<Configuration<Client>>();
  // A proxy is a handler setting, so a client built without one refuses the call instead of
  // ignoring the setting.
  proxied->Proxy = WebProxy{"http://127.0.0.1:9"};
  try {
    bare.Get<std::string>("/x", Options(), proxied);
    FAIL();
  } catch (const InvalidOperationError& e) {
    EXPECT_NE(std::string(e.what()).find("Configuration `Proxy` not supported"), std::string::npos);
  }

  server.Script("GET", "/login", {200, "ok", "text/plain", {{"Set-Cookie", "session=s1; Path=/"}}});
  auto login = client->Get<std::string>("/login", Options(), config);
  ASSERT_EQ(login.Cookies()->size(), 1u);
  EXPECT_EQ(login.Cookies()->front().Value, "s1");
  RequestOptions withCookie = Options();
  // The domain and path decide which requests a cookie goes with; these match the loopback
  // address.
  withCookie.Cookies.push_back(Cookie{"extra", "e1", "127.0.0.1", "/"});
  client->Get<std::string>("/after", withCookie, config);
  const std::string cookies = server.LastRequest().Header("Cookie").value_or("");
  // One cookie was kept from the login answer and the other came with this request. Each is
  // searched for by itself, so their order does not matter.
  EXPECT_NE(cookies.find("session=s1"), std::string::npos) << cookies;
  EXPECT_NE(cookies.find("extra=e1"), std::string::npos) << cookies;
}

TEST(ApiClientConstruction, ArgumentsAreChecked) {
  EXPECT_THROW(ApiClient<Client>{std::string()}, ArgumentError);
  try {
    ApiClient<Client>(nullptr, "https://h");
    FAIL();
  } catch (const ArgumentNullError& e) {
    // ParamName() carries this whole sentence, not just a parameter's name.
    EXPECT_EQ(e.ParamName(), "client cannot be null");
  }
  auto shared = std::make_shared<HttpClient>();
  {
    // The inner block ends the borrower's life before the count is read; otherwise its own
    // reference would still be included.
    ApiClient<Client> borrowing(shared, "https://h");
    borrowing.Dispose();
  }
  EXPECT_EQ(shared.use_count(), 1) << "a borrowed client stays with its owner";
}

}  // namespace

TEST(ClientUtilsEscaping, UnescapingUndoesEscapingAndKeepsAStrayPercent) {
  // The last character is a percent sign with nothing after it: escaped it becomes %25, so the way
  // back restores it.
  const std::string text = "dev 1/é?&=%";
  EXPECT_EQ(api::ClientUtils::UnescapeDataString(api::ClientUtils::EscapeDataString(text)), text);
  // None of these holds a percent sign followed by two hex digits, so the text comes back
  // unchanged instead of being cut or refused.
  for (const std::string stray : {"%", "%4", "%zz", "100%", "a%4g"})
    EXPECT_EQ(api::ClientUtils::UnescapeDataString(stray), stray) << stray;
  // Hex digits are read in either case.
  EXPECT_EQ(api::ClientUtils::UnescapeDataString("%2f%2F"), "//");
}
